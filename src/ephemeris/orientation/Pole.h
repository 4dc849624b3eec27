// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The direction of Jupiter's north pole at an instant.
#include "ephemeris/Frame.h"
#include "ephemeris/orientation/RotationModel.h"

namespace jupiter::ephemeris::orientation {

struct PoleDirection {
    Frame frame = Frame::meanEquatorOfDate;
    double centuriesFromJ2000 = 0;  // T, Julian centuries
    double rightAscension = 0;      // radians, 0 to 2 pi
    double declination = 0;         // radians
};

// The pole of a model at `centuriesFrom1900` (Julian centuries from 1900
// January 0.5 on the dynamical scale): each angle reduced to 0 to 360 degrees
// before it is turned into radians.
PoleDirection poleDirection(const PoleModel& pole, double centuriesFrom1900);

}  // namespace jupiter::ephemeris::orientation
