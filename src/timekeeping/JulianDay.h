// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Local time to Universal Time, the Julian day and the day counts.
#include "timekeeping/ObservationTime.h"

namespace jupiter::timekeeping {

inline constexpr double julianDayOfJ2000 = 2451545;  // 2000 January 1.5
inline constexpr double daysPerJulianCentury = 36525;
inline constexpr double secondsPerDay = 86400;

// Adds the time zone (hours, west positive) to the local hour, rolls the day
// over once at 24 hours, floors the hour, day and year, and forms the Julian
// day. The calendar is Gregorian from the year 1582 on, Julian before it.
void toUniversalTime(double timeZone, ObservationTime& time);

// Days from J2000.0 with ET minus UT (seconds) added, and centuries from 1900.
void computeDayCounts(double etMinusUtApplied, ObservationTime& time);

}  // namespace jupiter::timekeeping
