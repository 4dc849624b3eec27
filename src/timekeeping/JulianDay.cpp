// SPDX-License-Identifier: GPL-3.0-or-later
#include "timekeeping/JulianDay.h"

#include <cmath>

namespace jupiter::timekeeping {
namespace {

constexpr double firstGregorianYear = 1582;

double sign(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

}  // namespace

void toUniversalTime(double timeZone, ObservationTime& time) {
    time.hour = time.hour + timeZone;
    if (time.hour >= 24) {  // once only; a negative hour stays on the previous day
        time.hour = time.hour - 24;
        time.reportDay = time.reportDay + 1;
        time.day = time.day + 1;
    }
    time.hour = std::floor(time.hour);
    time.reportDay = std::floor(time.reportDay);
    time.day = std::floor(time.day);
    time.year = std::floor(time.year);
    time.dayWithFraction = time.hour / 24 + time.day + time.minute / 1440 + time.second / secondsPerDay;

    // Calendar date to Julian day by the integer day-count formula of Van
    // Flandern and Pulkkinen (1979), which is linear in the day, so days past
    // the end of a month fall into the next one.
    const double y = time.year;
    const double m = time.month;
    time.gregorian = y < firstGregorianYear ? 0 : 1;
    const double wholeDay = std::floor(time.dayWithFraction);
    double fraction = time.dayWithFraction - wholeDay - 0.5;
    double j = -std::floor(7 * (std::floor((m + 9) / 12) + y) / 4);
    double centuryCorrection = 0;
    if (time.gregorian != 0) {
        double s = sign(m - 9);
        double a = std::fabs(m - 9);
        double c = std::floor(std::floor(a / 7) * s + y);
        centuryCorrection = -std::floor((std::floor(c / 100) * 3 + 3) / 4);
    }
    j = std::floor(275 * m / 9) + j + wholeDay + time.gregorian * centuryCorrection;
    j = j + 1721027 + 2 * time.gregorian + 367 * y;
    if (fraction < 0) {
        fraction = fraction + 1;
        j = j - 1;
    }
    time.julianDayNumber = j;
    time.dayFraction = fraction;
}

void computeDayCounts(double etMinusUtApplied, ObservationTime& time) {
    time.daysFromJ2000 = (time.julianDayNumber - julianDayOfJ2000) + time.dayFraction;
    time.daysFromJ2000 = etMinusUtApplied / secondsPerDay + time.daysFromJ2000;
    time.centuriesFrom1900 = time.daysFromJ2000 / daysPerJulianCentury + 1;
}

}  // namespace jupiter::timekeeping
