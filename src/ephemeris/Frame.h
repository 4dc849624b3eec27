// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference frames that directions on the sky are given in. A direction
// and a pole may only be compared in the same frame: the pole of Jupiter and
// the nodes its prime meridians are counted from move with the frame.
#include <string_view>

namespace jupiter::ephemeris {

enum class Frame {
    meanEquatorOfDate,  // the mean equator and equinox of the date itself
    j2000,              // the mean equator and equinox of J2000.0 (ICRF to within 0.02")
};

// "mean-equator-of-date", "j2000".
std::string_view frameName(Frame frame);

}  // namespace jupiter::ephemeris
