// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seam where the source of positions varies: every source gives the same
// places, in a frame it names, and names itself for the output.
#include <string_view>

#include "ephemeris/Frame.h"
#include "ephemeris/Vector3.h"
#include "ephemeris/positions/Places.h"
#include "timekeeping/DayCounts.h"

namespace jupiter::ephemeris::positions {

// Years from the first to before the last.
struct YearSpan {
    int from = 0;
    int to = 0;
    bool holds(int firstYear, int lastYear) const { return firstYear >= from && lastYear < to; }
};

// The years in which a source's errors stay within the figures its
// documentation gives, and what a user should know of the years beyond.
struct VouchedYears : YearSpan {
    std::string_view beyond;  // completes "beyond, ...", such as "their errors grow to degrees"
};

// Jupiter, the Sun and the Earth as vectors in the source's frame, for what
// needs positions rather than directions (the moons, the observer's site).
struct JupiterVectors {
    Vector3 earthToJupiter;   // AU: from the Earth at the instant to Jupiter's centre one light time earlier
    double lightTimeDays = 0; // that light time
    Vector3 sunToJupiter;     // AU, one light time earlier
    Vector3 jupiterVelocity;  // AU/day, about the Sun, one light time earlier
    Vector3 sunToEarth;       // AU, at the instant
};

class PositionSource {
public:
    virtual ~PositionSource() = default;
    // The places at an instant of dynamical time.
    virtual Places placesAt(const timekeeping::DayCounts& instant) const = 0;
    // The same without the apparent place, which the central meridians do
    // not need: a source may answer it for less.
    virtual Places placesForMeridiansAt(const timekeeping::DayCounts& instant) const { return placesAt(instant); }
    // The vectors at an instant of dynamical time, geometric: no aberration.
    virtual JupiterVectors jupiterVectorsAt(const timekeeping::DayCounts& instant) const = 0;
    // The frame of the places' directions.
    virtual Frame frame() const = 0;
    // A short name for a position_source column, such as "short-series".
    virtual std::string_view name() const = 0;
    virtual VouchedYears vouchedYears() const = 0;
    // The years it can compute at all.
    virtual YearSpan answeredYears() const = 0;
};

}  // namespace jupiter::ephemeris::positions
