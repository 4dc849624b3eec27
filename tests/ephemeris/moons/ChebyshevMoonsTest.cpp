// SPDX-License-Identifier: GPL-3.0-or-later
// The Chebyshev table against the theory it was fitted to.
#include "ephemeris/moons/ChebyshevMoons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "ephemeris/moons/L12Theory.h"

namespace jupiter::ephemeris::moons {
namespace {

constexpr double kmPerAu = 149597870.7;
constexpr double first = 2461041.5;  // 2026 January 1

TEST(ChebyshevMoons, GivesTheTheorysPositionsToHalfAMetre) {
    const L12Theory theory;
    const ChebyshevMoons table(theory, first, first + 40);
    double largestKm = 0;
    // Every 0.37 h over the 40 days, and the segments' ends (every whole day).
    for (double t = first; t <= first + 40; t += 0.37 / 24) {
        for (const double tt : {t, first + std::floor(t - first)}) {
            const MoonStates ours = table.states(tt), theirs = theory.states(tt);
            for (Moon moon : allMoons) {
                largestKm = std::max(largestKm, length(ours[index(moon)].position - theirs[index(moon)].position) * kmPerAu);
            }
        }
    }
    EXPECT_LT(largestKm, 0.5e-3);  // Io moves half a metre in 30 microseconds
    std::printf("largest difference from L1.2 over 40 days: %.2g km\n", largestKm);
}

TEST(ChebyshevMoons, VelocityIsTheRateOfThePositions) {
    // Against the positions' central difference over two minutes, whose own
    // error is v (n h)^2 / 6 with n the mean motion, 1.8 cm/s for Io, beside
    // 0.4 m at each end from the rounding of the Julian date (47 us).
    const L12Theory theory;
    const ChebyshevMoons table(theory, first, first + 3);
    const double h = 60.0 / 86400;
    for (double tt = first + 0.01; tt < first + 2.99; tt += 0.173) {
        const MoonStates before = theory.states(tt - h), after = theory.states(tt + h), ours = table.states(tt);
        for (Moon moon : allMoons) {
            const Vector3 rate = (after[index(moon)].position - before[index(moon)].position) / (2 * h);
            EXPECT_LT(length(ours[index(moon)].velocity - rate) * kmPerAu / 86400 * 1000, 0.05)
                << name(moon) << " at " << tt;  // m/s
        }
    }
}

TEST(ChebyshevMoons, KeepsTheSourcesNameAndItsSpan) {
    const ChebyshevMoons table(L12Theory(), first, first + 2.5);
    EXPECT_EQ(table.name(), "L1.2");
    EXPECT_NO_THROW(table.states(first));
    EXPECT_NO_THROW(table.states(first + 2.5));
    EXPECT_THROW(table.states(first - 1e-6), std::out_of_range);
    EXPECT_THROW(table.states(first + 2.5 + 1e-6), std::out_of_range);
    EXPECT_THROW(ChebyshevMoons(L12Theory(), first, first), std::invalid_argument);
}

}  // namespace
}  // namespace jupiter::ephemeris::moons
