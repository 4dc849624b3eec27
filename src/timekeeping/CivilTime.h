// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Civil dates on the proleptic Gregorian calendar (ISO 8601) and the day counts
// of a UTC instant, formed without any local time or time zone.
#include <cstdint>

namespace jupiter::timekeeping {

struct CivilDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the length of the month
};

// The two counts the ephemeris is computed from.
struct DayCounts {
    double daysFromJ2000 = 0;      // days from JD 2451545.0 on the dynamical time scale
    double centuriesFrom1900 = 0;  // Julian centuries from 1900 January 0.5
};

bool isGregorianLeapYear(int year);
int daysInMonth(int year, int month);

// Days from 1970-01-01 to the date, negative before it.
std::int64_t daysFromUnixEpoch(CivilDate date);
CivilDate civilDateFromUnixDays(std::int64_t daysFromUnixEpoch);

// Day counts for `secondsOfDay` (0 to below 86400) after 0h UT of the day
// `daysFromUnixEpoch`, with TT - UT in seconds added. The Julian day is split
// into the noon at or before the instant and the fraction since, and the
// epoch is taken from the whole part first, in the order the report's day
// counts are formed, so that both front ends compute the same instant.
DayCounts dayCountsFromUniversalTime(std::int64_t daysFromUnixEpoch, double secondsOfDay,
                                     double terrestrialMinusUniversalSeconds);

}  // namespace jupiter::timekeeping
