// SPDX-License-Identifier: GPL-3.0-or-later
#include "timekeeping/TerrestrialTime.h"

#include <erfa.h>

#include <cstddef>

namespace jupiter::timekeeping {
namespace {

constexpr int monthsPerYear = 12;

// A polynomial sum c0 + c1 t + c2 t^2 + ... by Horner's rule.
template <std::size_t N>
double polynomial(const double (&coefficients)[N], double t) {
    double sum = 0;
    for (std::size_t k = N; k-- > 0;) sum = sum * t + coefficients[k];
    return sum;
}

// The long-term parabola of Morrison and Stephenson (2004) that Espenak and
// Meeus use outside the historical record, u in centuries from 1820.
double longTermParabolaSeconds(double year) {
    const double u = (year - 1820) / 100;
    return -20 + 32 * u * u;
}

// The first year for which ERFA no longer vouches for its leap-second table
// (five years after the library's release). A constant of the library,
// found once.
int firstUnvouchedYear() {
    static const int year = [] {
        int candidate = firstLeapSecondYear;
        double atomicMinusUtcSeconds = 0;
        while (eraDat(candidate, 1, 1, 0, &atomicMinusUtcSeconds) == 0) ++candidate;
        return candidate;
    }();
    return year;
}

// Beyond the table the model's polynomial is shifted to meet the table's last
// value, so that TT - UT runs on without a jump (the 2005-2050 polynomial lies
// about 6.5 s above the measured value in 2026).
double modelJoinedToTheTableSeconds(CivilDate date) {
    static const double shiftSeconds = [] {
        const int year = firstUnvouchedYear();
        double atomicMinusUtcSeconds = 0;
        eraDat(year - 1, 12, 31, 0, &atomicMinusUtcSeconds);
        return terrestrialMinusAtomicSeconds + atomicMinusUtcSeconds -
               espenakMeeusDeltaTSeconds(decimalYear(CivilDate{year, 1, 1}));
    }();
    return espenakMeeusDeltaTSeconds(decimalYear(date)) + shiftSeconds;
}

}  // namespace

double decimalYear(CivilDate date) { return date.year + (date.month - 0.5) / monthsPerYear; }

double espenakMeeusDeltaTSeconds(double y) {
    if (y < -500) return longTermParabolaSeconds(y);
    if (y < 500) {
        constexpr double c[] = {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521};
        return polynomial(c, y / 100);
    }
    if (y < 1600) {
        constexpr double c[] = {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073};
        return polynomial(c, (y - 1000) / 100);
    }
    if (y < 1700) {
        constexpr double c[] = {120, -0.9808, -0.01532, 1.0 / 7129};
        return polynomial(c, y - 1600);
    }
    if (y < 1800) {
        constexpr double c[] = {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000};
        return polynomial(c, y - 1700);
    }
    if (y < 1860) {
        constexpr double c[] = {13.72,      -0.332447,    0.0068612,     0.0041116,
                                -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875};
        return polynomial(c, y - 1800);
    }
    if (y < 1900) {
        constexpr double c[] = {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174};
        return polynomial(c, y - 1860);
    }
    if (y < 1920) {
        constexpr double c[] = {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197};
        return polynomial(c, y - 1900);
    }
    if (y < 1941) {
        constexpr double c[] = {21.20, 0.84493, -0.076100, 0.0020936};
        return polynomial(c, y - 1920);
    }
    if (y < 1961) {
        constexpr double c[] = {29.07, 0.407, -1.0 / 233, 1.0 / 2547};
        return polynomial(c, y - 1950);
    }
    if (y < 1986) {
        constexpr double c[] = {45.45, 1.067, -1.0 / 260, -1.0 / 718};
        return polynomial(c, y - 1975);
    }
    if (y < 2005) {
        constexpr double c[] = {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599};
        return polynomial(c, y - 2000);
    }
    if (y < 2050) {
        constexpr double c[] = {62.92, 0.32217, 0.005589};
        return polynomial(c, y - 2000);
    }
    if (y < 2150) return longTermParabolaSeconds(y) - 0.5628 * (2150 - y);
    return longTermParabolaSeconds(y);
}

TerrestrialMinusUniversal terrestrialMinusUniversal(CivilDate date, double dayFraction) {
    if (date.year < firstLeapSecondYear)
        return {espenakMeeusDeltaTSeconds(decimalYear(date)), DeltaTSource::espenakMeeus2006};
    if (date.year >= firstUnvouchedYear()) return {modelJoinedToTheTableSeconds(date), DeltaTSource::espenakMeeus2006};
    double atomicMinusUtcSeconds = 0;
    eraDat(date.year, date.month, date.day, dayFraction, &atomicMinusUtcSeconds);
    return {terrestrialMinusAtomicSeconds + atomicMinusUtcSeconds, DeltaTSource::leapSeconds};
}

const char* deltaTSourceName(DeltaTSource source) {
    switch (source) {
        case DeltaTSource::leapSeconds: return "leap-seconds";
        case DeltaTSource::espenakMeeus2006: return "espenak-meeus-2006";
        case DeltaTSource::given: return "given";
    }
    return "unknown";
}

}  // namespace jupiter::timekeeping
