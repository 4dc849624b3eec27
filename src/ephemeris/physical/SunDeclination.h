// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planetocentric declination of the Sun: how far the Sun stands above or
// below Jupiter's equator (D_S of J. Meeus, Astronomical Algorithms, 2nd ed.,
// chapter 43), from the heliocentric position of the series and the pole of
// date.
namespace jupiter::ephemeris::physical {

// The ecliptic (of date) longitude and latitude of Jupiter seen from the Sun,
// the obliquity and the pole direction in radians; the result in degrees,
// -90 to 90, positive when the Sun is north of Jupiter's equator.
double sunDeclinationDegrees(double heliocentricLongitudeRadians, double heliocentricLatitudeRadians,
                             double obliquityRadians, double poleRightAscensionRadians,
                             double poleDeclinationRadians);

}  // namespace jupiter::ephemeris::physical
