// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Instants in UTC, read from and written as ISO 8601 text, and durations such
// as "10m". An instant counts milliseconds from 1970-01-01T00:00Z with days of
// 86400 s (leap seconds are not counted), on the proleptic Gregorian calendar.
#include <cstdint>
#include <string>
#include <string_view>

namespace jupiter::tables {

struct UtcInstant {
    std::int64_t millisecondsFromUnixEpoch = 0;
    auto operator<=>(const UtcInstant&) const = default;
};

inline constexpr std::int64_t millisecondsPerSecond = 1000;
inline constexpr std::int64_t millisecondsPerDay = 86400 * millisecondsPerSecond;

// The UTC day (from 1970-01-01) and the seconds since its 0h.
struct DayAndTime {
    std::int64_t daysFromUnixEpoch = 0;
    double secondsOfDay = 0;  // 0 to below 86400
};
DayAndTime splitIntoDayAndTime(double millisecondsFromUnixEpoch);

// "now", or a date and time with a zone: YYYY-MM-DDTHH:MM[:SS[.sss]] followed
// by Z or an offset +HH:MM, -HH:MM, +HHMM or +HH ("T" may be a space). Years
// 0000 to 9999. Throws UsageError naming `optionName` when the text is not
// such a time or has no zone.
UtcInstant parseInstant(std::string_view text, UtcInstant now, std::string_view optionName);

// YYYY-MM-DDTHH:MM:SSZ, with .sss when the milliseconds are not zero.
std::string formatInstant(UtcInstant instant);
void appendInstant(std::string& out, UtcInstant instant);

// A positive duration: a number and one of s, m, h, d ("90s", "10m", "1.5h").
// Throws UsageError otherwise.
std::int64_t parseDurationMilliseconds(std::string_view text, std::string_view optionName);

}  // namespace jupiter::tables
