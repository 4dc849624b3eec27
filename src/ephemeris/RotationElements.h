#pragma once
// The constants of Jupiter's rotation, taken one after another in every
// cycle: the north pole (the IAU direction at J2000, 268.05 and 64.49 degrees,
// carried to the equator of date by the precession of about 0.107 and -0.015
// degrees a century), then System I, then System II (the IAU prime meridians
// at J2000 and their daily rates).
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
