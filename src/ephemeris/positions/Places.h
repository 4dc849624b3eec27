// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the physical quantities need of the Sun, the Earth and Jupiter at one
// instant, and the frame the directions are referred to.
#include "ephemeris/Frame.h"

namespace jupiter::ephemeris::positions {

struct Places {
    Frame frame = Frame::meanEquatorOfDate;  // of every direction below

    double sunEarthDistanceAu = 0;      // R
    double sunJupiterDistanceAu = 0;    // r
    double earthJupiterDistanceAu = 0;  // Delta
    double lightTimeDays = 0;           // from Jupiter to the Earth

    // Jupiter seen from the Earth, radians: the direction against which the
    // pole and the meridians are measured. Right ascension -pi/2 to 3pi/2,
    // not reduced.
    double jupiterRightAscension = 0;
    double jupiterDeclination = 0;

    // Heliocentric ecliptic longitudes and latitude, radians, on the ecliptic
    // of the frame, with its obliquity: the Sun's side of the planet.
    double jupiterHeliocentricLongitude = 0;
    double jupiterHeliocentricLatitude = 0;
    double earthHeliocentricLongitude = 0;
    double obliquity = 0;
};

}  // namespace jupiter::ephemeris::positions
