// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/Clock.h"

#include <gtest/gtest.h>

namespace jupiter::console {
namespace {

// Formats fixed clock readings as date and time texts, so the results do not depend on the
// machine's clock.
struct ClockCase {
    ClockReading reading;
    const char* date;
    const char* time;
};

class ClockTexts : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTexts, RoundToTheNearestSecondWithTheCarry) {
    EXPECT_EQ(formatClockDate(GetParam().reading), GetParam().date);
    EXPECT_EQ(formatClockTime(GetParam().reading), GetParam().time);
}

// Half a second rounds up, and 12:59:59.5 carries through minute and hour to 13:00:00. The carry
// stops at the hour: 23:59:59.6 gives 24:00:00 under the old date.
INSTANTIATE_TEST_SUITE_P(Readings, ClockTexts, ::testing::Values(
    ClockCase{{2024, 1, 5, 9, 5, 7.2}, "01-05-2024", "09:05:07"},
    ClockCase{{1990, 9, 15, 20, 0, 0.5}, "09-15-1990", "20:00:01"},
    ClockCase{{1990, 9, 15, 12, 59, 59.5}, "09-15-1990", "13:00:00"},
    ClockCase{{1990, 12, 31, 23, 59, 59.6}, "12-31-1990", "24:00:00"}));

}  // namespace
}  // namespace jupiter::console
