// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/Rows.h"

#include "timekeeping/DayCounts.h"

namespace jupiter::tables {

using timekeeping::deltat::DeltaTSource;
using timekeeping::deltat::TerrestrialMinusUniversal;

TerrestrialMinusUniversal terrestrialMinusUniversal(timekeeping::DayAndTime universalTime, const Ephemeris& ephemeris) {
    if (ephemeris.givenTerrestrialMinusUniversalSeconds)
        return {*ephemeris.givenTerrestrialMinusUniversalSeconds, DeltaTSource::given};
    return timekeeping::deltat::terrestrialMinusUniversal(universalTime);
}

EphemerisRow computeEphemerisRow(UtcInstant utc, const Ephemeris& ephemeris, bool physicalQuantities) {
    EphemerisRow row;
    row.utc = utc;
    const timekeeping::DayAndTime universalTime = timekeeping::splitIntoDayAndTime(utc);
    row.terrestrialMinusUniversal = terrestrialMinusUniversal(universalTime, ephemeris);
    if (!physicalQuantities) return row;
    const timekeeping::DayCounts instant =
        timekeeping::dayCounts(timekeeping::julianDaySplit(universalTime), row.terrestrialMinusUniversal.seconds);
    const ephemeris::positions::Places places = ephemeris.positions.placesAt(instant);
    row.positionSource = places.source;
    row.quantities = ephemeris::physical::observerQuantities(places, ephemeris.rotation, instant);
    return row;
}

double centralMeridianAt(double milliseconds, MeridianSystem system, const Ephemeris& ephemeris) {
    const timekeeping::DayAndTime universalTime = timekeeping::splitIntoDayAndTime(milliseconds);
    const double deltaT = terrestrialMinusUniversal(universalTime, ephemeris).seconds;
    const timekeeping::DayCounts instant = timekeeping::dayCounts(timekeeping::julianDaySplit(universalTime), deltaT);
    return ephemeris::physical::centralMeridianDegrees(system, ephemeris.positions.placesForMeridiansAt(instant),
                                                       ephemeris.rotation, instant);
}

}  // namespace jupiter::tables
