// SPDX-License-Identifier: GPL-3.0-or-later
// The quantities jupiter-tables adds to the report: the meridians of all
// three systems unrounded, the correction for phase and the declination of
// the Sun, checked against Meeus's worked example and against one another.
#include "ephemeris/physical/ObserverQuantities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "ephemeris/AngleConstants.h"
#include "ephemeris/orientation/RotationModels.h"
#include "ephemeris/physical/PhaseCorrection.h"
#include "ephemeris/positions/ShortSeries.h"
#include "timekeeping/CivilTime.h"

namespace jupiter::ephemeris::physical {
namespace {

const orientation::RotationModel& rotation = orientation::meanEquatorOfDateRotation();

timekeeping::DayCounts at(int year, int month, int day, double secondsOfDay, double deltaTSeconds) {
    const timekeeping::DayAndTime universalTime{timekeeping::daysFromUnixEpoch({year, month, day}), secondsOfDay};
    return timekeeping::dayCounts(timekeeping::julianDaySplit(universalTime), deltaTSeconds);
}

timekeeping::DayCounts onDay(double daysFromJ2000) { return {daysFromJ2000, daysFromJ2000 / 36525 + 1}; }

ObserverQuantities quantitiesAt(const timekeeping::DayCounts& instant) {
    return observerQuantities(positions::ShortSeries{}.placesAt(instant), rotation, instant);
}

double meridianAt(MeridianSystem system, const timekeeping::DayCounts& instant) {
    return centralMeridianDegrees(system, positions::ShortSeries{}.placesAt(instant), rotation, instant);
}

double turnDifference(double a, double b) { return std::remainder(a - b, 360); }

// J. Meeus, Astronomical Algorithms, 2nd ed., Example 43.a: 1992 December 16
// at 0h UT, Delta T 59 s. The book's meridians include the correction for
// phase, 0.43 degrees; its D_S is -2.20 and D_E -2.48 degrees.
TEST(ObserverQuantities, ReproduceMeeusExample43a) {
    const ObserverQuantities e = quantitiesAt(at(1992, 12, 16, 0, 59));
    EXPECT_NEAR(e.litCentralMeridian(MeridianSystem::I), 268.06, 0.15);
    EXPECT_NEAR(e.litCentralMeridian(MeridianSystem::II), 72.74, 0.15);
    EXPECT_NEAR(e.phaseCorrectionDegrees, 0.43, 0.01);
    EXPECT_NEAR(e.sunDeclinationDegrees, -2.20, 0.05);
    EXPECT_NEAR(e.report.earthDeclination, -2.48, 0.05);
    // The corrected meridians are the geometric ones moved by the correction.
    EXPECT_NEAR(turnDifference(e.litCentralMeridian(MeridianSystem::I), e.centralMeridian(MeridianSystem::I)),
                e.phaseCorrectionDegrees, 1e-9);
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

// The meridians are unrounded; the report's own, rounded to hundredths, are
// the same values rounded, for every system.
TEST(ObserverQuantities, MeridiansAreTheReportsBeforeItsRounding) {
    for (double day = -36000; day <= 36000; day += 997.31) {
        const ObserverQuantities e = quantitiesAt(onDay(day));
        const auto rounded = [](double degrees) { return std::floor(degrees * 100 + 0.5) / 100; };
        EXPECT_EQ(rounded(e.centralMeridian(MeridianSystem::I)), e.report.centralMeridianI) << day;
        EXPECT_EQ(rounded(e.centralMeridian(MeridianSystem::II)), e.report.centralMeridianII) << day;
        for (MeridianSystem system : orientation::meridianSystems) {
            EXPECT_EQ(meridianAt(system, onDay(day)), e.centralMeridian(system)) << day;
            EXPECT_GE(e.centralMeridian(system), 0);
            EXPECT_LT(e.centralMeridian(system), 360);
            EXPECT_NEAR(turnDifference(e.litCentralMeridian(system),
                                       e.centralMeridian(system) + e.phaseCorrectionDegrees),
                        0, 1e-9);
        }
    }
}

// System III turns 0.266 degrees a day faster than System II and is measured
// from the same node, at the same light-retarded instant: the difference of
// the two meridians follows the difference of the prime meridians alone.
TEST(ObserverQuantities, SystemIIIDiffersFromSystemIIByThePrimeMeridiansAlone) {
    for (double day : {-36524.5, -4000.25, 0.0, 9852.75, 36524.5}) {
        const ObserverQuantities e = quantitiesAt(onDay(day));
        const double retardedDay = day - positions::lightDaysPerAu * e.report.earthJupiterDistance;
        const double expected = (284.95 - 43.30) + (870.536 - 870.27) * retardedDay;  // Archinal et al.; IAU 2000
        EXPECT_NEAR(turnDifference(e.centralMeridian(MeridianSystem::III) - e.centralMeridian(MeridianSystem::II),
                                   expected),
                    0, 1e-7)
            << day;
    }
}

TEST(ObserverQuantities, LightTimeIsTheDistanceAtTheSpeedOfLight) {
    const ObserverQuantities e = quantitiesAt(at(2026, 12, 23, 77400, 69.184));
    // 499.005 s per AU.
    EXPECT_NEAR(e.lightTimeMinutes, e.report.earthJupiterDistance * 499.005 / 60, 0.01);
}

// Directions of one frame are never measured against a pole of another.
TEST(ObserverQuantities, RefuseToMixFrames) {
    positions::Places places = positions::ShortSeries{}.placesAt(onDay(0));
    places.frame = Frame::j2000;
    EXPECT_THROW(observerQuantities(places, rotation, onDay(0)), std::invalid_argument);
    EXPECT_THROW(centralMeridianDegrees(MeridianSystem::II, places, rotation, onDay(0)), std::invalid_argument);
}

}  // namespace
}  // namespace jupiter::ephemeris::physical
