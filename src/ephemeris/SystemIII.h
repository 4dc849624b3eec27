// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// System III (1965.0), the rotation of Jupiter's magnetic field that its
// decametric radio emission keeps: W = 284.95 + 870.5360000 d, d in days from
// J2000 (B. A. Archinal et al., "Report of the IAU Working Group on
// Cartographic Coordinates and Rotational Elements: 2015", Celestial Mechanics
// and Dynamical Astronomy 130, 22 (2018), table 2). It is measured like
// System I and II: from the same pole, at the light-retarded instant, and with
// the same frame term per century.
#include "ephemeris/PhysicalEphemeris.h"
#include "ephemeris/RotationElements.h"

namespace jupiter::ephemeris {

inline constexpr double systemIIIEpochAngleDegrees = 284.95;
inline constexpr double systemIIIDailyRateDegreesPerDay = 870.5360000;
// The secular term that System I and II carry in the rotation table (System
// I's, the seventh entry): the motion of the node of Jupiter's equator on the
// equator of date.
inline constexpr double systemIIICenturyTermDegreesPerCentury = RotationElements::table[6];

inline constexpr RotationSystem systemIIIRotation{systemIIIEpochAngleDegrees, systemIIIDailyRateDegreesPerDay,
                                                  systemIIICenturyTermDegreesPerCentury};

}  // namespace jupiter::ephemeris
