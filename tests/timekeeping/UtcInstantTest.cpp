// SPDX-License-Identifier: GPL-3.0-or-later
// ISO 8601 instants read and written.
#include "timekeeping/UtcInstant.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace jupiter::timekeeping {
namespace {

using ::testing::HasSubstr;

// Reads a text and writes it back in UTC, so one comparison covers the parser, the offset and the
// writer. The offset is subtracted: 02:00+04:30 on the 24th is 21:30Z on the 23rd. The expected
// texts also fix the written form: seconds appear even when the input had none, and a fraction is
// written as three digits, .25 as .250.
TEST(UtcInstant, ReadsIsoTimesWithAZone) {
    struct Case {
        const char* text;
        const char* utc;
    };
    const Case cases[] = {
        {"2026-12-23T21:30Z", "2026-12-23T21:30:00Z"},
        {"2026-12-23T21:30:15z", "2026-12-23T21:30:15Z"},
        {"2026-12-23 22:30:00+01:00", "2026-12-23T21:30:00Z"},
        {"2026-12-23T16:30-0500", "2026-12-23T21:30:00Z"},
        {"2026-12-24T02:00+04:30", "2026-12-23T21:30:00Z"},
        {"2026-12-24T03:30+06", "2026-12-23T21:30:00Z"},
        {"2027-01-01T00:30+01:00", "2026-12-31T23:30:00Z"},   // back over the year's end
        {"2024-02-29T23:59:59.25Z", "2024-02-29T23:59:59.250Z"},
        {"1900-01-01T00:00Z", "1900-01-01T00:00:00Z"},
        {"0000-01-01T00:00Z", "0000-01-01T00:00:00Z"},
        {"9999-12-31T23:59:59.999Z", "9999-12-31T23:59:59.999Z"},
        {"1969-12-31T23:59:59.999Z", "1969-12-31T23:59:59.999Z"},  // before the epoch
    };
    for (const Case& c : cases) EXPECT_EQ(formatInstant(parseInstant(c.text)), c.utc) << c.text;
}

TEST(UtcInstant, RefusesMalformedTimesAndTimesWithoutAZone) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The range of years holds for the UTC instant, not for the written year:
    // 0000-01-01T00:30+01:00 falls at 23:30 on the day before year 0 begins, and
    // 9999-12-31T23:30-01:00 at 00:30 in the year 10000.
    const Case cases[] = {
        {"2026-12-23T21:30", "has no zone"},
        {"2026-12-23T21:30:00", "has no zone"},
        {"2026-12-23", "a date alone"},
        {"2026-12-23T21Z", "ISO 8601"},
        {"2026-12-23T21:30Zjunk", "ISO 8601"},
        {"23.12.2026 21:30Z", "ISO 8601"},
        {"2026-02-29T00:00Z", "no such date"},
        {"2026-13-01T00:00Z", "no such date"},
        {"2026-12-23T24:00Z", "no such time"},
        {"2016-12-31T23:59:60Z", "leap seconds"},
        {"2026-12-23T21:30+24:00", "offset is out of range"},
        {"2026-12-23T21:30:00.1234Z", "milliseconds"},
        {"0000-01-01T00:30+01:00", "0000 to 9999"},
        {"9999-12-31T23:30-01:00", "0000 to 9999"},
        {"", "ISO 8601"},
    };
    for (const Case& c : cases) {
        try {
            parseInstant(c.text);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const InstantSyntaxError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.text;
            EXPECT_EQ(error.text(), c.text);
        }
    }
}

// Without a zone the written time is kept for the caller to place in one.
TEST(UtcInstant, ReadsAWrittenTimeWithOrWithoutItsZone) {
    const WrittenTime local = parseWrittenTime("2026-03-29T02:30");
    EXPECT_FALSE(local.zoneOffsetMinutes);
    // The written fields are taken as UTC, so the same reading comes back with a Z.
    EXPECT_EQ(formatInstant(UtcInstant{local.millisecondsAsIfUtc()}), "2026-03-29T02:30:00Z");
    const WrittenTime zoned = parseWrittenTime("2026-03-29T02:30:05.5-03:30");
    // The sign covers the minutes as well as the hours: -(3 * 60 + 30) = -210.
    EXPECT_EQ(zoned.zoneOffsetMinutes, -210);
    // The time of day stays as written, 9,005,500 ms, without the offset applied.
    EXPECT_EQ(zoned.millisecondsOfDay, (2 * 3600 + 30 * 60 + 5) * 1000 + 500);
}

// A date alone, for what names days; a caller that reads other forms tells
// a text in no form from a field out of range.
TEST(UtcInstant, ReadsADateAloneAndSaysWhatIsWrongWithOneThatIsNot) {
    const CivilDate date = parseWrittenDate("2024-02-29");
    EXPECT_EQ(date.year * 10000 + date.month * 100 + date.day, 20240229);
    using Fault = InstantSyntaxError::Fault;
    // Runs a reading and hands back the fault of its refusal. The ADD_FAILURE matters: without it
    // an accepted text would return Fault::value and pass the rows that expect that fault.
    const auto faultOf = [](auto&& reading) {
        try {
            reading();
        } catch (const InstantSyntaxError& error) {
            return error.fault();
        }
        ADD_FAILURE() << "accepted";
        return Fault::value;
    };
    EXPECT_EQ(faultOf([] { parseWrittenDate("2026-02-29"); }), Fault::value);
    // The fault depends on the reader: a date followed by a time has the wrong form for
    // parseWrittenDate, while a date without one is dateAlone to parseWrittenTime.
    EXPECT_EQ(faultOf([] { parseWrittenDate("2026-12-24T00:00"); }), Fault::form);
    EXPECT_EQ(faultOf([] { parseWrittenTime("2026-12-24"); }), Fault::dateAlone);
    EXPECT_EQ(faultOf([] { parseWrittenTime("24.12.2026 21:30"); }), Fault::form);
    EXPECT_EQ(faultOf([] { parseWrittenTime("2026-12-24T24:00"); }), Fault::value);
}

TEST(UtcInstant, SplitsIntoTheDayAndTheSecondsOfTheDay) {
    // The day is rounded down, not towards zero: truncation would put this instant on day 0 at
    // -0.001 s.
    const DayAndTime before = splitIntoDayAndTime(UtcInstant{-1});
    EXPECT_EQ(before.daysFromUnixEpoch, -1);
    EXPECT_DOUBLE_EQ(before.secondsOfDay, 86399.999);
    // A double can lie between two milliseconds, and the half millisecond must survive as 0.0005
    // s.
    const DayAndTime between = splitIntoDayAndTime(86'400'000.5);
    EXPECT_EQ(between.daysFromUnixEpoch, 1);
    EXPECT_DOUBLE_EQ(between.secondsOfDay, 0.0005);
}

// Whole milliseconds are split by integer division: the same day and the
// same seconds, bit for bit, as the instant taken as a double, on both sides
// of midnight from the year 0 to 9999 and beyond what a double holds exactly.
TEST(UtcInstant, SplitsWholeMillisecondsAsTheirDoubles) {
    const std::int64_t day = 86'400'000;
    std::vector<std::int64_t> instants;
    using Milliseconds = std::initializer_list<std::int64_t>;
    // Days -719528 and 2932896 are 0000-01-01 and 9999-12-31. The offsets fall on, just before and
    // just after midnight, where a wrong rounding would change the day.
    for (const std::int64_t midnight : Milliseconds{-719'528 * day, -day, 0, 20'454 * day, 2'932'896 * day})
        for (const std::int64_t offset : Milliseconds{-day / 2, -1'000, -1, 0, 1, 999, day / 2 + 7})
            instants.push_back(midnight + offset);
    // Above 2^53 doubles are 2 apart, so 2^53 + 3 becomes 2^53 + 4 in the cast below. Splitting
    // the unrounded integer would give seconds 0.001 away from the double's.
    for (const std::int64_t beyond : Milliseconds{(std::int64_t{1} << 53) + 3, -(std::int64_t{1} << 53) - 3})
        instants.push_back(beyond);
    for (const std::int64_t ms : instants) {
        const DayAndTime whole = splitIntoDayAndTime(UtcInstant{ms});
        const DayAndTime asDouble = splitIntoDayAndTime(static_cast<double>(ms));
        EXPECT_EQ(whole.daysFromUnixEpoch, asDouble.daysFromUnixEpoch) << ms;
        EXPECT_EQ(whole.secondsOfDay, asDouble.secondsOfDay) << ms;
    }
}

}  // namespace
}  // namespace jupiter::timekeeping
