// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interactive program's table of ten rotation constants, read one after
// another in every cycle: the pole (right ascension and its rate, declination
// and its rate), then System I and System II (epoch angle, daily rate,
// century term). The values are those of the rotation model on the mean
// equator of date, in that order; the cursor is the program's own.
#include <array>
#include <cstddef>

#include "ephemeris/orientation/RotationModel.h"

namespace jupiter::app {

struct RotationElements {
    static const std::array<double, 10>& table();
    std::size_t readPosition = 0;

    double next() { return table().at(readPosition++); }
    void rewind() { readPosition = 0; }
};

// Four constants read as the pole, three as a prime meridian, in the frame of
// the model the table holds.
ephemeris::orientation::PoleModel readPole(RotationElements& elements);
ephemeris::orientation::PrimeMeridian readPrimeMeridian(RotationElements& elements);

}  // namespace jupiter::app
