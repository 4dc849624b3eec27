// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rotation between frames as a 3 x 3 matrix: a vector's components in the
// new frame are the rows times the vector in the old one.
#include <array>

#include "ephemeris/Vector3.h"

namespace jupiter::ephemeris {

struct Matrix3 {
    std::array<std::array<double, 3>, 3> rows{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};

constexpr Vector3 operator*(const Matrix3& m, Vector3 v) {
    const auto& r = m.rows;
    return {r[0][0] * v.x + r[0][1] * v.y + r[0][2] * v.z, r[1][0] * v.x + r[1][1] * v.y + r[1][2] * v.z,
            r[2][0] * v.x + r[2][1] * v.y + r[2][2] * v.z};
}

constexpr Matrix3 transpose(const Matrix3& m) {
    Matrix3 t;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) t.rows[i][j] = m.rows[j][i];
    return t;
}

}  // namespace jupiter::ephemeris
