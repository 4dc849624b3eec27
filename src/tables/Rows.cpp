// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/Rows.h"

#include "tables/MoonRows.h"
#include "timekeeping/DayCounts.h"

namespace jupiter::tables {

using timekeeping::deltat::DeltaTSource;
using timekeeping::deltat::TerrestrialMinusUniversal;

// Computes the rows of a listing and the time values beneath them. A UTC instant is split into day
// and time, TT - UT is found for it, and the two together give the day counts from which places,
// physical quantities and moon parts follow. The functions that take an Ephemeris pass its
// settings on to this one, where a given value wins over the record of the day, and that record
// over a direct calculation.
TerrestrialMinusUniversal terrestrialMinusUniversal(timekeeping::DayAndTime universalTime,
                                                    std::optional<double> givenSeconds,
                                                    timekeeping::deltat::TerrestrialTimeByDay* byDay) {
    // Tests whether a value is present, not what it is, so a given 0 is used as 0.
    if (givenSeconds) return {*givenSeconds, DeltaTSource::given};
    if (byDay) return byDay->at(universalTime);
    return timekeeping::deltat::terrestrialMinusUniversal(universalTime);
}

TerrestrialMinusUniversal terrestrialMinusUniversal(timekeeping::DayAndTime universalTime, const Ephemeris& ephemeris) {
    return terrestrialMinusUniversal(universalTime, ephemeris.givenTerrestrialMinusUniversalSeconds,
                                     ephemeris.terrestrialTimeByDay);
}

std::function<double(double)> terrestrialMinusUniversalSecondsOf(const Ephemeris& ephemeris) {
    return [&ephemeris](double milliseconds) {
        return terrestrialMinusUniversal(timekeeping::splitIntoDayAndTime(milliseconds), ephemeris).seconds;
    };
}

namespace {

// The row with the physical quantities, each part formed in its place.
EphemerisRow rowWithQuantities(UtcInstant utc, TerrestrialMinusUniversal terrestrialMinusUniversal,
                               const timekeeping::DayCounts& instant, const Ephemeris& ephemeris) {
    // One set of places serves both the quantities and the source's name, so the row names the
    // source its numbers came from.
    const ephemeris::positions::Places places = ephemeris.positions.placesAt(instant);
    return {.utc = utc,
            .terrestrialMinusUniversal = terrestrialMinusUniversal,
            .positionSource = places.source,
            .quantities = ephemeris::physical::observerQuantities(places, ephemeris.rotation, instant)};
}

}  // namespace

EphemerisRow computeEphemerisRow(UtcInstant utc, const Ephemeris& ephemeris, bool physicalQuantities) {
    const timekeeping::DayAndTime universalTime = timekeeping::splitIntoDayAndTime(utc);
    // Found once and used twice, so the TT - UT in the row is the one its day counts were formed
    // with.
    const TerrestrialMinusUniversal terrestrial = terrestrialMinusUniversal(universalTime, ephemeris);
    const timekeeping::DayCounts instant = timekeeping::dayCountsAt(universalTime, terrestrial.seconds);
    EphemerisRow row = physicalQuantities
                           ? rowWithQuantities(utc, terrestrial, instant, ephemeris)
                           : EphemerisRow{.utc = utc, .terrestrialMinusUniversal = terrestrial};
    // Done for both kinds of row, since the parts the Ephemeris asks for do not depend on
    // `physicalQuantities`. The fields not named when the row was formed hold their defaults until
    // here.
    addMoonParts(row, instant, ephemeris);
    return row;
}

timekeeping::DayCounts dayCountsAt(double milliseconds, const Ephemeris& ephemeris) {
    const timekeeping::DayAndTime universalTime = timekeeping::splitIntoDayAndTime(milliseconds);
    return timekeeping::dayCountsAt(universalTime, terrestrialMinusUniversal(universalTime, ephemeris).seconds);
}

// Asks the source through placesForMeridiansAt, not the placesAt of the rows, and forms a single
// angle without building a row.
double centralMeridianAt(double milliseconds, MeridianSystem system, const Ephemeris& ephemeris) {
    const timekeeping::DayCounts instant = dayCountsAt(milliseconds, ephemeris);
    return ephemeris::physical::centralMeridianDegrees(system, ephemeris.positions.placesForMeridiansAt(instant),
                                                       ephemeris.rotation, instant);
}

}  // namespace jupiter::tables
