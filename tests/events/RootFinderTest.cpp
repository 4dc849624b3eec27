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

// A dip below zero shorter than the grid's step: a V of slope 1/hour whose
// bottom lies 1/60 below zero, below zero for two minutes between two
// points of an hourly grid. The grid alone steps over it; a bound on the
// rate finds both crossings, and spends few evaluations where the bound
// shows there is no room for a zero.
TEST(RootFinder, ABoundOnTheRateFindsADipBetweenGridPoints) {
    const double bottom = 10.4 * hour;
    const TimeFunction dip = [&](double t) { return std::fabs(t - bottom) / hour - 1.0 / 60; };
    RootSearch search = over(0, 24 * hour, hour);
    EXPECT_TRUE(findCrossings(dip, search).empty());

    search.largestRate = 1.2 / hour;
    int calls = 0;
    const TimeFunction counted = [&](double t) { ++calls; return dip(t); };
    const std::vector<Crossing> crossings = findCrossings(counted, search);
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_EQ(crossings[0].direction, Direction::falling);
    EXPECT_NEAR(crossings[0].milliseconds, bottom - hour / 60, 1);
    EXPECT_EQ(crossings[1].direction, Direction::rising);
    EXPECT_NEAR(crossings[1].milliseconds, bottom + hour / 60, 1);
    EXPECT_LT(calls, 25 + 40);

    // A near miss, 1/60 above zero at the bottom: no crossing.
    const TimeFunction miss = [&](double t) { return dip(t) + 2.0 / 60; };
    EXPECT_TRUE(findCrossings(miss, search).empty());
}

// Functions evaluated together give what each gives alone, each point of
// the grid evaluated once for all of them.
TEST(RootFinder, FunctionsEvaluatedTogetherGiveWhatEachGivesAlone) {
    const std::vector<double> periods = {9.925 * hour, 3.1 * hour, 17.3 * hour};
    int calls = 0;
    const TimeFunctions waves = [&](double t, std::span<double> values) {
        ++calls;
        for (std::size_t i = 0; i < periods.size(); ++i) values[i] = std::sin(2 * std::numbers::pi * t / periods[i]);
    };
    const RootSearch search = over(0.3 * hour, 100 * hour, hour / 2);
    const std::vector<std::vector<Crossing>> together = findCrossingsOfEach(waves, periods.size(), search);
    ASSERT_EQ(together.size(), periods.size());
    std::size_t refinements = 0;
    for (std::size_t i = 0; i < periods.size(); ++i) {
        const TimeFunction alone = [&](double t) { return std::sin(2 * std::numbers::pi * t / periods[i]); };
        const std::vector<Crossing> expected = findCrossings(alone, search);
        ASSERT_EQ(together[i].size(), expected.size()) << i;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(together[i][k].milliseconds, expected[k].milliseconds) << i << " " << k;
            EXPECT_EQ(together[i][k].direction, expected[k].direction) << i << " " << k;
        }
        refinements += 6 * expected.size();
    }
    EXPECT_LT(calls, static_cast<int>(200 + 1 + refinements));  // 199.4 half hours, and a few refinements a crossing
}

}  // namespace
}  // namespace jupiter::events
