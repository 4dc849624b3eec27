// SPDX-License-Identifier: GPL-3.0-or-later
// Civil UTC dates, their Julian days and the day counts both front ends share.
#include <gtest/gtest.h>

#include <cmath>

#include "timekeeping/CalendarDay.h"
#include "timekeeping/CivilTime.h"
#include "timekeeping/DayCounts.h"

namespace jupiter::timekeeping {
namespace {

TEST(CivilTime, CountsDaysOnTheProlepticGregorianCalendar) {
    struct Case {
        CivilDate date;
        std::int64_t days;
    };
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
    EXPECT_EQ(daysInMonth(1900, 2), 28);
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    EXPECT_EQ(daysInMonth(2024, 2), 29);
}

DayAndTime at(CivilDate date, double secondsOfDay) { return {daysFromUnixEpoch(date), secondsOfDay}; }

TEST(DayCounts, GiveTheJulianDaysOfPublishedInstants) {
    struct Case {
        CivilDate date;
        double secondsOfDay, julianDay;
    };
    const Case cases[] = {
        {{2000, 1, 1}, 43200, 2451545.0},   {{1957, 10, 4}, 69984, 2436116.31},
        {{1988, 1, 27}, 0, 2447187.5},      {{1600, 12, 31}, 0, 2305812.5},
        {{1582, 10, 15}, 0, 2299160.5},     {{2026, 12, 23}, 86399, 2461398.4999884},
    };
    for (const Case& c : cases) {
        const JulianDaySplit split = julianDaySplit(at(c.date, c.secondsOfDay));
        EXPECT_EQ(split.dayNumber, std::floor(split.dayNumber)) << c.date.year;
        EXPECT_GE(split.fraction, 0);
        EXPECT_LT(split.fraction, 1);
        const DayCounts counts = dayCounts(split, 0);
        EXPECT_NEAR(julianDayTT(counts), c.julianDay, 1e-7) << c.date.year;
    }
    const DayCounts withDeltaT = dayCounts({2451545, 0}, 57);
    EXPECT_DOUBLE_EQ(withDeltaT.daysFromJ2000, 57.0 / 86400);
    EXPECT_DOUBLE_EQ(withDeltaT.centuriesFrom1900, 57.0 / 86400 / 36525 + 1);
    EXPECT_NEAR(centuriesFromJ2000(withDeltaT), 57.0 / 86400 / 36525, 1e-15);
}

// The interactive program forms its Julian day from the calendar by Van
// Flandern and Pulkkinen's formula, jupiter-tables from the day count of the
// UTC instant: both must give the same instant.
TEST(DayCounts, AreTheSameFromTheCalendarFormulaAndFromTheInstant) {
    for (int year = 1900; year <= 2100; year += 7) {
        for (int month : {1, 6, 11}) {
            const double secondsOfDay = ((year * 7 + month) % 24) * 3600 + ((year * 13) % 60) * 60 + (year * 31) % 60;
            const CalendarJulianDay calendar = julianDayOfCalendarDate(year, month, 17 + secondsOfDay / 86400);
            const JulianDaySplit instant = julianDaySplit(at({year, month, 17}, secondsOfDay));
            EXPECT_EQ(calendar.split.dayNumber, instant.dayNumber) << year << "-" << month;
            EXPECT_NEAR(calendar.split.fraction, instant.fraction, 1e-11) << year << "-" << month;
        }
    }
}

}  // namespace
}  // namespace jupiter::timekeeping
