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

EphemerisRow computeEphemerisRow(UtcInstant utc, const Ephemeris& ephemeris, bool physicalQuantities) {
    EphemerisRow row;
    row.utc = utc;
    const timekeeping::DayAndTime universalTime = timekeeping::splitIntoDayAndTime(utc);
    row.terrestrialMinusUniversal = terrestrialMinusUniversal(universalTime, ephemeris);
    const timekeeping::DayCounts instant =
        timekeeping::dayCounts(timekeeping::julianDaySplit(universalTime), row.terrestrialMinusUniversal.seconds);
    if (physicalQuantities) {
        const ephemeris::positions::Places places = ephemeris.positions.placesAt(instant);
        row.positionSource = places.source;
        row.quantities = ephemeris::physical::observerQuantities(places, ephemeris.rotation, instant);
    }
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
