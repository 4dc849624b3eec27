// SPDX-License-Identifier: GPL-3.0-or-later
// The one root finder, on functions whose zeros are known exactly.
#include "events/RootFinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace jupiter::events {
namespace {

constexpr double hour = 3'600'000;

RootSearch over(double from, double to, double grid) {
    RootSearch search;
    search.fromMilliseconds = from;
    search.toMilliseconds = to;
    search.gridMilliseconds = grid;
    return search;
}

// sin(2 pi t / period): zeros every half period, rising at whole periods.
TEST(RootFinder, FindsEveryCrossingOfASineWithItsDirection) {
    const double period = 9.925 * hour;  // a Jovian day
    const TimeFunction wave = [&](double t) { return std::sin(2 * std::numbers::pi * t / period); };
    const std::vector<Crossing> crossings = findCrossings(wave, over(0.3 * hour, 100 * hour, 2 * hour));
    ASSERT_EQ(crossings.size(), 20u);  // from half a period to ten periods
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        const double expected = static_cast<double>(i + 1) * period / 2;
        EXPECT_NEAR(crossings[i].milliseconds, expected, 1) << i;
        EXPECT_EQ(crossings[i].direction, i % 2 == 0 ? Direction::falling : Direction::rising) << i;
    }
}

TEST(RootFinder, KeepsOnlyTheDirectionsAskedFor) {
    const TimeFunction wave = [](double t) { return std::sin(t / hour); };
    RootSearch rising = over(1, 20 * hour, hour / 2);
    rising.wantFalling = false;
    for (const Crossing& crossing : findCrossings(wave, rising)) EXPECT_EQ(crossing.direction, Direction::rising);
    EXPECT_EQ(findCrossings(wave, rising).size(), 3u);  // 2 pi, 4 pi, 6 pi hours
}

// An angle that wraps from +180 to -180 jumps across zero the other way:
// that is not a crossing when the jump exceeds the largest step.
TEST(RootFinder, TellsAJumpFromACrossing) {
    const TimeFunction angle = [](double t) { return std::remainder(100 * t / hour, 360.0); };
    RootSearch search = over(-10 * hour, 10 * hour, hour / 4);
    // Zeros at 0, +-3.6 and +-7.2 h; jumps at +-1.8, +-5.4 and +-9 h.
    EXPECT_EQ(findCrossings(angle, search).size(), 11u);  // without a limit the jumps count as falling
    search.largestStep = 180;
    const std::vector<Crossing> crossings = findCrossings(angle, search);
    ASSERT_EQ(crossings.size(), 5u);
    for (const Crossing& crossing : crossings) {
        EXPECT_EQ(crossing.direction, Direction::rising);
        EXPECT_NEAR(std::remainder(crossing.milliseconds, 3.6 * hour), 0, 1);
    }
}

TEST(RootFinder, FindsAZeroOnTheGridOnceAndAZeroAtTheStart) {
    const TimeFunction line = [](double t) { return t - 4 * hour; };
    const std::vector<Crossing> onGrid = findCrossings(line, over(0, 10 * hour, hour));
    ASSERT_EQ(onGrid.size(), 1u);
    EXPECT_EQ(onGrid[0].milliseconds, 4 * hour);
    const std::vector<Crossing> atStart = findCrossings(line, over(4 * hour, 10 * hour, hour));
    ASSERT_EQ(atStart.size(), 1u);
    EXPECT_EQ(atStart[0].milliseconds, 4 * hour);
    EXPECT_EQ(atStart[0].direction, Direction::rising);
    EXPECT_EQ(findCrossings(line, over(4 * hour, 4 * hour, hour)).size(), 1u);  // a range of one instant
    EXPECT_TRUE(findCrossings(line, over(5 * hour, 10 * hour, hour)).empty());
}

// A curved function converges to the resolution as a straight one does.
TEST(RootFinder, RefinesToTheResolution) {
    const double root = 3.3333333 * hour;
    const TimeFunction curved = [&](double t) { return std::exp((t - root) / hour) - 1; };
    RootSearch search = over(0, 10 * hour, 2 * hour);
    search.resolutionMilliseconds = 0.01;
    int calls = 0;
    const TimeFunction counted = [&](double t) { ++calls; return curved(t); };
    const std::vector<Crossing> crossings = findCrossings(counted, search);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_NEAR(crossings[0].milliseconds, root, 0.01);
    EXPECT_LT(calls, 6 + 20);  // the grid, and a few steps of the Illinois method
}

}  // namespace
}  // namespace jupiter::events
