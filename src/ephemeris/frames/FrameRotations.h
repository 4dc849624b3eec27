// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rotations between the frames the program meets, from ERFA's IAU 2006
// precession and IAU 2000A nutation (the IAU's SOFA routines).
#include "ephemeris/Frame.h"
#include "ephemeris/Matrix3.h"

namespace jupiter::ephemeris::frames {

// From the J2000 mean equator and equinox (with the frame bias: the GCRS) to
// the mean equator and equinox of the date (eraPmat06), the date a Julian
// date in TT.
Matrix3 j2000ToMeanEquatorOfDate(double ttJulianDate);

// From the same to the true equator and equinox of the date: precession and
// nutation (eraPnm06a).
Matrix3 j2000ToTrueEquatorOfDate(double ttJulianDate);

// A vector of `frame` at the date, in J2000.
Vector3 toJ2000(Vector3 vector, Frame frame, double ttJulianDate);

}  // namespace jupiter::ephemeris::frames
