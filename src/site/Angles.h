// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Units of angle at the library's boundary: ERFA works in radians, the
// program's columns in degrees and hours.
#include <erfam.h>

namespace jupiter::site {

inline constexpr double degreesPerRadian = ERFA_DR2D;
inline constexpr double radiansPerDegree = ERFA_DD2R;
inline constexpr double hoursPerRadian = 24 / ERFA_D2PI;

}  // namespace jupiter::site
