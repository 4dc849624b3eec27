// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rotations between the frames the program meets, from ERFA's IAU 2006
// precession and IAU 2000B nutation (the IAU's SOFA routines).
#include <optional>

#include "ephemeris/Frame.h"
#include "ephemeris/Matrix3.h"

namespace jupiter::ephemeris::frames {

// From the J2000 mean equator and equinox (with the frame bias: the GCRS) to
// the mean equator and equinox of the date (eraPmat06), the date a Julian
// date in TT.
Matrix3 j2000ToMeanEquatorOfDate(double ttJulianDate);

// From the ICRF (the GCRS) to the true equator and equinox of the date: frame
// bias, precession and nutation, IAU 2000B (eraPnm00b: 77 terms, within 1 mas
// of IAU 2000A's 1365 at a twentieth of the cost; 1 mas is 3e-7 degrees in a
// position angle). A direction on the ICRF axes times this matrix is the same
// direction of date.
Matrix3 celestialToTrueEquatorOfDate(double ttJulianDate);

// The rotation of vectors of one frame at one date to J2000, formed once for
// all the vectors of that date.
struct RotationToJ2000 {
    std::optional<Matrix3> matrix;  // nothing where the frame is J2000 already

    Vector3 operator()(Vector3 vector) const { return matrix ? *matrix * vector : vector; }
};
RotationToJ2000 rotationToJ2000(Frame frame, double ttJulianDate);

// A vector of `frame` at the date, in J2000.
Vector3 toJ2000(Vector3 vector, Frame frame, double ttJulianDate);

}  // namespace jupiter::ephemeris::frames
