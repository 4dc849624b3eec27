// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/TableRow.h"

#include "timekeeping/CivilTime.h"
#include "timekeeping/JulianDay.h"

namespace jupiter::tables {

// Computes a row from its instant, in a fixed chain: TT - UT first, then the day counts that need
// it, then the ephemeris that needs the counts. A given TT - UT is taken as it is, for any date;
// otherwise it is found from the civil date and the elapsed fraction of the day, 0.5 at noon. Both
// helpers split the instant into day and time in the same way.
timekeeping::TerrestrialMinusUniversal terrestrialMinusUniversalAt(double milliseconds,
                                                                   std::optional<double> givenSeconds) {
    if (givenSeconds) return {*givenSeconds, timekeeping::DeltaTSource::given};
    const DayAndTime split = splitIntoDayAndTime(milliseconds);
    return timekeeping::terrestrialMinusUniversal(timekeeping::civilDateFromUnixDays(split.daysFromUnixEpoch),
                                                  split.secondsOfDay / timekeeping::secondsPerDay);
}

timekeeping::DayCounts dayCountsAt(double milliseconds, double terrestrialMinusUniversalSeconds) {
    const DayAndTime split = splitIntoDayAndTime(milliseconds);
    return timekeeping::dayCountsFromUniversalTime(split.daysFromUnixEpoch, split.secondsOfDay,
                                                   terrestrialMinusUniversalSeconds);
}

TableRow computeRow(UtcInstant utc, std::optional<double> givenSeconds) {
    TableRow row;
    row.utc = utc;
    // Whole milliseconds stay exact in a double up to 2^53.
    const auto milliseconds = static_cast<double>(utc.millisecondsFromUnixEpoch);
    row.terrestrialMinusUniversal = terrestrialMinusUniversalAt(milliseconds, givenSeconds);
    const timekeeping::DayCounts counts = dayCountsAt(milliseconds, row.terrestrialMinusUniversal.seconds);
    // row.transit is left empty here.
    row.ephemeris = ephemeris::computeObserverEphemeris(counts.daysFromJ2000, counts.centuriesFrom1900);
    return row;
}

}  // namespace jupiter::tables
