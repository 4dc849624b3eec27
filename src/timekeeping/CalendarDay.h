// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Julian day of a calendar date by the integer day-count formula of
// T. C. Van Flandern and K. F. Pulkkinen, Astrophysical Journal Supplement
// 41, 391 (1979): Gregorian from the year 1582 on, Julian before it.
#include "timekeeping/DayCounts.h"

namespace jupiter::timekeeping {

inline constexpr double firstGregorianYear = 1582;

struct CalendarJulianDay {
    double gregorian = 0;  // 1 for the Gregorian calendar, 0 for the Julian
    JulianDaySplit split;
};

// `year` and `month` whole, `dayWithFraction` the day of the month with the
// time of day. The formula is linear in the day, so days past the end of a
// month fall into the next one.
CalendarJulianDay julianDayOfCalendarDate(double year, double month, double dayWithFraction);

}  // namespace jupiter::timekeeping
