// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a longitude on Jupiter crosses the central meridian as seen from the
// Earth: the zeros of (central meridian - longitude), found by bracketing on
// a coarse grid and refining each bracket by regula falsi.
#include <optional>
#include <vector>

#include "ephemeris/ObserverEphemeris.h"
#include "tables/UtcInstant.h"

namespace jupiter::tables {

struct TransitQuery {
    ephemeris::MeridianSystem system = ephemeris::MeridianSystem::II;
    double longitudeDegrees = 0;       // at the epoch, 0 to below 360
    double driftDegreesPer30Days = 0;  // positive towards higher longitudes
    UtcInstant epoch;
    UtcInstant from, to;
    std::optional<double> givenTerrestrialMinusUniversalSeconds;
};

// The longitude at a time, drifted from the epoch and reduced to 0 to 360.
double driftedLongitudeDegrees(const TransitQuery& query, double millisecondsFromUnixEpoch);

// The meridian of the query's system less the drifted longitude, -180 to 180.
double meridianOffsetDegrees(const TransitQuery& query, double millisecondsFromUnixEpoch);

// Every transit from `from` to `to`, in order, as milliseconds from the Unix
// epoch (not rounded).
std::vector<double> findTransits(const TransitQuery& query);

// An upper bound of the number of transits between two instants: faster than
// any system turns relative to the Earth.
double largestTransitCount(UtcInstant from, UtcInstant to);

}  // namespace jupiter::tables
