// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A moon source over a span of time held as Chebyshev series, the form in
// which numerical ephemerides are distributed because it is cheap to evaluate
// (X. X. Newhall, "Numerical representation of planetary ephemerides",
// Celestial Mechanics 45, 305, 1989). Fitted once to another source, it gives
// the same states to well under a metre for a small part of the cost: what a
// search for events wants, which asks for the moons at many instants.
//
// Each moon's coordinates are fitted day by day with series of 14 terms at
// the Chebyshev nodes, which costs 14 evaluations of the source a day and
// holds 1.3 kB a day. The velocities are the series' derivatives, the rate of
// the positions: for L1.2 they differ by up to 3.3 m/s from the theory's own,
// which come from Kepler's laws and the elements of the moment; over the few
// seconds of a light-time correction that is some metres.
#include <array>
#include <string>
#include <vector>

#include "ephemeris/moons/MoonSource.h"

namespace jupiter::ephemeris::moons {

class ChebyshevMoons final : public MoonSource {
public:
    // Fits `source` from `firstTt` to `lastTt` (Julian dates, TT, first before
    // last). The geometry asks its source for instants a light time (under an
    // hour) before those of observation: start the span that much earlier.
    ChebyshevMoons(const MoonSource& source, double firstTt, double lastTt);

    // Throws std::out_of_range for an instant outside the span.
    MoonStates states(double ttJulianDate) const override;

    // The name of the source it was fitted to: it gives that source's states.
    std::string_view name() const override { return sourceName_; }

    static constexpr double segmentDays = 1;
    static constexpr int terms = 14;

private:
    // The series of x, y, z of each moon over one segment, as coefficients of
    // T_0 ... T_13 of the segment's time scaled to -1 ... 1 (AU).
    using Segment = std::array<std::array<double, terms>, 3 * allMoons.size()>;

    double firstTt_;
    double lastTt_;
    std::vector<Segment> segments_;
    std::string sourceName_;
};

}  // namespace jupiter::ephemeris::moons
