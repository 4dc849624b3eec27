// SPDX-License-Identifier: GPL-3.0-or-later
// The day-by-day fits that the searches ask instead of their sources: the
// moons of L1.2 and Jupiter's view from the short series, against their
// sources at instants that are no nodes of the fits, and across the ends of
// the days, in both directions of time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ephemeris/moons/FittedJupiterViews.h"
#include "ephemeris/moons/FittedMoons.h"
#include "ephemeris/moons/JupiterViewing.h"
#include "ephemeris/moons/L12Theory.h"
#include "ephemeris/positions/ShortSeries.h"

namespace jupiter::ephemeris::moons {
namespace {

constexpr double kmPerAu = 149597870.7;
constexpr double first = 2461041.5;  // 2026 January 1, 0h TT

// Every 0.37 h over ten days, forwards and then backwards, and at each day's 0h.
std::vector<double> instants() {
    std::vector<double> times;
    for (double t = first; t <= first + 10; t += 0.37 / 24) times.push_back(t);
    for (double t = first + 10; t >= first; t -= 0.41 / 24) times.push_back(t);
    for (int day = 0; day <= 10; ++day) times.push_back(first + day);
    return times;
}

TEST(FittedMoons, GivesTheTheorysStatesToAMetre) {
    const L12Theory theory;
    const FittedMoons fitted(theory);
    double largestKm = 0, largestKmPerDay = 0;
    for (const double tt : instants()) {
        const MoonStates ours = fitted.states(tt), theirs = theory.states(tt);
        for (Moon moon : allMoons) {
            largestKm =
                std::max(largestKm, length(ours[index(moon)].position - theirs[index(moon)].position) * kmPerAu);
            largestKmPerDay =
                std::max(largestKmPerDay, length(ours[index(moon)].velocity - theirs[index(moon)].velocity) * kmPerAu);
        }
    }
    EXPECT_LT(largestKm, 1e-3);
    EXPECT_LT(largestKmPerDay, 1e-3 * 86400 / 1000);  // a mm/s
    EXPECT_EQ(fitted.name(), "L1.2");
    std::printf("largest difference from L1.2: %.2g km, %.2g m/s\n", largestKm, largestKmPerDay / 86.4);
}

// The short series' own values wander by some metres from instant to
// instant (its light time is iterated to a tolerance); what the moons'
// events need is a tenth of a kilometre, 6 ms of Io's motion.
TEST(FittedJupiterViews, GiveTheSourcesViewToATenthOfAKilometre) {
    const positions::ShortSeries series;
    const FittedJupiterViews fitted(series);
    double largestKm = 0, largestLightTimeSeconds = 0, largestPole = 0;
    for (const double tt : instants()) {
        const JupiterView ours = fitted.at(tt);
        const JupiterView theirs = jupiterViewAt(series, timekeeping::dayCountsOfJulianDayTT(tt));
        EXPECT_EQ(ours.ttJulianDate, tt);
        largestKm = std::max({largestKm, length(ours.earthToJupiter - theirs.earthToJupiter) * kmPerAu,
                              length(ours.sunToJupiter - theirs.sunToJupiter) * kmPerAu});
        largestLightTimeSeconds =
            std::max(largestLightTimeSeconds, std::fabs(ours.lightTimeDays - theirs.lightTimeDays) * 86400);
        largestPole = std::max(largestPole, length(ours.northPole - theirs.northPole));
        EXPECT_LT(length(ours.jupiterVelocity - theirs.jupiterVelocity) * kmPerAu / 86400, 1e-6);  // km/s
    }
    EXPECT_LT(largestKm, 0.1);
    EXPECT_LT(largestLightTimeSeconds, 1e-6);
    EXPECT_LT(largestPole, 1e-12);
    std::printf("largest difference from the series: %.2g km, light time %.2g s, pole %.2g\n", largestKm,
                largestLightTimeSeconds, largestPole);
}

}  // namespace
}  // namespace jupiter::ephemeris::moons
