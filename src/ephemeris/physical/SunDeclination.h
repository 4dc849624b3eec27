// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planetocentric declination of the Sun: how far the Sun stands above or
// below Jupiter's equator (D_S of J. Meeus, Astronomical Algorithms, 2nd ed.,
// chapter 43), from the heliocentric position of the places and the pole.
#include "ephemeris/SineCosine.h"
#include "ephemeris/positions/Places.h"

namespace jupiter::ephemeris::physical {

// From Jupiter's heliocentric ecliptic longitude and latitude and the
// obliquity of the places, and the pole's right ascension in radians and
// declination (its sine and cosine); degrees, -90 to 90, positive when the
// Sun is north of Jupiter's equator.
double sunDeclinationDegrees(const positions::Places& places, double poleRightAscensionRadians,
                             SineCosine poleDeclination);

}  // namespace jupiter::ephemeris::physical
