// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/positions/ShortSeries.h"

#include <gtest/gtest.h>

#include "ephemeris/AngleConstants.h"

namespace jupiter::ephemeris::positions {
namespace {

double degrees(double radians) { return radians * degreesPerRadian; }

// Day 0 goes with a century argument of 1, as d / 36525 + 1 gives in MatchTheSeries. Angles not
// passed through degrees() are compared in radians.
TEST(Positions, AtTheEpochOf2000) {
    const PositionSeries p = computePositions(0, 1);
    EXPECT_NEAR(p.sunMeanLongitude, 4.895054, 1e-6);
    EXPECT_NEAR(p.sunMeanAnomaly, 6.239995, 1e-6);
    EXPECT_NEAR(p.jupiterMeanLongitude, 0.563024, 1e-6);
    EXPECT_NEAR(p.jupiterMeanAnomaly, 0.355195, 1e-6);
    EXPECT_NEAR(p.saturnMeanAnomaly, 5.547971, 1e-6);
    EXPECT_NEAR(degrees(p.sunLongitude), 280.37972, 1e-5);
    EXPECT_NEAR(p.sunEarthDistance, 0.983266, 1e-6);
    EXPECT_NEAR(degrees(p.jupiterHeliocentricLongitude), 36.29968, 1e-5);
    EXPECT_NEAR(degrees(p.jupiterHeliocentricLatitude), -1.17881, 1e-5);
    EXPECT_NEAR(p.sunJupiterDistance, 4.965200, 1e-6);
    EXPECT_NEAR(p.x, -1.186639, 1e-6);  // below 0: pi is added to the elongation
    EXPECT_NEAR(p.y, 4.464784, 1e-6);
    EXPECT_NEAR(degrees(p.jupiterGeocentricLongitude), 385.26356, 1e-5);  // not reduced
    // Slightly more than x and y alone give, 4.6198: the height off the ecliptic, 4.9652
    // sin(1.17881 deg) = 0.1021 AU, counts too.
    EXPECT_NEAR(p.earthJupiterDistance, 4.620913, 1e-6);
    EXPECT_NEAR(degrees(p.jupiterGeocentricLatitude), -1.26665, 1e-5);
    EXPECT_NEAR(degrees(p.obliquity), 23.43914, 1e-5);
    EXPECT_NEAR(p.jupiterRightAscension, 0.416770, 1e-6);
    EXPECT_NEAR(degrees(p.jupiterRightAscension), 23.87916, 1e-5);
    EXPECT_NEAR(degrees(p.jupiterDeclination), 8.59451, 1e-5);
}

// A bigR of 0 means that the case has no expected Sun-Earth distance, and MatchTheSeries then
// skips that check.
struct PositionCase {
    double d;
    double rightAscension, declination, r, bigR, delta;  // degrees, AU
};

class PositionsAt : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionsAt, MatchTheSeries) {
    const PositionCase& c = GetParam();
    // The century argument is derived from the day so that both name one instant: d = -3638.5
    // gives 1 - 0.099617 = 0.900383.
    const PositionSeries p = computePositions(c.d, c.d / 36525 + 1);
    EXPECT_NEAR(degrees(p.jupiterRightAscension), c.rightAscension, 1e-5);
    EXPECT_NEAR(degrees(p.jupiterDeclination), c.declination, 1e-5);
    EXPECT_NEAR(p.sunJupiterDistance, c.r, 1e-6);
    if (c.bigR != 0) {
        EXPECT_NEAR(p.sunEarthDistance, c.bigR, 1e-6);
    }
    EXPECT_NEAR(p.earthJupiterDistance, c.delta, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Days, PositionsAt, ::testing::Values(
    // cos of the geocentric longitude below 0 with x above 0: pi added to alpha only
    PositionCase{1000.25, 134.15128, 17.75193, 5.269183, 1.002210, 5.812659},
    PositionCase{-3638.5, 93.68404, 23.30930, 5.157415, 0, 4.228064}));

struct ReductionCase {
    double angle, expected;
};

class ReduceDegrees : public ::testing::TestWithParam<ReductionCase> {};

TEST_P(ReduceDegrees, BringsAnglesIntoOneTurn) {
    EXPECT_NEAR(reduceDegrees(GetParam().angle), GetParam().expected, 1e-9);
}

// Whole turns either way must come out as 0, but -1e-18 as 360: 360 - 1e-18 is too close to 360
// for a double to tell apart. Code that uses the result must therefore allow for 360 itself.
INSTANTIATE_TEST_SUITE_P(Angles, ReduceDegrees, ::testing::Values(
    ReductionCase{-10, 350}, ReductionCase{725, 5}, ReductionCase{360, 0}, ReductionCase{-360, 0},
    ReductionCase{720.5, 0.5}, ReductionCase{-1e-18, 360}));

}  // namespace
}  // namespace jupiter::ephemeris::positions
