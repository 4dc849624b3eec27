// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/physical/PhysicalEphemeris.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/AngleConstants.h"

namespace jupiter::ephemeris::physical {
namespace {

double radians(double degrees) { return degrees * radiansPerDegree; }

TEST(CentralMeridian, RoundsToHundredthsWithoutReducingAgain) {
    const PrimeMeridian fixedAngle{359.996, 0, 0};
    EXPECT_DOUBLE_EQ(centralMeridian(fixedAngle, 0, 0, 0, 0), 360.0);
    EXPECT_DOUBLE_EQ(centralMeridian({12.125, 0, 0}, 0, 0, 0, 0), 12.13);  // halves upwards
    EXPECT_DOUBLE_EQ(centralMeridian({10, 0, 0}, 0, 0, 0, 20), 350.0);      // node angle subtracted
    EXPECT_DOUBLE_EQ(centralMeridian({10, 0, 2}, 0, 0, 1.5, 0), 13.0);      // century term
}

TEST(CentralMeridian, IsDatedBackByTheLightTime) {
    const PrimeMeridian systemI{67.10, 877.9, 1.291};
    const double now = centralMeridian(systemI, 100, 0, 0, 0);
    const double retarded = centralMeridian(systemI, 100, 0.0057755, 0, 0);  // the light time of 1 AU
    EXPECT_NEAR(std::remainder(now - retarded, 360), 877.9 * 0.0057755, 0.011);
    for (double d : {-40000.25, -3638.5, 0.0, 36525.75}) {  // before J2000 too
        const double meridian = centralMeridian(systemI, d, 0.026, d / 36525, 123.4);
        EXPECT_GE(meridian, 0) << d;
        EXPECT_LE(meridian, 360) << d;
    }
}

TEST(SubEarthNodeAngle, FixesTheQuadrantWhenTheDenominatorIsNegative) {
    // The Earth on the pole's meridian side: den = cos(d) sin(a0 - a).
    const double poleRa = radians(268.05), poleDec = radians(64.49);
    for (double ra : {0.0, 45.0, 100.0, 200.0, 300.0}) {
        for (double dec : {-20.0, 0.0, 20.0}) {
            const double angle = subEarthNodeAngle(radians(ra), radians(dec), poleRa, poleDec);
            EXPECT_GE(angle, -90);
            EXPECT_LT(angle, 270);
            // The same direction as the two-argument arctangent, up to whole turns.
            const double h = poleRa - radians(ra);
            const double num = std::sin(poleDec) * std::cos(radians(dec)) * std::cos(h) -
                               std::cos(poleDec) * std::sin(radians(dec));
            const double reference = std::atan2(num, std::cos(radians(dec)) * std::sin(h)) * degreesPerRadian;
            EXPECT_NEAR(std::remainder(angle - reference, 360), 0, 1e-6);  // pi to nine digits
        }
    }
}

TEST(AxisPositionAngle, LiesInOneTurnInEveryQuadrant) {
    const double poleDec = radians(64.49);
    for (double ra = 0; ra < 360; ra += 7.5) {
        const double angle = axisPositionAngle(radians(ra), radians(10), radians(268.05), poleDec);
        EXPECT_GE(angle, 0);
        EXPECT_LT(angle, 360);
    }
    // num slightly negative, den positive: just below 360, never negative.
    const double justBelow = axisPositionAngle(radians(90 + 1e-7), 0, radians(90), poleDec);
    EXPECT_GT(justBelow, 359.99);
    EXPECT_LT(justBelow, 360);
}

TEST(EarthDeclination, IsZeroWithTheEarthInJupitersEquator) {
    // A pole at the celestial north pole puts Jupiter's equator on the celestial equator.
    EXPECT_NEAR(earthDeclination(radians(30), 0, 0, radians(90)), 0, 1e-6);
    EXPECT_NEAR(earthDeclination(radians(30), radians(-3), 0, radians(90)), 3, 1e-6);
}

TEST(PhysicalQuantities, DiameterAndPhase) {
    EXPECT_NEAR(angularDiameter(197.0 / 48), 48, 1e-12);
    // At opposition the phase angle is 0 and the disk fully lit.
    const double r = 5.2, bigR = 1.0, delta = 4.2;
    EXPECT_NEAR(phase(r, delta, bigR), 1, 1e-12);
    EXPECT_NEAR(phaseAngle(r, delta, bigR), 0, 1e-6);
    // At quadrature-like geometry the phase angle is about 11 degrees.
    EXPECT_NEAR(phaseAngle(5.2, 5.1, 1.0), std::acos((5.2 * 5.2 + 5.1 * 5.1 - 1) / (2 * 5.2 * 5.1)) * 180 / M_PI, 1e-5);
}

struct MagnitudeCase {
    double r, delta, phaseAngleDegrees, expected;
};

class JupitersMagnitude : public ::testing::TestWithParam<MagnitudeCase> {};

// Mallama and Hilton (2018): V = 5 log10(r Delta) - 9.395 - 3.7e-4 i + 6.16e-4 i^2.
TEST_P(JupitersMagnitude, FollowsMallamaAndHilton) {
    const MagnitudeCase& c = GetParam();
    EXPECT_NEAR(magnitude(c.r, c.delta, c.phaseAngleDegrees), c.expected, 5e-4);
}

INSTANTIATE_TEST_SUITE_P(Geometries, JupitersMagnitude, ::testing::Values(
    MagnitudeCase{1, 1, 0, -9.395},                           // V(1,0)
    MagnitudeCase{5.2, 4.2, 0, -9.395 + 6.6963},              // 5 log10(21.84) = 6.6963
    MagnitudeCase{1, 1, 10, -9.395 - 0.0037 + 0.0616},        // the phase curve rises with i squared
    MagnitudeCase{1, 1, 12, -9.395 - 0.00444 + 0.088704},     // the paper's largest angle
    // The magnitudes published for 2004-09-21 and 2010-09-21 0h UT, from the
    // paper's r, Delta and phase angle.
    MagnitudeCase{5.446232, 6.449859, 0.2446, -1.667},
    MagnitudeCase{4.957681, 3.953931, 0.3431, -2.934}));

}  // namespace
}  // namespace jupiter::ephemeris::physical
