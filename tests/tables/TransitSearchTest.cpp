// SPDX-License-Identifier: GPL-3.0-or-later
// The transit search against a brute-force scan of the same meridian.
#include "tables/TransitSearch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "tables/TableRow.h"
#include "tables/TablesProgram.h"

namespace jupiter::tables {
namespace {

using ephemeris::MeridianSystem;

constexpr double minute = 60'000;

TransitQuery month(MeridianSystem system, double longitude) {
    TransitQuery query;
    query.system = system;
    query.longitudeDegrees = longitude;
    query.from = parseInstant("2026-12-01T00:00Z", {}, "--from");
    query.to = parseInstant("2026-12-31T00:00Z", {}, "--to");
    return query;
}

// Crossings found by stepping a minute at a time: the offset goes from below
// zero to zero or above by less than a half turn.
std::vector<double> scanEveryMinute(const TransitQuery& query) {
    std::vector<double> crossings;
    const auto from = static_cast<double>(query.from.millisecondsFromUnixEpoch);
    const auto to = static_cast<double>(query.to.millisecondsFromUnixEpoch);
    double previous = meridianOffsetDegrees(query, from);
    for (double t = from + minute; t <= to; t += minute) {
        const double offset = meridianOffsetDegrees(query, t);
        if (previous < 0 && offset >= 0 && offset - previous < 180) crossings.push_back(t);
        previous = offset;
    }
    return crossings;
}

void expectEveryTransitFound(const TransitQuery& query, double transitsPerDay) {
    const std::vector<double> transits = findTransits(query);
    const std::vector<double> scanned = scanEveryMinute(query);
    ASSERT_EQ(transits.size(), scanned.size());
    EXPECT_NEAR(static_cast<double>(transits.size()) / 30, transitsPerDay, 0.05);
    for (std::size_t i = 0; i < transits.size(); ++i) {
        EXPECT_LE(transits[i], scanned[i]);
        EXPECT_GT(transits[i], scanned[i] - minute);
        // The exact time and the listed whole second both put the meridian on the longitude.
        EXPECT_NEAR(meridianOffsetDegrees(query, transits[i]), 0, 1e-6);
        const double listed = std::round(transits[i] / 1000) * 1000;
        EXPECT_LE(std::fabs(meridianOffsetDegrees(query, listed)), 0.01);
    }
}

TEST(TransitSearch, FindsEveryTransitOfAMonthInEachSystem) {
    // A rotation period less the Earth's slow motion: about 2.44, 2.42 and 2.42 a day.
    expectEveryTransitFound(month(MeridianSystem::I, 123.4), 877.9 / 360);
    expectEveryTransitFound(month(MeridianSystem::II, 60), 870.27 / 360);
    expectEveryTransitFound(month(MeridianSystem::III, 200), 870.536 / 360);
}

TEST(TransitSearch, WorksAcrossTheWrapOfLongitude) {
    expectEveryTransitFound(month(MeridianSystem::II, 0), 870.27 / 360);
    expectEveryTransitFound(month(MeridianSystem::II, 359.99), 870.27 / 360);
}

TEST(TransitSearch, FollowsADriftingLongitude) {
    TransitQuery query = month(MeridianSystem::II, 359.5);
    query.driftDegreesPer30Days = 12;  // crosses 360 during the month
    query.epoch = query.from;
    EXPECT_NEAR(driftedLongitudeDegrees(query, static_cast<double>(query.to.millisecondsFromUnixEpoch)), 11.5, 1e-9);
    expectEveryTransitFound(query, 870.27 / 360);
    // Against a fixed longitude the transits come later as the spot moves ahead.
    const auto fixed = findTransits(month(MeridianSystem::II, 359.5));
    const auto drifting = findTransits(query);
    ASSERT_FALSE(fixed.empty());
    EXPECT_GT(drifting.back() - fixed.back(), 0);
}

TEST(TransitSearch, ListsTheLongitudeAndTheMeridianOfEachTransit) {
    std::ostringstream out, errors;
    const std::vector<std::string_view> arguments{"--transit", "0",     "--system", "III",      "--from", "2026-12-23T00:00Z",
                                                  "--to",      "2026-12-24T00:00Z",  "--csv", "--columns", "utc,system,longitude,cm3"};
    ASSERT_EQ(runTables(arguments, {}, out, errors), exitSuccess) << errors.str();
    std::istringstream rows(out.str());
    std::string line;
    std::getline(rows, line);
    EXPECT_EQ(line, "utc,system,longitude,cm3\r");
    int count = 0;
    while (std::getline(rows, line)) {
        ++count;
        EXPECT_THAT(line, ::testing::MatchesRegex("2026-12-2[34]T[0-9:]{8}Z,III,0\\.00,(0\\.0[01]|360\\.00|359\\.99)\r")) << line;
    }
    // One every 9 h 55 min 30 s: 2.42 a day.
    EXPECT_GE(count, 2);
    EXPECT_LE(count, 3);
}

}  // namespace
}  // namespace jupiter::tables
