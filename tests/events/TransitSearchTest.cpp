// SPDX-License-Identifier: GPL-3.0-or-later
// The transit search, on a meridian that turns like Jupiter's with a wobble
// like the light time's, against a brute-force scan of the same meridian.
#include "events/TransitSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace jupiter::events {
namespace {

constexpr double minute = 60'000, day = 86'400'000;

// A central meridian of a system turning `rate` degrees a day, with the
// Earth's yearly swing of the light time (about 8 minutes either way).
TimeFunction meridianTurning(double rate) {
    return [rate](double t) {
        const double lightTimeDays = 0.0057755 * (5.2 + std::sin(2 * std::numbers::pi * t / (365.25 * day)));
        return std::fmod(rate * (t / day - lightTimeDays) + 1e6, 360.0);
    };
}

TransitQuery month(double longitude) {
    TransitQuery query;
    query.longitudeDegrees = longitude;
    query.fromMilliseconds = 20'000 * day + 12'345;
    query.toMilliseconds = query.fromMilliseconds + 30 * day;
    return query;
}

// Crossings found by stepping a minute at a time: the offset goes from below
// zero to zero or above by less than a half turn.
std::vector<double> scanEveryMinute(const TransitQuery& query, const TimeFunction& meridian) {
    const auto offset = [&](double t) {
        return std::remainder(meridian(t) - driftedLongitudeDegrees(query, t), 360.0);
    };
    std::vector<double> crossings;
    double previous = offset(query.fromMilliseconds);
    for (double t = query.fromMilliseconds + minute; t <= query.toMilliseconds; t += minute) {
        const double current = offset(t);
        if (previous < 0 && current >= 0 && current - previous < 180) crossings.push_back(t);
        previous = current;
    }
    return crossings;
}

void expectEveryTransitFound(const TransitQuery& query, double rate) {
    const TimeFunction meridian = meridianTurning(rate);
    const std::vector<double> transits = findTransits(query, meridian);
    const std::vector<double> scanned = scanEveryMinute(query, meridian);
    ASSERT_EQ(transits.size(), scanned.size());
    EXPECT_NEAR(static_cast<double>(transits.size()) / 30, rate / 360, 0.05);
    for (std::size_t i = 0; i < transits.size(); ++i) {
        EXPECT_LE(transits[i], scanned[i]);
        EXPECT_GT(transits[i], scanned[i] - minute);
        // The meridian stands on the longitude to the millisecond: 1e-5 degrees.
        EXPECT_NEAR(std::remainder(meridian(transits[i]) - driftedLongitudeDegrees(query, transits[i]), 360.0), 0,
                    1.1e-5);
    }
}

TEST(TransitSearch, FindsEveryTransitOfAMonthInEachSystem) {
    expectEveryTransitFound(month(123.4), 877.9);   // System I
    expectEveryTransitFound(month(60), 870.27);     // System II
    expectEveryTransitFound(month(200), 870.536);   // System III
}

TEST(TransitSearch, WorksAcrossTheWrapOfLongitude) {
    expectEveryTransitFound(month(0), 870.27);
    expectEveryTransitFound(month(359.99), 870.27);
}

TEST(TransitSearch, FollowsADriftingLongitude) {
    TransitQuery query = month(359.5);
    query.driftDegreesPer30Days = 12;  // crosses 360 during the month
    query.epoch = timekeeping::UtcInstant{static_cast<std::int64_t>(query.fromMilliseconds)};
    EXPECT_NEAR(driftedLongitudeDegrees(query, query.toMilliseconds), 11.5, 1e-6);
    expectEveryTransitFound(query, 870.27);
    // Against a fixed longitude the transits come later as the spot moves ahead.
    const auto fixed = findTransits(month(359.5), meridianTurning(870.27));
    const auto drifting = findTransits(query, meridianTurning(870.27));
    ASSERT_FALSE(fixed.empty());
    EXPECT_NEAR(drifting.back() - fixed.back(), 12.0 / 870.27 * day, 2 * minute);
}

TEST(TransitSearch, BoundsTheNumberOfTransits) {
    EXPECT_GE(largestTransitCount(0, 30 * day), 30 * 877.9 / 360);
    EXPECT_LE(largestTransitCount(0, 30 * day), 30 * 2.7);
}

}  // namespace
}  // namespace jupiter::events
