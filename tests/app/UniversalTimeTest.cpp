// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UniversalTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace jupiter::app {
namespace {

// Runs calendar dates and clock times through toUniversalTime, and a Julian day through
// computeDayCounts, then checks the fields each leaves in the ObservationTime it was handed. The
// zone is added to the local hour, so a positive zone can push the time into the next day. The day
// count test sets its Julian day by hand and does not depend on the conversion.
struct JulianDayCase {
    double year, month, day, hour, minute, second, timeZone;
    double expectedJulianDay;
};

class JulianDay : public ::testing::TestWithParam<JulianDayCase> {};

TEST_P(JulianDay, ComesFromTheCalendarDateAndUniversalTime) {
    const JulianDayCase& c = GetParam();
    ObservationTime time;
    time.year = c.year;
    time.month = c.month;
    time.day = time.reportDay = c.day;
    time.hour = c.hour;
    time.minute = c.minute;
    time.second = c.second;
    toUniversalTime(c.timeZone, time);
    // The tolerance is about 0.09 second. The sum alone would accept a wrong split such as 2447188
    // - 0.5, so the checks below also require a whole day number and a fraction from 0 up to but
    // not including 1.
    EXPECT_NEAR(time.julianDayNumber + time.dayFraction, c.expectedJulianDay, 1e-6);
    EXPECT_EQ(time.julianDayNumber, std::floor(time.julianDayNumber));
    EXPECT_GE(time.dayFraction, 0);
    EXPECT_LT(time.dayFraction, 1);
}

INSTANTIATE_TEST_SUITE_P(Dates, JulianDay, ::testing::Values(
    JulianDayCase{2000, 1, 1, 12, 0, 0, 0, 2451545.0},
    JulianDayCase{1957, 10, 4, 19, 26, 24, 0, 2436116.31},
    JulianDayCase{1988, 1, 27, 0, 0, 0, 0, 2447187.5},
    JulianDayCase{1600, 12, 31, 0, 0, 0, 0, 2305812.5},
    JulianDayCase{-4712, 1, 1, 12, 0, 0, 0, 0.0},
    JulianDayCase{333, 1, 27, 12, 0, 0, 0, 1842713.0},          // Julian calendar
    JulianDayCase{837, 4, 10, 7, 12, 0, 0, 2026871.8},
    JulianDayCase{-1000, 7, 12, 12, 0, 0, 0, 1356001.0},
    JulianDayCase{1582, 10, 15, 0, 0, 0, 0, 2299160.5},
    JulianDayCase{1582, 10, 4, 0, 0, 0, 0, 2299149.5},          // counts as Gregorian: only the year decides
    JulianDayCase{1581, 10, 4, 0, 0, 0, 0, 2298794.5},
    JulianDayCase{1990, 12, 31, 20, 0, 0, 5, 2448257.5 + 1.0 / 24},  // rolls into 1991 January 1
    JulianDayCase{1990, 2, 28, 20, 30, 0, 5, 2447951.5625},
    JulianDayCase{1990, 6, 15, 0, 30, 0, -1, 2448057.5 - 1.0 / 48},  // negative hour: the day before
    JulianDayCase{1990, 6, 15, 10, 0, 0, 5.5, 2448058.125},          // the zone's half hour is dropped
    JulianDayCase{1990.7, 6, 15, 10, 0, 0, 5, 2448058.125}));

TEST(UniversalTime, RollsTheDayOverOnceAndFloors) {
    ObservationTime time;
    time.year = 1990.7;
    time.reportYear = 1990.7;
    time.month = 12;
    time.day = time.reportDay = 31;
    time.hour = 20.5;
    toUniversalTime(5, time);
    EXPECT_EQ(time.hour, 1);
    // 20.5 + 5 = 25.5 ends as hour 1 of the next day. The day becomes 32 rather than 1 January,
    // and the report's day moves with it.
    EXPECT_EQ(time.day, 32);
    EXPECT_EQ(time.reportDay, 32);
    EXPECT_EQ(time.year, 1990);
    EXPECT_EQ(time.reportYear, 1990.7);  // the report keeps the year as typed

    ObservationTime midnight;
    midnight.year = 1990;
    midnight.month = 6;
    midnight.day = midnight.reportDay = 15;
    midnight.hour = 19;
    toUniversalTime(5, midnight);  // exactly 24: hour 0 of the next day
    EXPECT_EQ(midnight.hour, 0);
    EXPECT_EQ(midnight.day, 16);
}

TEST(DayCounts, AddEtMinusUtAsConfigured) {
    ObservationTime time;
    time.julianDayNumber = 2451545;
    time.dayFraction = 0;
    computeDayCounts(57, time);
    // Julian day 2451545 is the J2000 epoch itself, so only the 57 seconds remain, as a fraction
    // of a day.
    EXPECT_DOUBLE_EQ(time.daysFromJ2000, 57.0 / 86400);
    // The same day lies exactly 36525 days after 2415020, the 1900 epoch, which gives the 1.
    EXPECT_DOUBLE_EQ(time.centuriesFrom1900, 57.0 / 86400 / 36525 + 1);
}

}  // namespace
}  // namespace jupiter::app
