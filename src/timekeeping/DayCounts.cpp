// SPDX-License-Identifier: GPL-3.0-or-later
#include "timekeeping/DayCounts.h"

#include "timekeeping/TimeUnits.h"

namespace jupiter::timekeeping {

// Converts UTC into the day and century counts on the TT scale. The `dayCountsAt` overloads lead
// through `julianDaySplit` to `dayCounts`, which adds TT - UT; `dayCountsOfJulianDayTT` starts
// from a TT date and adds nothing.
JulianDaySplit julianDaySplit(DayAndTime universalTime) {
    auto dayNumber = julianDayOfUnixEpochNoon + universalTime.daysFromUnixEpoch;  // the noon after 0h
    double fraction = (universalTime.secondsOfDay - secondsPerHalfDay) / secondsPerDay;
    // Before noon the preceding noon counts: 6h gives -0.25, stored as 0.75 with the day number
    // one lower.
    if (fraction < 0) {
        fraction = fraction + 1;
        dayNumber = dayNumber - 1;
    }
    return {static_cast<double>(dayNumber), fraction};
}

JulianDaySplit julianDaySplit(UtcInstant instant) { return julianDaySplit(splitIntoDayAndTime(instant)); }

DayCounts dayCounts(JulianDaySplit universalTime, double terrestrialMinusUniversalSeconds) {
    DayCounts counts;
    // The whole numbers are subtracted first, so the fraction joins a smaller sum and keeps more
    // of its digits.
    counts.daysFromJ2000 = (universalTime.dayNumber - julianDayOfJ2000) + universalTime.fraction;
    counts.daysFromJ2000 = terrestrialMinusUniversalSeconds / secondsPerDay + counts.daysFromJ2000;
    // J2000.0 lies exactly one Julian century after the 1900 epoch, hence the 1.
    counts.centuriesFrom1900 = counts.daysFromJ2000 / daysPerJulianCentury + 1;
    return counts;
}

DayCounts dayCountsAt(DayAndTime universalTime, double terrestrialMinusUniversalSeconds) {
    return dayCounts(julianDaySplit(universalTime), terrestrialMinusUniversalSeconds);
}

DayCounts dayCountsAt(double utcMilliseconds, double terrestrialMinusUniversalSeconds) {
    return dayCountsAt(splitIntoDayAndTime(utcMilliseconds), terrestrialMinusUniversalSeconds);
}

double centuriesFromJ2000(const DayCounts& counts) { return counts.centuriesFrom1900 - 1; }

double julianDayTT(const DayCounts& counts) { return julianDayOfJ2000 + counts.daysFromJ2000; }

DayCounts dayCountsOfJulianDayTT(double ttJulianDate) {
    DayCounts counts;
    counts.daysFromJ2000 = ttJulianDate - julianDayOfJ2000;
    counts.centuriesFrom1900 = counts.daysFromJ2000 / daysPerJulianCentury + 1;
    return counts;
}

}  // namespace jupiter::timekeeping
