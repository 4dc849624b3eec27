// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fitted series of the two intervals of time last asked for: a table that
// steps through time asks for one day after another, and the light time at
// the start of a day reaches back into the day before, so two are kept.
#include <array>
#include <cmath>
#include <cstddef>

#include "ephemeris/swisseph/Sources.h"

namespace jupiter::ephemeris::swisseph {

template <class Series>
struct FittedInterval {
    double start = -1;    // TT JD of its first instant; below any date before the first fit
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
        const double start = std::floor((ttJd - 0.5) / lengthDays) * lengthDays + 0.5;
        for (std::size_t i = 0; i < intervals_.size(); ++i) {
            if (intervals_[i].start == start) {
                lastUsed_ = i;
                return intervals_[i];
            }
        }
        lastUsed_ = 1 - lastUsed_;
        FittedInterval<Series>& interval = intervals_[lastUsed_];
        interval.start = start;
        interval.fitted = false;
        fit(interval);
        return interval;
    }

private:
    std::array<FittedInterval<Series>, 2> intervals_{};
    std::size_t lastUsed_ = 0;
};

}  // namespace jupiter::ephemeris::swisseph
