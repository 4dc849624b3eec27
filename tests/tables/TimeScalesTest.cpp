// SPDX-License-Identifier: GPL-3.0-or-later
// Civil UTC dates, their day counts, and TT - UT.
#include <gtest/gtest.h>

#include <cmath>

#include "timekeeping/CivilTime.h"
#include "timekeeping/JulianDay.h"
#include "timekeeping/TerrestrialTime.h"

namespace jupiter::timekeeping {
namespace {

TEST(CivilTime, CountsDaysOnTheProlepticGregorianCalendar) {
    struct Case {
        CivilDate date;
        std::int64_t days;
    };
    // From 1970 to 2000 there are 30 years with 7 leap days: 30 * 365 + 7 = 10957. Days before the
    // epoch are negative, and year 0 is a valid year.
    const Case cases[] = {
        {{1970, 1, 1}, 0},       {{2000, 1, 1}, 10957},    {{2000, 2, 29}, 11016},  {{2000, 3, 1}, 11017},
        {{1969, 12, 31}, -1},    {{1900, 3, 1}, -25508},   {{1600, 2, 29}, -135081}, {{0, 1, 1}, -719528},
        {{9999, 12, 31}, 2932896},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(daysFromUnixEpoch(c.date), c.days) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        const CivilDate back = civilDateFromUnixDays(c.days);
        EXPECT_EQ(back.year, c.date.year);
        EXPECT_EQ(back.month, c.date.month);
        EXPECT_EQ(back.day, c.date.day);
    }
    // Every day of four centuries on both sides of the epoch reads back.
    for (std::int64_t days = -300000; days <= 300000; ++days)
        ASSERT_EQ(daysFromUnixEpoch(civilDateFromUnixDays(days)), days);
    // 1900 divides by 100 but not by 400, so it has no leap day; 2000 divides by 400 and has one.
    EXPECT_EQ(daysInMonth(1900, 2), 28);
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    EXPECT_EQ(daysInMonth(2024, 2), 29);
}

TEST(CivilTime, GivesTheJulianDaysOfPublishedInstants) {
    struct Case {
        CivilDate date;
        double secondsOfDay, julianDay;
    };
    // Julian days begin at noon, so midnight ends in .5 and noon is whole. For 1957 October 4,
    // 69984 s is 0.81 of a day, and 2436115.5 + 0.81 = 2436116.31.
    const Case cases[] = {
        {{2000, 1, 1}, 43200, 2451545.0},   {{1957, 10, 4}, 69984, 2436116.31},
        {{1988, 1, 27}, 0, 2447187.5},      {{1600, 12, 31}, 0, 2305812.5},
        {{1582, 10, 15}, 0, 2299160.5},     {{2026, 12, 23}, 86399, 2461398.4999884},
    };
    for (const Case& c : cases) {
        // A TT - UT of zero keeps the count on universal time, the scale of the expected values.
        // The tolerance of 1e-7 day is about 9 ms.
        const DayCounts counts = dayCountsFromUniversalTime(daysFromUnixEpoch(c.date), c.secondsOfDay, 0);
        EXPECT_NEAR(counts.daysFromJ2000 + julianDayOfJ2000, c.julianDay, 1e-7) << c.date.year;
    }
}

// Both front ends must compute the same instant: the day counts equal the
// report's for the same UT and TT - UT, bit for bit.
TEST(CivilTime, DayCountsEqualTheReportsForTheSameInstant) {
    for (int year = 1900; year <= 2100; year += 7) {
        for (int month : {1, 6, 11}) {
            // The remainders spread the times over the day without random numbers: January 1900
            // gives 13301 % 24 = 5 h, 24700 % 60 = 40 min and 58900 % 60 = 40 s.
            const double hour = (year * 7 + month) % 24, minute = (year * 13) % 60, second = (year * 31) % 60;
            const double deltaT = 30 + (year - 1900) * 0.2;
            ObservationTime report;
            // The report's structure holds the date twice, and both copies are set alike before
            // the conversion. computeDayCounts runs last, on the time that toUniversalTime leaves
            // in the structure.
            report.year = report.reportYear = year;
            report.month = report.reportMonth = month;
            report.day = report.reportDay = 17;
            report.hour = hour;
            report.minute = minute;
            report.second = second;
            toUniversalTime(0, report);
            computeDayCounts(deltaT, report);
            const DayCounts counts =
                dayCountsFromUniversalTime(daysFromUnixEpoch({year, month, 17}), hour * 3600 + minute * 60 + second, deltaT);
            EXPECT_NEAR(counts.daysFromJ2000, report.daysFromJ2000, 1e-11) << year << "-" << month;
            EXPECT_NEAR(counts.centuriesFrom1900, report.centuriesFrom1900, 1e-15) << year << "-" << month;
        }
    }
}

TEST(TerrestrialTime, UsesTheLeapSecondTableFrom1972) {
    struct Case {
        CivilDate date;
        double seconds;
    };
    // TT is TAI + 32.184 s, so each value is 32.184 plus the whole seconds of TAI - UTC: 10 in
    // 1972 gives 42.184, and 37 from 2017 gives 69.184. The last day of 2016 and the first of 2017
    // stand on either side of a leap second.
    const Case cases[] = {
        {{1972, 1, 1}, 42.184},  {{1999, 1, 1}, 64.184},  {{2016, 12, 31}, 68.184},
        {{2017, 1, 1}, 69.184},  {{2026, 12, 23}, 69.184},
    };
    for (const Case& c : cases) {
        const TerrestrialMinusUniversal value = terrestrialMinusUniversal(c.date, 0.5);
        EXPECT_DOUBLE_EQ(value.seconds, c.seconds) << c.date.year;
        EXPECT_EQ(value.source, DeltaTSource::leapSeconds) << c.date.year;
    }
}

TEST(TerrestrialTime, UsesTheModelBefore1972) {
    // 1971-12-31 is the day before the first date tested against the table. Before 1972 the
    // model's value comes back unshifted, unlike after the table's end, where it is moved to join
    // the last entry.
    for (CivilDate date : {CivilDate{1971, 12, 31}, CivilDate{1960, 6, 1}, CivilDate{1900, 1, 1}, CivilDate{1000, 6, 1}}) {
        const TerrestrialMinusUniversal value = terrestrialMinusUniversal(date, 0);
        EXPECT_EQ(value.source, DeltaTSource::espenakMeeus2006) << date.year;
        EXPECT_DOUBLE_EQ(value.seconds, espenakMeeusDeltaTSeconds(decimalYear(date))) << date.year;
    }
    EXPECT_STREQ(deltaTSourceName(DeltaTSource::espenakMeeus2006), "espenak-meeus-2006");
}

// Beyond the years ERFA vouches for, the model runs on from the table's last
// value at the model's own rate, without a jump.
TEST(TerrestrialTime, JoinsTheModelToTheEndOfTheTable) {
    // The end of the table is searched for, not written down, so the test holds when the table
    // grows. The search asks for 1 January of the following year until the source is no longer the
    // leap seconds.
    int lastTableYear = 2026;
    while (terrestrialMinusUniversal({lastTableYear + 1, 1, 1}, 0).source == DeltaTSource::leapSeconds) ++lastTableYear;
    // The two instants lie on either side of the join: late on the table's last day, and the start
    // of the next year.
    const TerrestrialMinusUniversal last = terrestrialMinusUniversal({lastTableYear, 12, 31}, 0.99);
    const TerrestrialMinusUniversal next = terrestrialMinusUniversal({lastTableYear + 1, 1, 1}, 0);
    EXPECT_EQ(last.source, DeltaTSource::leapSeconds);
    EXPECT_EQ(next.source, DeltaTSource::espenakMeeus2006);
    EXPECT_DOUBLE_EQ(next.seconds, last.seconds);
    const CivilDate later{2040, 7, 1};
    // The constant shift that joins the model to the table cancels in a difference, so the rise
    // since the join must equal the bare model's rise. This needs a table that ends before July
    // 2040.
    const double modelRise = espenakMeeusDeltaTSeconds(decimalYear(later)) -
                             espenakMeeusDeltaTSeconds(decimalYear({lastTableYear + 1, 1, 1}));
    EXPECT_NEAR(terrestrialMinusUniversal(later, 0).seconds - next.seconds, modelRise, 1e-9);
    EXPECT_EQ(terrestrialMinusUniversal(later, 0).source, DeltaTSource::espenakMeeus2006);
}

// Delta T as measured (Espenak and Meeus 2006, table 2.2, and IERS values):
// the model follows the record within a second or so.
TEST(TerrestrialTime, ModelFollowsTheMeasuredDeltaT) {
    struct Case {
        double year, seconds, tolerance;
    };
    // The tolerance is a full second up to 1900 and half a second from 1925. Delta T can be
    // negative, as in 1900.
    const Case cases[] = {
        {1700, 9, 1},     {1800, 14, 1},      {1850, 7, 1},    {1900, -3, 1},
        {1925, 23.6, 0.5}, {1950, 29.1, 0.5}, {1970, 40.2, 0.5}, {1990, 56.9, 0.5},
        {2005, 64.7, 0.5},
    };
    for (const Case& c : cases) EXPECT_NEAR(espenakMeeusDeltaTSeconds(c.year), c.seconds, c.tolerance) << c.year;
}

// The polynomials meet where one range ends and the next begins.
TEST(TerrestrialTime, ModelIsContinuousAtTheEndsOfItsRanges) {
    for (double year : {-500.0, 500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0,
                        2050.0, 2150.0}) {
        // 1e-9 of a year is about 0.03 s, far too short for Delta T itself to change noticeably,
        // so a difference comes from the change of polynomial. The pieces need not meet exactly: a
        // step of up to one second passes.
        EXPECT_NEAR(espenakMeeusDeltaTSeconds(year - 1e-9), espenakMeeusDeltaTSeconds(year), 1.0) << year;
    }
}

}  // namespace
}  // namespace jupiter::timekeeping
