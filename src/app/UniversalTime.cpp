// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UniversalTime.h"

#include <cmath>

#include "timekeeping/CalendarDay.h"
#include "timekeeping/DayCounts.h"
#include "timekeeping/TimeUnits.h"

namespace jupiter::app {

// Brings the entered local time to a UT day with fraction and a Julian day, then to the day
// counts. The record is changed in place, so toUniversalTime runs once for each entry, and before
// computeDayCounts, which reads the day number and fraction it leaves.
void toUniversalTime(double timeZone, ObservationTime& time) {
    time.hour = time.hour + timeZone;
    constexpr double hoursPerDay = timekeeping::hoursPerDay;
    if (time.hour >= hoursPerDay) {  // once only; a negative hour stays on the previous day
        time.hour = time.hour - hoursPerDay;
        time.reportDay = time.reportDay + 1;
        time.day = time.day + 1;
    }
    time.hour = std::floor(time.hour);
    time.reportDay = std::floor(time.reportDay);
    time.day = std::floor(time.day);
    time.year = std::floor(time.year);
    constexpr double minutesPerDay = timekeeping::minutesPerDay;
    // Day 10, 22:30 in zone 5 became hour 3 of day 11 above, and gives 11 + 0.125 + 0.0208 =
    // 11.1458. An hour of -1 takes 1/24 off the day, which puts the instant on the previous day
    // while time.day stays.
    time.dayWithFraction = time.hour / hoursPerDay + time.day + time.minute / minutesPerDay +
                           time.second / timekeeping::secondsPerDay;

    const timekeeping::CalendarJulianDay julianDay =
        timekeeping::julianDayOfCalendarDate(time.year, time.month, time.dayWithFraction);
    time.gregorian = julianDay.gregorian;
    time.julianDayNumber = julianDay.split.dayNumber;
    time.dayFraction = julianDay.split.fraction;
}

void computeDayCounts(double etMinusUtApplied, ObservationTime& time) {
    const timekeeping::DayCounts counts =
        timekeeping::dayCounts({time.julianDayNumber, time.dayFraction}, etMinusUtApplied);
    time.daysFromJ2000 = counts.daysFromJ2000;
    time.centuriesFrom1900 = counts.centuriesFrom1900;
}

}  // namespace jupiter::app
