// SPDX-License-Identifier: GPL-3.0-or-later
// TT - UT: the leap-second table, the model of Delta T and their join.
#include "timekeeping/deltat/TerrestrialTime.h"

#include <gtest/gtest.h>

#include <cmath>

#include "timekeeping/CivilTime.h"
#include "timekeeping/TimeUnits.h"
#include "timekeeping/deltat/EspenakMeeus.h"

namespace jupiter::timekeeping::deltat {
namespace {

UtcInstant instantOf(CivilDate date, double dayFraction = 0) {
    return UtcInstant{daysFromUnixEpoch(date) * millisecondsPerDay +
                      static_cast<std::int64_t>(dayFraction * static_cast<double>(millisecondsPerDay))};
}

TEST(TerrestrialTime, UsesTheLeapSecondTableFrom1972) {
    struct Case {
        CivilDate date;
        double seconds;
    };
    const Case cases[] = {
        {{1972, 1, 1}, 42.184},  {{1999, 1, 1}, 64.184},  {{2016, 12, 31}, 68.184},
        {{2017, 1, 1}, 69.184},  {{2026, 12, 23}, 69.184},
    };
    for (const Case& c : cases) {
        const TerrestrialMinusUniversal value = terrestrialMinusUniversal(instantOf(c.date, 0.5));
        EXPECT_DOUBLE_EQ(value.seconds, c.seconds) << c.date.year;
        EXPECT_EQ(value.source, DeltaTSource::leapSeconds) << c.date.year;
    }
}

TEST(TerrestrialTime, UsesTheModelBefore1972) {
    for (CivilDate date : {CivilDate{1971, 12, 31}, CivilDate{1960, 6, 1}, CivilDate{1900, 1, 1}, CivilDate{1000, 6, 1}}) {
        const TerrestrialMinusUniversal value = terrestrialMinusUniversal(instantOf(date));
        EXPECT_EQ(value.source, DeltaTSource::espenakMeeus2006) << date.year;
        EXPECT_DOUBLE_EQ(value.seconds, espenakMeeusDeltaTSeconds(decimalYear(instantOf(date)))) << date.year;
    }
    EXPECT_STREQ(deltaTSourceName(DeltaTSource::espenakMeeus2006), "espenak-meeus-2006");
}

// Beyond the years ERFA vouches for, the model runs on from the table's last
// value at the model's own rate, without a jump.
TEST(TerrestrialTime, JoinsTheModelToTheEndOfTheTable) {
    int lastTableYear = 2026;
    while (terrestrialMinusUniversal(instantOf({lastTableYear + 1, 1, 1})).source == DeltaTSource::leapSeconds)
        ++lastTableYear;
    const UtcInstant firstOfModel = instantOf({lastTableYear + 1, 1, 1});
    const TerrestrialMinusUniversal last = terrestrialMinusUniversal(UtcInstant{firstOfModel.millisecondsFromUnixEpoch - 1});
    const TerrestrialMinusUniversal next = terrestrialMinusUniversal(firstOfModel);
    EXPECT_EQ(last.source, DeltaTSource::leapSeconds);
    EXPECT_EQ(next.source, DeltaTSource::espenakMeeus2006);
    EXPECT_NEAR(next.seconds, last.seconds, 1e-6);
    const UtcInstant later = instantOf({2040, 7, 1});
    const double modelRise = espenakMeeusDeltaTSeconds(decimalYear(later)) - espenakMeeusDeltaTSeconds(lastTableYear + 1);
    EXPECT_NEAR(terrestrialMinusUniversal(later).seconds - next.seconds, modelRise, 1e-9);
}

// One year in the middle of each range of the canon's polynomials (section
// 2.6), worked by hand from the printed coefficients: a wrong coefficient
// moves its row by far more than the bound.
TEST(EspenakMeeus, GivesThePublishedPolynomialsAtTheMiddleOfEachRange) {
    struct Case {
        double year, seconds;
        const char* working;
    };
    const Case cases[] = {
        {-750, 21115.68, "-20 + 32 (-25.7)^2"},
        {0, 10583.6, "u = 0: c0"},
        {1050, 1313.9904787189, "u = 0.5: 1574.2 - 278.005 + 17.80868 + 0.03997 - 0.05315 - 0.00016 + 0.00013"},
        {1650, 50.1940159910, "t = 50: 120 - 49.04 - 38.3 + 125000/7129"},
        {1750, 13.3700702726, "t = 50: 8.83 + 8.015 - 14.82125 + 16.67 - 6250000/1174000"},
        {1830, 7.67338, "t = 30: 13.72 - 9.97341 + 6.17508 + 111.0132 - 303.2316 + 294.69096 - 124.0671 + 19.13625"},
        {1880, -5.0084869885, "t = 20: 7.62 + 11.474 - 100.7016 + 134.45344 - 71.577984 + 3200000/233174"},
        {1910, 10.3884, "t = 10: -2.79 + 14.94119 - 5.98939 + 6.1966 - 1.97"},
        {1930.5, 24.1053437, "t = 10.5: 21.20 + 8.871765 - 8.390025 + 2.4236031"},
        {1951, 29.4731007733, "t = 1: 29.07 + 0.407 - 1/233 + 1/2547"},
        {1973.5, 43.8455467109, "t = -1.5: 45.45 - 1.6005 - 2.25/260 + 3.375/718"},
        {1995.5, 61.1982429636, "t = -4.5: 63.86 - 1.50525 - 1.2225735 - 0.15741956 + 0.26726 - 0.04379"},
        {2027.5, 76.00635625, "t = 27.5: 62.92 + 8.859675 + 4.22668125"},
        {2100, 202.74, "-20 + 32 (2.8)^2 - 0.5628 x 50"},
        {2575, 1804.08, "-20 + 32 (7.55)^2"},
    };
    for (const Case& c : cases) EXPECT_NEAR(espenakMeeusDeltaTSeconds(c.year), c.seconds, 1e-6) << c.year << ": " << c.working;
}

// Delta T as measured (Espenak and Meeus 2006, table 2.2, and IERS values):
// the model follows the record within a second or so.
TEST(EspenakMeeus, FollowsTheMeasuredDeltaT) {
    struct Case {
        double year, seconds, tolerance;
    };
    const Case cases[] = {
        {1700, 9, 1},     {1800, 14, 1},      {1850, 7, 1},    {1900, -3, 1},
        {1925, 23.6, 0.5}, {1950, 29.1, 0.5}, {1970, 40.2, 0.5}, {1990, 56.9, 0.5},
        {2005, 64.7, 0.5},
    };
    for (const Case& c : cases) EXPECT_NEAR(espenakMeeusDeltaTSeconds(c.year), c.seconds, c.tolerance) << c.year;
}

// The year's fraction comes from the instant itself, so TT - UT has no step
// at the start of a month (a fraction from the month alone gave steps of up
// to 4.4 s in 9999). The only steps left are the model's own joins between
// its ranges, each on a January 1, and the leap seconds of the table.
TEST(TerrestrialTime, HasNoStepAtTheStartOfAnyMonth) {
    struct Join {
        int year;
        double largestStepSeconds;  // the canon's polynomials do not quite meet there
    };
    const Join joins[] = {{500, 0.09}, {1600, 0.26}, {1700, 0.17}, {1800, 0.04}, {1860, 0.06}, {1900, 0.09},
                          {1920, 0.02}, {1961, 0.03}};
    const UtcInstant tableStart = instantOf({1972, 1, 1});
    int lastTableYear = 2026;
    while (terrestrialMinusUniversal(instantOf({lastTableYear + 1, 1, 1})).source == DeltaTSource::leapSeconds)
        ++lastTableYear;
    for (int year = 0; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const UtcInstant start = instantOf({year, month, 1});
            if (start >= tableStart && year <= lastTableYear) continue;  // whole leap seconds
            if (start.millisecondsFromUnixEpoch == tableStart.millisecondsFromUnixEpoch) continue;
            const double before = terrestrialMinusUniversal(UtcInstant{start.millisecondsFromUnixEpoch - 1}).seconds;
            const double step = std::fabs(terrestrialMinusUniversal(start).seconds - before);
            double allowed = 0.01;
            for (const Join& join : joins)
                if (month == 1 && year == join.year) allowed = join.largestStepSeconds;
            ASSERT_LT(step, allowed) << year << "-" << month;
        }
    }
}

TEST(EspenakMeeus, CountsTheYearsFractionFromTheInstant) {
    EXPECT_DOUBLE_EQ(decimalYear(instantOf({2026, 1, 1})), 2026.0);
    EXPECT_DOUBLE_EQ(decimalYear(instantOf({2026, 7, 2}, 0.5)), 2026 + 182.5 / 365);
    EXPECT_DOUBLE_EQ(decimalYear(instantOf({2024, 12, 31}, 0.5)), 2024 + 365.5 / 366);  // a leap year
    EXPECT_DOUBLE_EQ(decimalYear(instantOf({0, 3, 1})), 0 + 60.0 / 366);
}

}  // namespace
}  // namespace jupiter::timekeeping::deltat
