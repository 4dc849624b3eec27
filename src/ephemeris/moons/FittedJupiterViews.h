// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Jupiter as the moons' geometry takes it (JupiterView), for searches that
// ask for it at many close instants: the vectors of a position source fitted
// day by day with 6 terms (DayFits.h). Over a day the Earth turns 1 degree
// about the Sun, and 6 terms follow that closely (FittedMoonsTest); a
// search then asks the source, which carries each answer from its own
// frame to J2000, for 6 instants a day instead of every instant it tries.
#include "ephemeris/moons/DayFits.h"
#include "ephemeris/moons/MoonGeometry.h"
#include "ephemeris/positions/PositionSource.h"

namespace jupiter::ephemeris::moons {

class FittedJupiterViews {
public:
    // `positions` must outlive this. Not for use on two threads at once.
    explicit FittedJupiterViews(const positions::PositionSource& positions) : positions_(positions) {}

    // Jupiter at `ttJulianDate`, as jupiterViewAt gives it.
    JupiterView at(double ttJulianDate) const;

    static constexpr std::size_t nodesPerDay = 6;

private:
    // The Earth to Jupiter, the light time, the Sun to Jupiter, Jupiter's velocity, the pole.
    using Fits = DayFits<13, nodesPerDay>;

    const positions::PositionSource& positions_;
    mutable Fits fits_;
};

}  // namespace jupiter::ephemeris::moons
