// SPDX-License-Identifier: GPL-3.0-or-later
// The astronomy jupiter-tables adds to the report: System III, the correction
// for phase and the declination of the Sun, checked against Meeus's worked
// example and against the report's own meridians.
#include "ephemeris/ObserverEphemeris.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/AngleConstants.h"
#include "ephemeris/PhaseCorrection.h"
#include "ephemeris/RotationElements.h"
#include "ephemeris/SystemIII.h"
#include "timekeeping/CivilTime.h"

namespace jupiter::ephemeris {
namespace {

timekeeping::DayCounts at(int year, int month, int day, double secondsOfDay, double deltaTSeconds) {
    return timekeeping::dayCountsFromUniversalTime(timekeeping::daysFromUnixEpoch({year, month, day}), secondsOfDay,
                                                   deltaTSeconds);
}

double turnDifference(double a, double b) { return std::remainder(a - b, 360); }

// J. Meeus, Astronomical Algorithms, 2nd ed., Example 43.a: 1992 December 16
// at 0h UT, Delta T 59 s. The book's meridians include the correction for
// phase, 0.43 degrees; its D_S is -2.20 and D_E -2.48 degrees.
TEST(ObserverEphemeris, ReproducesMeeusExample43a) {
    const timekeeping::DayCounts counts = at(1992, 12, 16, 0, 59);
    const ObserverEphemeris e = computeObserverEphemeris(counts.daysFromJ2000, counts.centuriesFrom1900);
    EXPECT_NEAR(e.litCentralMeridianIDegrees, 268.06, 0.15);
    EXPECT_NEAR(e.litCentralMeridianIIDegrees, 72.74, 0.15);
    EXPECT_NEAR(e.phaseCorrectionDegrees, 0.43, 0.01);
    EXPECT_NEAR(e.sunDeclinationDegrees, -2.20, 0.05);
    EXPECT_NEAR(e.report.earthDeclination, -2.48, 0.05);
    // The corrected meridians are the geometric ones moved by the correction.
    EXPECT_NEAR(turnDifference(e.litCentralMeridianIDegrees, e.report.centralMeridianI), e.phaseCorrectionDegrees, 0.006);
}

TEST(PhaseCorrection, TakesTheSignOfTheSideTheEarthIsOn) {
    struct Case {
        double phaseAngleDegrees, jupiterLongitudeDegrees, earthLongitudeDegrees, expectedDegrees;
    };
    const Case cases[] = {
        {0, 100, 10, 0},                 // full disk: no correction
        {11, 100, 10, 0.5263},           // 57.2958 sin^2(5.5 deg)
        {11, 10, 100, -0.5263},          // the Earth on the other side: sign reversed
        {11, 350, 10, -0.5263},          // across the wrap of longitude
        {90, 100, 10, 28.6479},          // half of 57.2958 at a quarter phase
    };
    for (const Case& c : cases)
        EXPECT_NEAR(phaseCorrectionDegrees(c.phaseAngleDegrees, c.jupiterLongitudeDegrees * radiansPerDegree,
                                           c.earthLongitudeDegrees * radiansPerDegree),
                    c.expectedDegrees, 1e-4)
            << c.phaseAngleDegrees << " " << c.jupiterLongitudeDegrees << " " << c.earthLongitudeDegrees;
}

// jupiter-tables forms the report's quantities from the same functions in
// the same order: every field equals the report's computation exactly.
TEST(ObserverEphemeris, HoldsTheReportsOwnComputation) {
    for (double day = -40000; day <= 40000; day += 1234.567) {
        const double centuries = day / 36525 + 1;
        RotationElements elements;
        const EphemerisResult expected = computeEphemeris(day, centuries, elements);
        const EphemerisResult actual = computeObserverEphemeris(day, centuries).report;
        const double EphemerisResult::*fields[] = {
            &EphemerisResult::sunEarthDistance,   &EphemerisResult::sunJupiterDistance,
            &EphemerisResult::earthJupiterDistance, &EphemerisResult::jupiterRightAscension,
            &EphemerisResult::jupiterDeclination, &EphemerisResult::centuriesFromJ2000,
            &EphemerisResult::poleRightAscension, &EphemerisResult::poleDeclination,
            &EphemerisResult::centralMeridianI,   &EphemerisResult::centralMeridianII,
            &EphemerisResult::axisPositionAngle,  &EphemerisResult::earthDeclination,
            &EphemerisResult::phaseAngle,         &EphemerisResult::angularDiameter,
            &EphemerisResult::phase,              &EphemerisResult::magnitude,
        };
        for (std::size_t i = 0; i < std::size(fields); ++i)
            EXPECT_EQ(actual.*fields[i], expected.*fields[i]) << "field " << i << " on day " << day;
    }
}

// The unrounded meridians that the lit meridians and the transit search use
// must be the report's meridians before their rounding, for every system.
TEST(ObserverEphemeris, UnroundedMeridiansRoundToTheReportsOwn) {
    for (double day = -36000; day <= 36000; day += 997.31) {
        const double centuries = day / 36525 + 1;
        const ObserverEphemeris e = computeObserverEphemeris(day, centuries);
        const auto rounded = [](double degrees) { return std::floor(degrees * 100 + 0.5) / 100; };
        EXPECT_DOUBLE_EQ(rounded(centralMeridianDegrees(MeridianSystem::I, day, centuries)), e.report.centralMeridianI) << day;
        EXPECT_DOUBLE_EQ(rounded(centralMeridianDegrees(MeridianSystem::II, day, centuries)), e.report.centralMeridianII) << day;
        EXPECT_DOUBLE_EQ(rounded(centralMeridianDegrees(MeridianSystem::III, day, centuries)), e.centralMeridianIIIDegrees) << day;
        EXPECT_NEAR(turnDifference(e.litCentralMeridianIIDegrees,
                                   centralMeridianDegrees(MeridianSystem::II, day, centuries) + e.phaseCorrectionDegrees),
                    0, 1e-9);
    }
}

// System III turns 0.266 degrees a day faster than System II and is measured
// from the same node, at the same light-retarded instant: the difference of
// the two meridians follows the difference of the prime meridians alone.
TEST(SystemIII, DiffersFromSystemIIByThePrimeMeridiansAlone) {
    const RotationSystem systemII = rotationSystemOf(MeridianSystem::II);
    EXPECT_DOUBLE_EQ(systemII.dailyRate, 870.27);
    for (double day : {-36524.5, -4000.25, 0.0, 9852.75, 36524.5}) {
        const double centuries = day / 36525 + 1;
        const ObserverEphemeris e = computeObserverEphemeris(day, centuries);
        const double retardedDay = day - lightDaysPerAu * e.report.earthJupiterDistance;
        const double expected = (systemIIIEpochAngleDegrees - systemII.epochAngle) +
                                (systemIIIDailyRateDegreesPerDay - systemII.dailyRate) * retardedDay;
        EXPECT_NEAR(turnDifference(centralMeridianDegrees(MeridianSystem::III, day, centuries) -
                                       centralMeridianDegrees(MeridianSystem::II, day, centuries),
                                   expected),
                    0, 1e-7)
            << day;
    }
}

TEST(ObserverEphemeris, LightTimeIsTheDistanceAtTheSpeedOfLight) {
    const timekeeping::DayCounts counts = at(2026, 12, 23, 77400, 69.184);
    const ObserverEphemeris e = computeObserverEphemeris(counts.daysFromJ2000, counts.centuriesFrom1900);
    // 499.0 s per AU.
    EXPECT_NEAR(e.lightTimeMinutes, e.report.earthJupiterDistance * 499.005 / 60, 0.01);
}

}  // namespace
}  // namespace jupiter::ephemeris
