// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The instants at which a function of time crosses zero: bracketed on a
// grid, then refined by regula falsi. Every event search of the program is a
// client: the transits of a longitude, the moons' events, risings and
// settings.
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace jupiter::events {

// Time in milliseconds from 1970-01-01T00:00Z (UTC, days of 86400 s), not
// rounded.
using TimeFunction = std::function<double(double milliseconds)>;

// Several functions of time that one computation gives together (the moons'
// event measures from one view of the four moons): fills values[i] with
// function i at the time.
using TimeFunctions = std::function<void(double milliseconds, std::span<double> values)>;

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
    // A bound on how fast the function changes, |f'| per millisecond, where
    // one is known. With it, a stretch between two grid points of one sign
    // whose values leave room for a zero by that bound is searched for a pair
    // of crossings the grid stepped over (an event shorter than the grid's
    // step, a grazing one), by halving it while the bound leaves that room.
    double largestRate = 0;  // 0: none known
};

// The zero of f between a and b (a < b), where f(a) = fa and f(b) = fb have
// opposite signs and neither is zero, to within `resolution` milliseconds: the
// refinement that every bracket of a search gets, for a caller that holds a
// bracket already.
double refineCrossing(const TimeFunction& f, double a, double fa, double b, double fb, double resolution);

// Every crossing in the range, in order of time. A zero at a grid point is
// that point, found once; a zero at the start counts in the direction the
// function goes on in.
std::vector<Crossing> findCrossings(const TimeFunction& function, const RootSearch& search);

// The crossings of each of `count` functions evaluated together, as
// findCrossings finds them for each alone: one evaluation of all serves each
// point of the grid. The result holds a list for each function.
std::vector<std::vector<Crossing>> findCrossingsOfEach(const TimeFunctions& functions, std::size_t count,
                                                       const RootSearch& search);

}  // namespace jupiter::events
