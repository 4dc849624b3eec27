// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the listings and how one is computed: the instant, then its
// day counts and TT - UT, then the places of the position source, then the
// physical quantities, each once.
#include <functional>
#include <optional>
#include <string_view>

#include "ephemeris/moons/FittedJupiterViews.h"
#include "ephemeris/moons/MoonGeometry.h"
#include "ephemeris/moons/MoonSource.h"
#include "ephemeris/orientation/RotationModel.h"
#include "ephemeris/physical/ObserverQuantities.h"
#include "ephemeris/positions/PositionSource.h"
#include "tables/ListedTime.h"
#include "tables/SkyValues.h"
#include "timekeeping/DayCounts.h"
#include "timekeeping/UtcInstant.h"
#include "timekeeping/deltat/TerrestrialTime.h"

namespace jupiter::tables {

using ephemeris::orientation::MeridianSystem;
using timekeeping::UtcInstant;

class RadioSources;

// The parts of a row that only some columns read, each computed only when
// one of those columns is asked for.
struct RowParts {
    bool moons = false;        // the moons' places, shadows and phases
    bool radioSource = false;  // the radio source region that holds the instant
};

// What every row is computed with.
struct Ephemeris {
    const ephemeris::positions::PositionSource& positions;
    const ephemeris::orientation::RotationModel& rotation;
    std::optional<double> givenTerrestrialMinusUniversalSeconds;
    RowParts parts{};
    const ephemeris::moons::MoonSource* moons = nullptr;  // where parts.moons, and for the events and the chart
    const RadioSources* radioSources = nullptr;           // where parts.radioSource
    // Where the rows come more often than their fits' nodes: Jupiter as the
    // moons' geometry takes it, from the fits of its days.
    const ephemeris::moons::FittedJupiterViews* jupiterViews = nullptr;
    // Where the thread keeps TT - UT of the day last asked about.
    timekeeping::deltat::TerrestrialTimeByDay* terrestrialTimeByDay = nullptr;
};

// A row of a table of instants, and of the single instant.
struct EphemerisRow {
    UtcInstant utc;
    timekeeping::deltat::TerrestrialMinusUniversal terrestrialMinusUniversal;
    std::string_view positionSource{};  // what answered for the positions
    ephemeris::physical::ObserverQuantities quantities{};
    // Where the Ephemeris asks for them (RowParts): the moons seen from the
    // Earth and what answered for them, and the radio source region.
    ephemeris::moons::PerMoon<ephemeris::moons::MoonView> moons{};
    std::string_view moonSource{};
    std::string_view radioSource{};      // empty where no region holds the instant
    SkyValues sky{};                     // as far as the listing's columns ask
    const TimeWriting* times = nullptr;  // how the listing writes its times; UTC when none
};

// A row of a transit listing: the instant of the transit and the meridian it
// was found for.
struct TransitRow : EphemerisRow {
    MeridianSystem system = MeridianSystem::II;
    double longitudeDegrees = 0;  // drifted to the row's time
};

// The row of an instant; without `physicalQuantities`, its time, TT - UT and
// the parts the Ephemeris asks for, for columns that need no more.
EphemerisRow computeEphemerisRow(UtcInstant utc, const Ephemeris& ephemeris, bool physicalQuantities = true);

// TT - UT at an instant: as given (--delta-t), or from the leap seconds and
// the model, through the thread's record of the day where there is one.
timekeeping::deltat::TerrestrialMinusUniversal terrestrialMinusUniversal(
    timekeeping::DayAndTime universalTime, std::optional<double> givenSeconds,
    timekeeping::deltat::TerrestrialTimeByDay* byDay = nullptr);
// The same with what the Ephemeris gives.
timekeeping::deltat::TerrestrialMinusUniversal terrestrialMinusUniversal(timekeeping::DayAndTime universalTime,
                                                                         const Ephemeris& ephemeris);

// TT - UT in seconds at a UTC time between whole milliseconds, as the tracks
// of the observer's sky take it; `ephemeris` must outlive the function.
std::function<double(double utcMilliseconds)> terrestrialMinusUniversalSecondsOf(const Ephemeris& ephemeris);

// The day counts of a time between whole milliseconds, with TT - UT.
timekeeping::DayCounts dayCountsAt(double milliseconds, const Ephemeris& ephemeris);

// The unrounded central meridian of a system at a time between whole
// milliseconds, as the transit search follows it.
double centralMeridianAt(double milliseconds, MeridianSystem system, const Ephemeris& ephemeris);

}  // namespace jupiter::tables
