// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fitted series of an interval of time, with where it came from, and the
// two intervals last asked for (LastTwoFits).
#include <array>
#include <cmath>
#include <cstddef>

#include "ephemeris/LastTwoFits.h"
#include "ephemeris/swisseph/Sources.h"

namespace jupiter::ephemeris::swisseph {

template <class Series>
struct FittedInterval {
    double start = 0;     // TT JD of its first instant
    bool fitted = false;  // false: its instants are answered directly
    Source source = Source::de431;
    Series series;
};

// How far a fitted state may stray from the direct answer where it is
// checked. The files' series meet with small steps at instants of their own:
// up to 1e-8 AU in the Sun's barycentric position, about once a year; a few
// 1e-11 AU every four days in the moons'. Their velocities, which the library
// takes from positions around the instant, stray by some 3e-9 AU/day near
// each step. An interval with a step that the series cannot follow is
// answered directly.
inline constexpr double fittedPositionToleranceAu = 1e-10;
inline constexpr double fittedVelocityToleranceAuPerDay = 1e-8;

// Whether two lists of states, each a position and then a velocity, agree.
template <std::size_t Count>
bool statesAgree(const std::array<double, Count>& a, const std::array<double, Count>& b) {
    static_assert(Count % 6 == 0, "states of six components each");
    for (std::size_t i = 0; i < Count; ++i) {
        const double tolerance = i % 6 < 3 ? fittedPositionToleranceAu : fittedVelocityToleranceAuPerDay;
        if (!(std::abs(a[i] - b[i]) <= tolerance)) return false;
    }
    return true;
}

// An interval holds its start and not its end, which begins the next: this is
// its last instant.
inline double lastInstantBefore(double end) { return std::nextafter(end, 0.0); }

template <class Series>
class LastTwoIntervals {
public:
    // The interval of `lengthDays` that holds ttJd, counted from 0h TT (a
    // Julian date ending in .5, so that a day is one interval, or two, or
    // four): one of the two kept, or else the one used less recently, given to
    // fit(interval) with its start set and `fitted` false.
    template <class Fit>
    const FittedInterval<Series>& intervalOf(double ttJd, double lengthDays, Fit&& fit) {
        return intervals_.intervalOf(ttJd, lengthDays, [&fit](FittedInterval<Series>& interval, double start) {
            interval.start = start;
            interval.fitted = false;
            fit(interval);
        });
    }

private:
    LastTwoFits<FittedInterval<Series>> intervals_;
};

}  // namespace jupiter::ephemeris::swisseph
