// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Civil dates on the proleptic Gregorian calendar (ISO 8601).
#include <cstdint>

namespace jupiter::timekeeping {

struct CivilDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the length of the month
};

bool isGregorianLeapYear(int year);
int daysInMonth(int year, int month);

// Days from 1970-01-01 to the date, negative before it.
std::int64_t daysFromUnixEpoch(CivilDate date);
CivilDate civilDateFromUnixDays(std::int64_t daysFromUnixEpoch);

}  // namespace jupiter::timekeeping
