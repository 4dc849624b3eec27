// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the physical quantities need of the Sun, the Earth and Jupiter at one
// instant, and the frame the directions are referred to.
#include <optional>
#include <string_view>

#include "ephemeris/Frame.h"
#include "ephemeris/Matrix3.h"
#include "ephemeris/SineCosine.h"

namespace jupiter::ephemeris::positions {

// Jupiter's direction as it appears, on the true equator and equinox of
// date (light time, aberration, precession and nutation), with the rotation
// that carries a direction of the places' frame there.
struct ApparentPlace {
    double rightAscension = 0;  // radians
    double declination = 0;     // radians
    Matrix3 fromFrame;
};

struct Places {
    Frame frame = Frame::meanEquatorOfDate;  // of every direction below
    std::string_view source;                 // what answered, for a position_source column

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
    // The sines and cosines of that latitude and of the obliquity, as the
    // source took them: the declination of the Sun takes them again.
    SineCosine jupiterHeliocentricLatitudeSineCosine;
    SineCosine obliquitySineCosine;

    // Where a source gives it, the position angle of the axis is measured on
    // the apparent direction against the pole carried to the true equator of
    // date; otherwise on the direction above against the pole in the frame.
    std::optional<ApparentPlace> apparent;
};

}  // namespace jupiter::ephemeris::positions
