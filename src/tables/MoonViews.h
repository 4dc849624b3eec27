// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four moons as the observer sees them at any time of a search (the
// events, the chart): the time's TT - UT and day counts as a row's, Jupiter
// from the positions and the moons from their source, both through the fits
// of their days that a search asks many times.
#include "ephemeris/moons/FittedJupiterViews.h"
#include "ephemeris/moons/FittedMoons.h"
#include "tables/Rows.h"

namespace jupiter::tables {

class MoonViews {
public:
    // `ephemeris` must give the moons' source and outlive this.
    explicit MoonViews(const Ephemeris& ephemeris)
        : ephemeris_(ephemeris), jupiter_(ephemeris.positions), moons_(*ephemeris.moons) {}

    // At a time between whole milliseconds from the Unix epoch (UTC).
    ephemeris::moons::PerMoon<ephemeris::moons::MoonView> at(double milliseconds) const;

private:
    const Ephemeris& ephemeris_;
    ephemeris::moons::FittedJupiterViews jupiter_;
    ephemeris::moons::FittedMoons moons_;
};

}  // namespace jupiter::tables
