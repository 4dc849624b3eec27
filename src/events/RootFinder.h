// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The instants at which a function of time crosses zero: bracketed on a
// grid, then refined by regula falsi. Every event search of the program is a
// client: the transits of a longitude, the moons' events, risings and
// settings.
#include <functional>
#include <vector>

namespace jupiter::events {

// Time in milliseconds from 1970-01-01T00:00Z (UTC, days of 86400 s), not
// rounded.
using TimeFunction = std::function<double(double milliseconds)>;

enum class Direction { rising, falling };  // from below zero to above, or back

struct Crossing {
    double milliseconds = 0;
    Direction direction = Direction::rising;
};

struct RootSearch {
    double fromMilliseconds = 0, toMilliseconds = 0;  // both ends included
    // The grid must be fine enough that no two crossings fall between two
    // points of it: a pair of crossings within one step is not seen.
    double gridMilliseconds = 0;
    // A bracket is refined until it is shorter than this.
    double resolutionMilliseconds = 1;
    bool wantRising = true, wantFalling = true;
    // A change of sign by more than this between two grid points is a jump
    // of the function (an angle wrapping round), not a crossing.
    double largestStep = 0;  // 0: no limit
};

// Every crossing in the range, in order of time. A zero at a grid point is
// that point, found once; a zero at the start counts in the direction the
// function goes on in.
std::vector<Crossing> findCrossings(const TimeFunction& function, const RootSearch& search);

}  // namespace jupiter::events
