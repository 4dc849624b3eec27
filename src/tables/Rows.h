// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the listings and how one is computed: the instant, then its
// day counts and TT - UT, then the places of the position source, then the
// physical quantities, each once.
#include <optional>

#include "ephemeris/orientation/RotationModel.h"
#include "ephemeris/physical/ObserverQuantities.h"
#include "ephemeris/positions/PositionSource.h"
#include "tables/ListedTime.h"
#include "tables/SkyValues.h"
#include "timekeeping/UtcInstant.h"
#include "timekeeping/deltat/TerrestrialTime.h"

namespace jupiter::tables {

using ephemeris::orientation::MeridianSystem;
using timekeeping::UtcInstant;

// What every row is computed with.
struct Ephemeris {
    const ephemeris::positions::PositionSource& positions;
    const ephemeris::orientation::RotationModel& rotation;
    std::optional<double> givenTerrestrialMinusUniversalSeconds;
};

// A row of a table of instants, and of the single instant.
struct EphemerisRow {
    UtcInstant utc;
    timekeeping::deltat::TerrestrialMinusUniversal terrestrialMinusUniversal;
    std::string_view positionSource;  // what answered for the positions
    ephemeris::physical::ObserverQuantities quantities;
    SkyValues sky;                         // as far as the listing's columns ask
    const TimeWriting* times = nullptr;    // how the listing writes its times; UTC when none
};

// A row of a transit listing: the instant of the transit and the meridian it
// was found for.
struct TransitRow : EphemerisRow {
    MeridianSystem system = MeridianSystem::II;
    double longitudeDegrees = 0;  // drifted to the row's time
};

// The row of an instant; without `physicalQuantities`, its time and TT - UT
// alone, for columns that need no more.
EphemerisRow computeEphemerisRow(UtcInstant utc, const Ephemeris& ephemeris, bool physicalQuantities = true);

// TT - UT at an instant: as given, or from the leap seconds and the model.
timekeeping::deltat::TerrestrialMinusUniversal terrestrialMinusUniversal(timekeeping::DayAndTime universalTime,
                                                                         const Ephemeris& ephemeris);

// The unrounded central meridian of a system at a time between whole
// milliseconds, as the transit search follows it.
double centralMeridianAt(double milliseconds, MeridianSystem system, const Ephemeris& ephemeris);

}  // namespace jupiter::tables
