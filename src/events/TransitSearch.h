// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a longitude on Jupiter crosses the central meridian as seen from the
// Earth: the zeros of (central meridian - longitude), the longitude drifting
// at a constant rate from an epoch.
#include <vector>

#include "events/RootFinder.h"
#include "timekeeping/UtcInstant.h"

namespace jupiter::events {

struct TransitQuery {
    double longitudeDegrees = 0;       // at the epoch, 0 to below 360
    double driftDegreesPer30Days = 0;  // positive: the longitude increases with time
    timekeeping::UtcInstant epoch;
    double fromMilliseconds = 0, toMilliseconds = 0;  // the range searched, both ends included
};

// The longitude at a time, drifted from the epoch and reduced to 0 to 360.
double driftedLongitudeDegrees(const TransitQuery& query, double milliseconds);

// Every transit in the range, in order, as milliseconds from the Unix epoch
// (not rounded). `centralMeridianDegrees` gives the unrounded central meridian
// of the longitude's system at a time; it grows with time.
std::vector<double> findTransits(const TransitQuery& query, const TimeFunction& centralMeridianDegrees);

// An upper bound of the number of transits in a range: faster than any
// system turns relative to the Earth.
double largestTransitCount(double fromMilliseconds, double toMilliseconds);

}  // namespace jupiter::events
