// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Jupiter's apparent size, shared by the report's diameter and the globe's scale.
namespace jupiter::ephemeris::physical {

// Apparent equatorial diameter at a distance of one astronomical unit, arc
// seconds: twice the equatorial semidiameter at unit distance, rounded to the
// whole arc second. The IAU equatorial radius of 71492 km (the IAU Working
// Group on Cartographic Coordinates and Rotational Elements, Archinal et al.
// 2018) gives 197.146", the value JPL Horizons uses; the rounding costs at most
// 0.04" at the closest oppositions (48"), below the report's last digit.
inline constexpr double diameterAtOneAuArcSeconds = 197;

}  // namespace jupiter::ephemeris::physical
