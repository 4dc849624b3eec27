// SPDX-License-Identifier: GPL-3.0-or-later
#include "timekeeping/deltat/EspenakMeeus.h"

#include <array>
#include <cstddef>

#include "timekeeping/CivilTime.h"
#include "timekeeping/TimeUnits.h"

namespace jupiter::timekeeping::deltat {
namespace {

// One range of years and its polynomial c0 + c1 t + ... + c7 t^7 with
// t = (y - origin) / scale, as the canon tabulates them (section 2.6). The
// 1600-1900 rows give some coefficients as fractions, written so here.
struct Range {
    double fromYear, toYear;  // the polynomial holds for fromYear <= y < toYear
    double origin, scale;     // years, and 1 or 100 (centuries)
    std::array<double, 8> c;
};

// clang-format off
constexpr std::array<Range, 12> ranges{{
    // from   to    origin scale  c0        c1          c2           c3           c4             c5            c6             c7
    {-500,   500,      0,  100, {10583.6, -1014.41,    33.78311,   -5.952053,   -0.1798452,    0.022174192,  0.0090316521,  0}},
    { 500,  1600,   1000,  100, { 1574.2,  -556.01,    71.23472,    0.319781,   -0.8503463,   -0.005050998,  0.0083572073,  0}},
    {1600,  1700,   1600,    1, {  120,      -0.9808,  -0.01532,    1.0 / 7129,  0,            0,            0,             0}},
    {1700,  1800,   1700,    1, {    8.83,    0.1603,  -0.0059285,  0.00013336, -1.0 / 1174000, 0,           0,             0}},
    {1800,  1860,   1800,    1, {   13.72,   -0.332447, 0.0068612,  0.0041116,  -0.00037436,   0.0000121272, -0.0000001699, 0.000000000875}},
    {1860,  1900,   1860,    1, {    7.62,    0.5737,  -0.251754,   0.01680668, -0.0004473624, 1.0 / 233174, 0,             0}},
    {1900,  1920,   1900,    1, {   -2.79,    1.494119, -0.0598939, 0.0061966,  -0.000197,     0,            0,             0}},
    {1920,  1941,   1920,    1, {   21.20,    0.84493, -0.076100,   0.0020936,   0,            0,            0,             0}},
    {1941,  1961,   1950,    1, {   29.07,    0.407,   -1.0 / 233,  1.0 / 2547,  0,            0,            0,             0}},
    {1961,  1986,   1975,    1, {   45.45,    1.067,   -1.0 / 260, -1.0 / 718,   0,            0,            0,             0}},
    {1986,  2005,   2000,    1, {   63.86,    0.3345,  -0.060374,   0.0017275,   0.000651814,  0.00002373599, 0,            0}},
    {2005,  2050,   2000,    1, {   62.92,    0.32217,  0.005589,   0,           0,            0,            0,             0}},
}};
// clang-format on

// The 2050-2150 join: the parabola less 0.5628 s for each year before 2150.
constexpr double joinToParabolaFromYear = 2050, parabolaFromYear = 2150;
constexpr double joinSecondsPerYear = 0.5628;

double longTermParabolaSeconds(double year) {
    const double u = (year - 1820) / 100;
    return -20 + 32 * u * u;
}

// Horner's rule over the eight coefficients.
double evaluate(const Range& range, double year) {
    const double t = (year - range.origin) / range.scale;
    double sum = 0;
    for (std::size_t k = range.c.size(); k-- > 0;) sum = sum * t + range.c[k];
    return sum;
}

}  // namespace

double espenakMeeusDeltaTSeconds(double y) {
    for (const Range& range : ranges)
        if (y >= range.fromYear && y < range.toYear) return evaluate(range, y);
    if (y >= joinToParabolaFromYear && y < parabolaFromYear)
        return longTermParabolaSeconds(y) - joinSecondsPerYear * (parabolaFromYear - y);
    return longTermParabolaSeconds(y);  // before -500 and from 2150 on
}

double decimalYear(DayAndTime universalTime) {
    const CivilDate date = civilDateFromUnixDays(universalTime.daysFromUnixEpoch);
    const auto january1 = daysFromUnixEpoch({date.year, 1, 1});
    const double daysInYear = isGregorianLeapYear(date.year) ? 366 : 365;
    const double elapsed =
        static_cast<double>(universalTime.daysFromUnixEpoch - january1) + universalTime.secondsOfDay / secondsPerDay;
    return date.year + elapsed / daysInYear;
}

double decimalYear(UtcInstant instant) { return decimalYear(splitIntoDayAndTime(instant)); }

}  // namespace jupiter::timekeeping::deltat
