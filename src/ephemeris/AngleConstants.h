// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's angle constants. pi is held to nine digits, as the ephemeris
// has always used it; every conversion derives from that value.
#include <cmath>

namespace jupiter::ephemeris {

inline constexpr double pi = 3.14159265;
inline constexpr double twoPi = 2 * pi;
inline constexpr double degreesPerRadian = 180 / pi;
inline constexpr double radiansPerDegree = 1 / degreesPerRadian;
inline constexpr double arcSecondsPerRadian = 206265;

// A constant quoted to six or seven digits and kept at single precision, then
// widened: the series were tabulated that way.
constexpr double singlePrecision(float value) { return value; }

// An angle in degrees brought into 0 to 360 by the floor-based fractional part of a turn.
inline double reduceDegrees(double angle) {
    angle = angle / 360;
    angle = angle - std::floor(angle);
    return angle * 360;
}

}  // namespace jupiter::ephemeris
