// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rotation models the program knows, each for its frame.
#include "ephemeris/orientation/RotationModel.h"

namespace jupiter::ephemeris::orientation {

// The constants of the IAU Working Group on Cartographic Coordinates and
// Rotational Elements of the Planets and Satellites, as in its 2000 report
// (P. K. Seidelmann et al., Celestial Mechanics and Dynamical Astronomy 82,
// 83, 2002), carried to the mean equator of date, where the short series
// gives its directions:
// - the north pole, alpha0 = 268.05 - 0.009 T and delta0 = 64.49 + 0.003 T
//   degrees on the J2000 equator; the precession makes the rates about 0.107
//   and -0.015 degrees a Julian century on the equator of date;
// - the prime meridians of System I and System II, W = 67.1 + 877.900 d and
//   W = 43.3 + 870.270 d degrees (d in days from J2000), with 1.291 degrees a
//   century for the precession of the node of Jupiter's equator along the
//   equator of date, from which W is counted here;
// - System III (1965.0), the rotation of Jupiter's magnetic field that its
//   decametric radio emission keeps, W = 284.95 + 870.5360000 d (B. A.
//   Archinal et al., "Report of the IAU Working Group on Cartographic
//   Coordinates and Rotational Elements: 2015", Celestial Mechanics and
//   Dynamical Astronomy 130, 22 (2018), table 2), measured from the same node
//   with the same century term.
// The interactive program reads the pole and Systems I and II of this model
// as its table of ten rotation constants.
const RotationModel& meanEquatorOfDateRotation();

// The model of the IAU Working Group's 2015 report (B. A. Archinal et al.,
// Celestial Mechanics and Dynamical Astronomy 130, 22, 2018, table 2) on the
// J2000 equator, for positions given there:
// - the north pole, alpha0 = 268.056595 - 0.006499 T and delta0 = 64.495303 +
//   0.002413 T degrees, with five periodic terms in the angles Ja ... Je of
//   the Galilean satellites' motions (amplitudes up to 0.00215 degrees);
// - System III, W = 284.95 + 870.5360000 d;
// - System I and II as the Working Group's 2000 report defines them,
//   W = 67.1 + 877.900 d and W = 43.3 + 870.270 d, counted from the node of
//   the equator on the J2000 equator: no century term.
const RotationModel& j2000Rotation();

// The model for positions in `frame`.
const RotationModel& rotationModelFor(Frame frame);

}  // namespace jupiter::ephemeris::orientation
