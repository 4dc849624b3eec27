// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The correction for phase: the central meridian of the illuminated disk
// rather than of the geometric one (J. Meeus, Astronomical Algorithms, 2nd ed.,
// Willmann-Bell 1998, chapter 43, step 14).
namespace jupiter::ephemeris::physical {

// C = 57.2958 sin^2(i/2) degrees for the phase angle i, with the sign of
// sin(l - l0): negative when the Earth's heliocentric longitude l0 runs ahead
// of Jupiter's, l, on the far side. Added to a central meridian.
double phaseCorrectionDegrees(double phaseAngleDegrees, double jupiterHeliocentricLongitudeRadians,
                              double earthHeliocentricLongitudeRadians);

}  // namespace jupiter::ephemeris::physical
