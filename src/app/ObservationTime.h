// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The observation instant: the date and local time as entered, then as
// converted to Universal Time, and the day counts the ephemeris works from.
namespace jupiter::app {

struct ObservationTime {
    // As entered (local); after the conversion the hour is the UT hour and the
    // day may have rolled over.
    double year = 0, month = 0, day = 0;
    double hour = 0, minute = 0, second = 0;
    // The date the report shows.
    double reportYear = 0, reportMonth = 0, reportDay = 0;

    double dayWithFraction = 0;    // UT day of the month with the time of day, days
    double gregorian = 0;          // 1 for the Gregorian calendar, 0 for the Julian
    double julianDayNumber = 0;    // Julian day of the noon at or before the instant
    double dayFraction = 0;        // days since that noon, 0 to below 1
    double daysFromJ2000 = 0;      // days from JD 2451545.0, ET minus UT added
    double centuriesFrom1900 = 0;  // Julian centuries from 1900 January 0.5
};

}  // namespace jupiter::app
