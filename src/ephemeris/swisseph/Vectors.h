// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain values of this library's answers: Cartesian 3-vectors and 3 x 3
// rotation matrices, as arrays of doubles.
#include <array>

namespace jupiter::ephemeris::swisseph {

using Vector3 = std::array<double, 3>;
// Rows first: m[i][j] is row i, column j, and m times a column vector v is
// the vector of the rows' dot products with v.
using Matrix3 = std::array<Vector3, 3>;

// A position and a velocity. Units are in the names of the members that hold one.
struct StateVector {
    Vector3 positionAu{};
    Vector3 velocityAuPerDay{};
};

}  // namespace jupiter::ephemeris::swisseph
