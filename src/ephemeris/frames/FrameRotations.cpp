// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/frames/FrameRotations.h"

#include <erfa.h>

namespace jupiter::ephemeris::frames {
namespace {

// ERFA fills plain 3x3 arrays, which are copied into the program's matrix type with rows kept as
// rows. The rotation back to J2000 is built from the forward one, and toJ2000 forms it anew for
// each vector.
Matrix3 fromErfa(const double r[3][3]) {
    Matrix3 m;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) m.rows[i][j] = r[i][j];
    return m;
}

}  // namespace

Matrix3 j2000ToMeanEquatorOfDate(double ttJulianDate) {
    double r[3][3];
    eraPmat06(ttJulianDate, 0, r);
    return fromErfa(r);
}

Matrix3 celestialToTrueEquatorOfDate(double ttJulianDate) {
    double r[3][3];
    eraPnm00b(ttJulianDate, 0, r);
    return fromErfa(r);
}

RotationToJ2000 rotationToJ2000(Frame frame, double ttJulianDate) {
    switch (frame) {
        // The transpose of a rotation is its inverse, so it leads from the date back to J2000.
        case Frame::meanEquatorOfDate: return {transpose(j2000ToMeanEquatorOfDate(ttJulianDate))};
        case Frame::j2000: break;
    }
    return {};
}

Vector3 toJ2000(Vector3 vector, Frame frame, double ttJulianDate) {
    return rotationToJ2000(frame, ttJulianDate)(vector);
}

}  // namespace jupiter::ephemeris::frames
