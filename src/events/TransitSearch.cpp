// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/TransitSearch.h"

#include <cmath>

#include "ephemeris/AngleConstants.h"
#include "timekeeping/TimeUnits.h"

namespace jupiter::events {
namespace {

constexpr double daysPerDriftInterval = 30;
constexpr double degreesPerTurn = 360;
constexpr auto millisecondsPerDay = static_cast<double>(timekeeping::millisecondsPerDay);
// The grid on which brackets are sought: two hours, in which the fastest
// system turns about 73 degrees, well below the half turn at which a step
// could no longer tell a crossing of zero from the jump at 180 degrees.
constexpr double gridMilliseconds = 2.0 * static_cast<double>(timekeeping::millisecondsPerHour);
// Transits a day, at most: System I turns 877.9 / 360 = 2.44 times a day, and
// the Earth's motion changes that by far less than the margin.
constexpr double largestTransitsPerDay = 2.6;

double wrapToHalfTurn(double degrees) { return std::remainder(degrees, degreesPerTurn); }

}  // namespace

double driftedLongitudeDegrees(const TransitQuery& query, double milliseconds) {
    const double days = (milliseconds - static_cast<double>(query.epoch.millisecondsFromUnixEpoch)) / millisecondsPerDay;
    return ephemeris::reduceDegrees(query.longitudeDegrees + query.driftDegreesPer30Days * days / daysPerDriftInterval);
}

std::vector<double> findTransits(const TransitQuery& query, const TimeFunction& centralMeridianDegrees) {
    // The meridian less the longitude, -180 to 180: a transit takes it from
    // below zero to zero or above, by much less than a half turn; the jump
    // at 180 degrees goes the other way.
    const TimeFunction offset = [&](double milliseconds) {
        return wrapToHalfTurn(centralMeridianDegrees(milliseconds) - driftedLongitudeDegrees(query, milliseconds));
    };
    RootSearch search;
    search.fromMilliseconds = query.fromMilliseconds;
    search.toMilliseconds = query.toMilliseconds;
    search.gridMilliseconds = gridMilliseconds;
    search.resolutionMilliseconds = 1;
    search.wantFalling = false;
    search.largestStep = degreesPerTurn / 2;
    std::vector<double> transits;
    for (const Crossing& crossing : findCrossings(offset, search)) transits.push_back(crossing.milliseconds);
    return transits;
}

double largestTransitCount(double fromMilliseconds, double toMilliseconds) {
    return (toMilliseconds - fromMilliseconds) / millisecondsPerDay * largestTransitsPerDay + 1;
}

}  // namespace jupiter::events
