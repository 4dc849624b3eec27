// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of a table: an instant and everything computed for it.
#include <optional>

#include "ephemeris/ObserverEphemeris.h"
#include "tables/UtcInstant.h"
#include "timekeeping/TerrestrialTime.h"

namespace jupiter::tables {

// The meridian a transit row was found for.
struct TransitOfRow {
    ephemeris::MeridianSystem system = ephemeris::MeridianSystem::II;
    double longitudeDegrees = 0;  // drifted to the row's time
};

struct TableRow {
    UtcInstant utc;
    timekeeping::TerrestrialMinusUniversal terrestrialMinusUniversal;
    ephemeris::ObserverEphemeris ephemeris;
    std::optional<TransitOfRow> transit;
};

// TT - UT for an instant: the given value, or the table's or the model's.
timekeeping::TerrestrialMinusUniversal terrestrialMinusUniversalAt(double millisecondsFromUnixEpoch,
                                                                   std::optional<double> givenSeconds);

// The day counts of an instant with that TT - UT.
timekeeping::DayCounts dayCountsAt(double millisecondsFromUnixEpoch, double terrestrialMinusUniversalSeconds);

TableRow computeRow(UtcInstant utc, std::optional<double> givenTerrestrialMinusUniversalSeconds);

}  // namespace jupiter::tables
