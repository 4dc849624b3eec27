// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Jupiter as the moons' geometry takes it, from any position source: the
// source's vectors carried to the J2000 equator, and the pole of the IAU's
// model on that equator.
#include "ephemeris/moons/MoonGeometry.h"
#include "ephemeris/positions/PositionSource.h"
#include "timekeeping/DayCounts.h"

namespace jupiter::ephemeris::moons {

JupiterView jupiterViewAt(const positions::PositionSource& positions, const timekeeping::DayCounts& instant);

}  // namespace jupiter::ephemeris::moons
