// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An angle's sine and cosine, taken once where several formulas need them:
// the same library calls on the same angle give the same values, so sharing
// them changes no result.
#include <cmath>

namespace jupiter::ephemeris {

struct SineCosine {
    double sin = 0;
    double cos = 1;
};

inline SineCosine sineCosine(double radians) { return {std::sin(radians), std::cos(radians)}; }

}  // namespace jupiter::ephemeris
