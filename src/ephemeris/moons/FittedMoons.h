// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A moon source for searches that ask for the moons at many close instants:
// another source's states, positions and velocities, fitted day by day with
// 14 terms (DayFits.h), which costs 14 evaluations of that source a day. For
// L1.2 the fit keeps within a metre of the theory (FittedSourcesTest). A
// search of a year's events asks for the moons at some 43 000 instants (115
// a day, counted under callgrind), where the fits evaluate the theory at
// 5 110.
#include "ephemeris/moons/DayFits.h"
#include "ephemeris/moons/MoonSource.h"

namespace jupiter::ephemeris::moons {

class FittedMoons final : public MoonSource {
public:
    // `source` must outlive this one. Not for use on two threads at once: the
    // days kept change as it is asked.
    explicit FittedMoons(const MoonSource& source) : source_(source) {}

    MoonStates states(double ttJulianDate) const override;
    // The name of the source it was fitted to, whose states it gives.
    std::string_view name() const override { return source_.name(); }

    static constexpr std::size_t nodesPerDay = 14;

private:
    // By moon: the position, then the velocity.
    using Fits = DayFits<6 * allMoons.size(), nodesPerDay>;

    const MoonSource& source_;
    mutable Fits fits_;
};

}  // namespace jupiter::ephemeris::moons
