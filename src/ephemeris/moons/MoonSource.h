// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the moons' positions come from. The geometry and the events take a
// source as an argument, so that a theory (L1.2) and a numerical ephemeris
// (JPL's, through the Swiss Ephemeris) serve the same code.
#include <string_view>

#include "ephemeris/moons/Moon.h"

namespace jupiter::ephemeris::moons {

class MoonSource {
public:
    MoonSource() = default;
    MoonSource(const MoonSource&) = default;
    MoonSource& operator=(const MoonSource&) = default;
    virtual ~MoonSource() = default;

    // The geometric jovicentric states of the four moons at the instant
    // `ttJulianDate` (Julian date, Terrestrial Time): position in AU and
    // velocity in AU/day, mean equator and equinox of J2000. No light time is
    // applied.
    virtual MoonStates states(double ttJulianDate) const = 0;

    // A short name of the source, for the output's position_source column.
    virtual std::string_view name() const = 0;
};

}  // namespace jupiter::ephemeris::moons
