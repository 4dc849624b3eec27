// SPDX-License-Identifier: GPL-3.0-or-later
// The cycle's computation: the table of rotation constants read in its
// order, and the same quantities as jupiter-tables forms them.
#include "app/Computation.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "ephemeris/orientation/RotationModels.h"
#include "ephemeris/physical/ObserverQuantities.h"
#include "ephemeris/positions/ShortSeries.h"

namespace jupiter::app {
namespace {

using ephemeris::physical::EphemerisResult;

TEST(RotationElements, EveryCycleTakesTheSameTenValues) {
    ObservationTime time;
    time.daysFromJ2000 = -3638.5;
    time.centuriesFrom1900 = time.daysFromJ2000 / 36525 + 1;
    RotationElements elements;
    const ephemeris::physical::EphemerisResult first = computeEphemeris(time, elements);
    EXPECT_EQ(elements.readPosition, 10u);
    EXPECT_THROW(computeEphemeris(time, elements), std::out_of_range);  // not rewound
    elements.rewind();
    const ephemeris::physical::EphemerisResult second = computeEphemeris(time, elements);
    EXPECT_EQ(first.centralMeridianI, second.centralMeridianI);
    EXPECT_EQ(first.centralMeridianII, second.centralMeridianII);
    EXPECT_EQ(first.axisPositionAngle, second.axisPositionAngle);
}

// The table the program reads, in its order, as the rotation constants of
// the IAU's 2000 report carried to the equator of date.
TEST(RotationElements, HoldTheTenConstantsInTheirOrder) {
    const std::array<double, 10> expected{268.05, 0.107, 64.49, -0.015, 67.10, 877.9, 1.291, 43.30, 870.27, 1.291};
    EXPECT_EQ(RotationElements::table(), expected);
}

// jupiter-tables forms the report's quantities from the same functions in
// the same order: every field equals the report's computation exactly.
TEST(Computation, IsTheOneJupiterTablesFormsTheReportsQuantitiesWith) {
    for (double day = -40000; day <= 40000; day += 1234.567) {
        ObservationTime time;
        time.daysFromJ2000 = day;
        time.centuriesFrom1900 = day / 36525 + 1;
        RotationElements elements;
        const EphemerisResult expected = computeEphemeris(time, elements);
        const timekeeping::DayCounts instant{time.daysFromJ2000, time.centuriesFrom1900};
        const EphemerisResult actual =
            ephemeris::physical::observerQuantities(ephemeris::positions::ShortSeries{}.placesAt(instant),
                                                    ephemeris::orientation::meanEquatorOfDateRotation(), instant)
                .report;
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

}  // namespace
}  // namespace jupiter::app
