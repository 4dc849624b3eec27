// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The counts of days that the ephemeris is computed from, formed in one way
// for both front ends: the Julian day of Universal Time, split at the noon
// before, and TT - UT added.
#include "timekeeping/UtcInstant.h"

namespace jupiter::timekeeping {

// A Julian day of Universal Time as the noon at or before the instant and the
// fraction since: the split keeps the fraction's digits, which a Julian day
// of seven integer digits would lose.
struct JulianDaySplit {
    double dayNumber = 0;  // the Julian day of that noon, a whole number
    double fraction = 0;   // days, 0 to below 1
};

// The two counts on the dynamical time scale (TT).
struct DayCounts {
    double daysFromJ2000 = 0;      // days from JD 2451545.0
    double centuriesFrom1900 = 0;  // Julian centuries from 1900 January 0.5
};

// The split of a UTC instant (its Universal Time taken as UTC).
JulianDaySplit julianDaySplit(DayAndTime universalTime);
JulianDaySplit julianDaySplit(UtcInstant instant);

// The day counts with TT - UT in seconds added: the days from J2000.0 from the
// whole day first and then the fraction, the centuries from them.
DayCounts dayCounts(JulianDaySplit universalTime, double terrestrialMinusUniversalSeconds);
// The same from a UTC instant's day and time, and from a time between whole
// milliseconds (from 1970-01-01T00:00Z), as a search meets them.
DayCounts dayCountsAt(DayAndTime universalTime, double terrestrialMinusUniversalSeconds);
DayCounts dayCountsAt(double utcMilliseconds, double terrestrialMinusUniversalSeconds);

// Julian centuries from J2000.0, as the rotation formulas count them.
double centuriesFromJ2000(const DayCounts& counts);
// The Julian day on the dynamical time scale, and the counts of one.
double julianDayTT(const DayCounts& counts);
DayCounts dayCountsOfJulianDayTT(double ttJulianDate);

}  // namespace jupiter::timekeeping
