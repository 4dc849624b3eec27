// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/Rows.h"

#include "tables/MoonRows.h"
#include "timekeeping/DayCounts.h"

namespace jupiter::tables {

using timekeeping::deltat::DeltaTSource;
using timekeeping::deltat::TerrestrialMinusUniversal;

TerrestrialMinusUniversal terrestrialMinusUniversal(timekeeping::DayAndTime universalTime, const Ephemeris& ephemeris) {
    if (ephemeris.givenTerrestrialMinusUniversalSeconds)
        return {*ephemeris.givenTerrestrialMinusUniversalSeconds, DeltaTSource::given};
    if (ephemeris.terrestrialTimeByDay) return ephemeris.terrestrialTimeByDay->at(universalTime);
    return timekeeping::deltat::terrestrialMinusUniversal(universalTime);
}

namespace {

// The row with the physical quantities, each part formed in its place.
EphemerisRow rowWithQuantities(UtcInstant utc, TerrestrialMinusUniversal terrestrialMinusUniversal,
                               const timekeeping::DayCounts& instant, const Ephemeris& ephemeris) {
    const ephemeris::positions::Places places = ephemeris.positions.placesAt(instant);
    return {.utc = utc,
            .terrestrialMinusUniversal = terrestrialMinusUniversal,
            .positionSource = places.source,
            .quantities = ephemeris::physical::observerQuantities(places, ephemeris.rotation, instant)};
}

}  // namespace

EphemerisRow computeEphemerisRow(UtcInstant utc, const Ephemeris& ephemeris, bool physicalQuantities) {
    const timekeeping::DayAndTime universalTime = timekeeping::splitIntoDayAndTime(utc);
    const TerrestrialMinusUniversal terrestrial = terrestrialMinusUniversal(universalTime, ephemeris);
    const timekeeping::DayCounts instant =
        timekeeping::dayCounts(timekeeping::julianDaySplit(universalTime), terrestrial.seconds);
    EphemerisRow row = physicalQuantities
                           ? rowWithQuantities(utc, terrestrial, instant, ephemeris)
                           : EphemerisRow{.utc = utc, .terrestrialMinusUniversal = terrestrial};
    addMoonParts(row, instant, ephemeris);
    return row;
}

timekeeping::DayCounts dayCountsAt(double milliseconds, const Ephemeris& ephemeris) {
    const timekeeping::DayAndTime universalTime = timekeeping::splitIntoDayAndTime(milliseconds);
    const double deltaT = terrestrialMinusUniversal(universalTime, ephemeris).seconds;
    return timekeeping::dayCounts(timekeeping::julianDaySplit(universalTime), deltaT);
}

double centralMeridianAt(double milliseconds, MeridianSystem system, const Ephemeris& ephemeris) {
    const timekeeping::DayCounts instant = dayCountsAt(milliseconds, ephemeris);
    return ephemeris::physical::centralMeridianDegrees(system, ephemeris.positions.placesForMeridiansAt(instant),
                                                       ephemeris.rotation, instant);
}

}  // namespace jupiter::tables
