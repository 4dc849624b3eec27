// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cycle's computation: the positions of the short series, the pole and
// the two rotation systems from the table of rotation constants, and the
// report's quantities.
#include "app/ObservationTime.h"
#include "app/RotationElements.h"
#include "ephemeris/physical/EphemerisResult.h"

namespace jupiter::app {

// The quantities for the day counts of `time`; the table is read in its
// order: the pole, then System I, then System II.
ephemeris::physical::EphemerisResult computeEphemeris(const ObservationTime& time, RotationElements& elements);

}  // namespace jupiter::app
