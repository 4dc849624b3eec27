// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/TransitSearch.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/AngleConstants.h"
#include "tables/TableRow.h"

namespace jupiter::tables {
namespace {

constexpr double daysPerDriftInterval = 30;
constexpr double degreesPerTurn = 360;
// The grid on which brackets are sought: two hours, in which the fastest
// system turns about 73 degrees, well below the half turn at which a step
// could no longer tell a crossing of zero from the jump at 180 degrees.
constexpr double gridMilliseconds = 2.0 * 3600 * 1000;
// A bracket is refined until it is shorter than this.
constexpr double resolutionMilliseconds = 1;
constexpr int largestRefinements = 100;
// Transits a day, at most: System I turns 877.9 / 360 = 2.44 times a day, and
// the Earth's motion changes that by far less than the margin.
constexpr double largestTransitsPerDay = 2.6;

double wrapToHalfTurn(double degrees) { return std::remainder(degrees, degreesPerTurn); }

// The zero of the offset between two grid points that bracket it, by the
// Illinois variant of regula falsi: the offset is nearly linear in time, so a
// few steps reach the resolution.
double refine(const TransitQuery& query, double a, double fa, double b, double fb) {
    int side = 0;
    for (int i = 0; i < largestRefinements && b - a > resolutionMilliseconds; ++i) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = meridianOffsetDegrees(query, c);
        if (fc == 0) return c;
        if ((fc < 0) == (fa < 0)) {
            a = c;
            fa = fc;
            if (side == -1) fb /= 2;
            side = -1;
        } else {
            b = c;
            fb = fc;
            if (side == 1) fa /= 2;
            side = 1;
        }
    }
    return std::fabs(fa) < std::fabs(fb) ? a : b;
}

}  // namespace

double driftedLongitudeDegrees(const TransitQuery& query, double milliseconds) {
    const double days =
        (milliseconds - static_cast<double>(query.epoch.millisecondsFromUnixEpoch)) / static_cast<double>(millisecondsPerDay);
    return ephemeris::reduceDegrees(query.longitudeDegrees + query.driftDegreesPer30Days * days / daysPerDriftInterval);
}

double meridianOffsetDegrees(const TransitQuery& query, double milliseconds) {
    const double deltaT = terrestrialMinusUniversalAt(milliseconds, query.givenTerrestrialMinusUniversalSeconds).seconds;
    const timekeeping::DayCounts counts = dayCountsAt(milliseconds, deltaT);
    const double meridian = ephemeris::centralMeridianDegrees(query.system, counts.daysFromJ2000, counts.centuriesFrom1900);
    return wrapToHalfTurn(meridian - driftedLongitudeDegrees(query, milliseconds));
}

std::vector<double> findTransits(const TransitQuery& query) {
    std::vector<double> transits;
    const auto from = static_cast<double>(query.from.millisecondsFromUnixEpoch);
    const auto to = static_cast<double>(query.to.millisecondsFromUnixEpoch);
    double a = from;
    double fa = meridianOffsetDegrees(query, a);
    if (fa == 0) transits.push_back(a);
    while (a < to) {
        const double b = std::min(a + gridMilliseconds, to);
        const double fb = meridianOffsetDegrees(query, b);
        // The meridian grows with time: a crossing takes the offset from below
        // zero to zero or above, by much less than a half turn.
        if (fa < 0 && fb >= 0 && fb - fa < degreesPerTurn / 2) transits.push_back(fb == 0 ? b : refine(query, a, fa, b, fb));
        a = b;
        fa = fb;
    }
    return transits;
}

double largestTransitCount(UtcInstant from, UtcInstant to) {
    const double days = static_cast<double>(to.millisecondsFromUnixEpoch - from.millisecondsFromUnixEpoch) /
                        static_cast<double>(millisecondsPerDay);
    return days * largestTransitsPerDay + 1;
}

}  // namespace jupiter::tables
