// SPDX-License-Identifier: GPL-3.0-or-later
#include "timekeeping/CivilTime.h"


namespace jupiter::timekeeping {
namespace {

// Days in a 400-year Gregorian cycle, and the shift that starts the cycle's
// year on March 1, so that a leap day falls at the end of a year.
constexpr std::int64_t daysPerEra = 146097;
constexpr std::int64_t daysFromEraStartToUnixEpoch = 719468;  // 0000-03-01 to 1970-01-01

}  // namespace

bool isGregorianLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isGregorianLeapYear(year)) return 29;
    return lengths[month - 1];
}

// The day count of H. Hinnant, "chrono-Compatible Low-Level Date Algorithms"
// (days_from_civil and civil_from_days): years begin on March 1 within
// 400-year eras of 146097 days.
std::int64_t daysFromUnixEpoch(CivilDate date) {
    const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * daysPerEra + dayOfEra - daysFromEraStartToUnixEpoch;
}

CivilDate civilDateFromUnixDays(std::int64_t days) {
    const std::int64_t z = days + daysFromEraStartToUnixEpoch;
    const std::int64_t era = (z >= 0 ? z : z - (daysPerEra - 1)) / daysPerEra;
    const std::int64_t dayOfEra = z - era * daysPerEra;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    CivilDate date;
    date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

}  // namespace jupiter::timekeeping
