// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The constants of the moons' geometry, each with its unit and its source.
#include "timekeeping/TimeUnits.h"

namespace jupiter::ephemeris::moons {

// The astronomical unit, km (IAU 2012 Resolution B2).
inline constexpr double kmPerAu = 149'597'870.7;

// The speed of light, km/s (exact in the SI), and in AU/day.
inline constexpr double lightSpeedKmPerSecond = 299'792.458;
inline constexpr double lightSpeedAuPerDay = lightSpeedKmPerSecond * timekeeping::secondsPerDay / kmPerAu;

// Jupiter's equatorial and polar radii at the one-bar level, km (the IAU
// Working Group on Cartographic Coordinates and Rotational Elements, Archinal
// et al. 2018, Celestial Mechanics and Dynamical Astronomy 130, 22). The
// equatorial radius is the unit of the moons' X, Y and Z.
inline constexpr double equatorialRadiusKm = 71'492;
inline constexpr double polarRadiusKm = 66'854;
inline constexpr double equatorialRadiusAu = equatorialRadiusKm / kmPerAu;

}  // namespace jupiter::ephemeris::moons
