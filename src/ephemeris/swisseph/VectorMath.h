// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few operations on 3-vectors that the geometry needs (private to this library).
#include <cmath>

#include "ephemeris/swisseph/Vectors.h"

namespace jupiter::ephemeris::swisseph {

inline Vector3 difference(const Vector3& a, const Vector3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

inline double dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

inline double length(const Vector3& v) { return std::sqrt(dot(v, v)); }

inline Vector3 scaled(const Vector3& v, double factor) { return {v[0] * factor, v[1] * factor, v[2] * factor}; }

inline Vector3 unit(const Vector3& v) { return scaled(v, 1 / length(v)); }

inline Vector3 product(const Matrix3& m, const Vector3& v) { return {dot(m[0], v), dot(m[1], v), dot(m[2], v)}; }

}  // namespace jupiter::ephemeris::swisseph
