// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Instants in UTC, read from and written as ISO 8601 text. An instant counts
// milliseconds from 1970-01-01T00:00Z with days of 86400 s (leap seconds are
// not counted), on the proleptic Gregorian calendar.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "timekeeping/CivilTime.h"
#include "timekeeping/TimeUnits.h"

namespace jupiter::timekeeping {

struct UtcInstant {
    std::int64_t millisecondsFromUnixEpoch = 0;
    auto operator<=>(const UtcInstant&) const = default;
};

// The years an instant may fall in, in UTC.
inline constexpr int earliestYear = 0;
inline constexpr int latestYear = 9999;

// Whole milliseconds as whole days and the milliseconds since the last 0h,
// by integer division rounded towards minus infinity.
struct WholeDaysAndMilliseconds {
    std::int64_t days = 0;
    std::int64_t milliseconds = 0;  // 0 to below a day's 86 400 000
};
constexpr WholeDaysAndMilliseconds splitIntoWholeDays(std::int64_t milliseconds) {
    std::int64_t days = milliseconds / millisecondsPerDay, rest = milliseconds % millisecondsPerDay;
    if (rest < 0) {
        rest += millisecondsPerDay;
        --days;
    }
    return {days, rest};
}

// The UTC day (from 1970-01-01) and the seconds since its 0h.
struct DayAndTime {
    std::int64_t daysFromUnixEpoch = 0;
    double secondsOfDay = 0;  // 0 to below 86400
};
DayAndTime splitIntoDayAndTime(UtcInstant instant);
// The same for an instant between whole milliseconds, as a root finder meets them.
DayAndTime splitIntoDayAndTime(double millisecondsFromUnixEpoch);

// A text that is not an instant: the text and why, to be quoted by the caller.
class InstantSyntaxError : public std::runtime_error {
public:
    // What is wrong: the text is not in the form at all (the message names the
    // forms of an instant with a zone, which a caller reading other forms
    // replaces), a date stands without its time of day, or a field is out of range.
    enum class Fault { form, dateAlone, value };

    InstantSyntaxError(std::string_view text, const std::string& reason, Fault fault = Fault::value)
        : std::runtime_error(reason), text_(text), fault_(fault) {}
    const std::string& text() const { return text_; }
    Fault fault() const { return fault_; }

private:
    std::string text_;
    Fault fault_;
};

// A date and time as written: the civil date and time of day, and the zone's
// offset east of Greenwich when the text gives one.
struct WrittenTime {
    CivilDate date;
    std::int64_t millisecondsOfDay = 0;
    std::optional<int> zoneOffsetMinutes;
    // The instant the date and time would be in UTC.
    std::int64_t millisecondsAsIfUtc() const;
    // The instant they are, at the offset the text gives (which it must).
    std::int64_t millisecondsAtItsOffset() const;
};

// YYYY-MM-DDTHH:MM[:SS[.sss]], optionally followed by Z or an offset +HH:MM,
// -HH:MM, +HHMM or +HH ("T" may be "t" or a space, and "," the decimal point).
// Throws InstantSyntaxError for anything else, a date that does not exist or
// a time of day beyond 23:59:59.
WrittenTime parseWrittenTime(std::string_view text);

// YYYY-MM-DD alone, a date that exists. Throws InstantSyntaxError otherwise.
CivilDate parseWrittenDate(std::string_view text);

// Whether the instant falls in the years earliestYear to latestYear in UTC.
bool inWrittenYears(UtcInstant instant);

// The instant, refused (InstantSyntaxError naming `text`) outside the years
// 0000 to 9999 in UTC.
UtcInstant checkedInstant(std::string_view text, std::int64_t millisecondsFromUnixEpoch);

// A date and time with a zone: YYYY-MM-DDTHH:MM[:SS[.sss]] followed by Z or an
// offset +HH:MM, -HH:MM, +HHMM or +HH ("T" may be a space), in the years 0000
// to 9999 in UTC. Throws InstantSyntaxError when the text is not such a time
// or has no zone.
UtcInstant parseInstant(std::string_view text);

// `count` decimal digits, 1 to largestAppendedDigits, of a value from 0 that
// has no more, with leading zeros.
inline constexpr int largestAppendedDigits = 5;
void appendDigits(std::string& out, std::int64_t value, int count);

// YYYY-MM-DD, for a year from 0000 to 9999.
void appendDate(std::string& out, CivilDate date);

// YYYY-MM-DDTHH:MM:SSZ, with .sss when the milliseconds are not zero.
std::string formatInstant(UtcInstant instant);
void appendInstant(std::string& out, UtcInstant instant);

}  // namespace jupiter::timekeeping
