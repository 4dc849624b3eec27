// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A date and a time of day as a clock on the wall shows them, with no zone:
// the fields of ISO 8601's "local time", on the proleptic Gregorian calendar,
// read from and written as text.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "timekeeping/TimeUnits.h"
#include "timekeeping/UtcInstant.h"

namespace jupiter::timekeeping::zones {

struct LocalDateTime {
    int year = 1970;  // 0 to 9999 as read
    int month = 1;    // 1 to 12
    int day = 1;      // 1 to the length of the month
    int hour = 0;     // 0 to 23
    int minute = 0;
    int second = 0;       // 0 to 59: a clock that shows leap seconds is not modelled
    int millisecond = 0;  // 0 to 999
    auto operator<=>(const LocalDateTime&) const = default;
};

// YYYY-MM-DDTHH:MM[:SS[.sss]], with "t" or a space for "T" and "," for ".",
// one to three decimals of the second; nothing may follow. Read by the
// program's one reader of written times (timekeeping::parseWrittenTime), which
// also reads the same forms with an offset; here an offset is refused. Throws
// ZoneError with the reason when the text is not such a time or names no such
// day or time of day.
LocalDateTime parseLocalDateTime(std::string_view text);

// The fields of a written time, whose offset, if it has one, is left aside.
LocalDateTime localDateTime(const timekeeping::WrittenTime& written);

// YYYY-MM-DDTHH:MM:SS, and .sss when the milliseconds are not zero. A year
// outside 0000 to 9999, which only a zone's offset at the ends of that range
// gives, is written in ISO 8601's expanded form, with a sign and five digits.
void appendLocalDateTime(std::string& out, const LocalDateTime& time);

// The same reading as a count: milliseconds from 1970-01-01T00:00 on the same
// clock, with days of 86400 s.
std::int64_t wallClockMilliseconds(const LocalDateTime& time);
LocalDateTime localDateTimeFromWallClock(std::int64_t wallClockMilliseconds);

}  // namespace jupiter::timekeeping::zones
