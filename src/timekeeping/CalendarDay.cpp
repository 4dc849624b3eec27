// SPDX-License-Identifier: GPL-3.0-or-later
#include "timekeeping/CalendarDay.h"

#include <cmath>

namespace jupiter::timekeeping {
namespace {

// Computes a Julian day from a calendar date with floored divisions, adding a century correction
// for Gregorian years only, and splits the result at noon.
double sign(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

}  // namespace

CalendarJulianDay julianDayOfCalendarDate(double y, double m, double dayWithFraction) {
    CalendarJulianDay result;
    result.gregorian = y < firstGregorianYear ? 0 : 1;
    const double wholeDay = std::floor(dayWithFraction);
    double fraction = dayWithFraction - wholeDay - 0.5;
    double j = -std::floor(7 * (std::floor((m + 9) / 12) + y) / 4);
    double centuryCorrection = 0;
    if (result.gregorian != 0) {
        double s = sign(m - 9);
        double a = std::fabs(m - 9);
        double c = std::floor(std::floor(a / 7) * s + y);
        centuryCorrection = -std::floor((std::floor(c / 100) * 3 + 3) / 4);
    }
    j = std::floor(275 * m / 9) + j + wholeDay + result.gregorian * centuryCorrection;
    j = j + 1721027 + 2 * result.gregorian + 367 * y;
    // Julian days begin at noon, so a morning belongs to the day before: day 1.25 gives -0.25,
    // which becomes 0.75 with the number lowered by one.
    if (fraction < 0) {
        fraction = fraction + 1;
        j = j - 1;
    }
    result.split = {j, fraction};
    return result;
}

}  // namespace jupiter::timekeeping
