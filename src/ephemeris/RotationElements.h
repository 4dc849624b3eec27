// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The constants of Jupiter's rotation, taken one after another in every
// cycle. They are those of the IAU Working Group on Cartographic Coordinates
// and Rotational Elements of the Planets and Satellites, as in its 2000 report
// (P. K. Seidelmann et al., Celestial Mechanics and Dynamical Astronomy 82,
// 83, 2002):
// - the north pole, alpha0 = 268.05 - 0.009 T and delta0 = 64.49 + 0.003 T
//   degrees on the J2000 equator, here carried to the mean equator of date by
//   the precession, which makes the rates about 0.107 and -0.015 degrees a
//   Julian century;
// - the prime meridians of System I and System II, W = 67.1 + 877.900 d and
//   W = 43.3 + 870.270 d degrees (d in days from J2000), with 1.291 degrees a
//   century for the precession of the node of Jupiter's equator along the
//   equator of date, from which W is counted here.
#include <array>
#include <cstddef>

namespace jupiter::ephemeris {

struct RotationElements {
    static constexpr std::array<double, 10> table{
        268.05, 0.107, 64.49, -0.015,  // pole: RA (deg, deg/century), Dec (deg, deg/century)
        67.10, 877.9, 1.291,           // System I: W0 (deg), rate (deg/day), century term (deg)
        43.30, 870.27, 1.291,          // System II
    };
    std::size_t readPosition = 0;

    double next() { return table.at(readPosition++); }
    void rewind() { readPosition = 0; }
};

}  // namespace jupiter::ephemeris
