// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moons' positions from the L1.2 theory (Lainey, Duriez & Vienne 2004),
// truncated to its largest terms (L12Series.h): the series give each moon's
// equinoctial elements, Kepler's equation and the elements give its state in
// the frame of Jupiter's equator, and one fixed rotation takes that to J2000.
#include "ephemeris/moons/MoonSource.h"

namespace jupiter::ephemeris::moons {

// The geometric jovicentric states of the four moons at `ttJulianDate`
// (Julian date, TT): AU and AU/day, J2000 mean equator and equinox.
MoonStates l12States(double ttJulianDate);

class L12Theory final : public MoonSource {
public:
    MoonStates states(double ttJulianDate) const override { return l12States(ttJulianDate); }
    std::string_view name() const override { return "L1.2"; }
};

}  // namespace jupiter::ephemeris::moons
