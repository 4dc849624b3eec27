// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/UtcInstant.h"

#include <charconv>
#include <cmath>

#include "tables/UsageError.h"
#include "timekeeping/CivilTime.h"

namespace jupiter::tables {
namespace {

// Turns command-line text into UTC instants and durations in whole milliseconds, and writes
// instants back as text. The readers share a cursor: `readDigits` and `readChar` move `position`
// only when they succeed, so a parser goes from left to right and can try alternatives at the same
// place. For an instant the syntax is settled first, then the ranges of date and time, and last
// the zone is subtracted and the year checked in UTC. Text that is refused leaves through
// `refuse`, which throws UsageError naming the option and quoting the text.
constexpr std::int64_t secondsPerMinute = 60;
constexpr std::int64_t minutesPerHour = 60;
constexpr std::int64_t millisecondsPerMinute = secondsPerMinute * millisecondsPerSecond;
constexpr std::int64_t millisecondsPerHour = minutesPerHour * millisecondsPerMinute;
constexpr int largestYear = 9999;
constexpr std::size_t largestFractionDigits = 3;

const char* const acceptedForms =
    "expected an ISO 8601 time with a zone, such as 2026-12-23T21:30Z, 2026-12-23T22:30:00+01:00, or now";

// Reads exactly `count` decimal digits at `position`, advancing it.
bool readDigits(std::string_view text, std::size_t& position, std::size_t count, int& value) {
    if (position + count > text.size()) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[position + i];
        // A failure leaves `position` where it was but `value` partly built: "12x4" read as four
        // digits leaves 12. Use `value` only after a true result.
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    position += count;
    return true;
}

// At the end of the text this returns false, so callers can test for an optional character without
// a length check.
bool readChar(std::string_view text, std::size_t& position, char expected) {
    if (position >= text.size() || text[position] != expected) return false;
    ++position;
    return true;
}

[[noreturn]] void refuse(std::string_view optionName, std::string_view text, const std::string& why) {
    throw UsageError(std::string(optionName) + ": '" + std::string(text) + "': " + why);
}

// The zone that follows the time of day: offset east of Greenwich in minutes.
int readZoneMinutes(std::string_view text, std::size_t& position, std::string_view optionName) {
    if (position == text.size())
        refuse(optionName, text, "the time has no zone; add Z for UTC or an offset such as +01:00");
    if (text[position] == 'Z' || text[position] == 'z') {
        ++position;
        return 0;
    }
    const char sign = text[position];
    if (sign != '+' && sign != '-') refuse(optionName, text, acceptedForms);
    ++position;
    int hours = 0, minutes = 0;
    if (!readDigits(text, position, 2, hours)) refuse(optionName, text, acceptedForms);
    // Minutes may be absent, and the colon before them is optional, so its result is ignored:
    // "+0130" and "+01:30" both give 90, "+01" gives 60. A colon with no digits after it is
    // refused.
    if (position < text.size()) {
        readChar(text, position, ':');
        if (!readDigits(text, position, 2, minutes)) refuse(optionName, text, acceptedForms);
    }
    if (hours > 23 || minutes > 59) refuse(optionName, text, "the zone offset is out of range");
    const int offset = hours * static_cast<int>(minutesPerHour) + minutes;
    return sign == '-' ? -offset : offset;
}

}  // namespace

// Rounding down, not towards zero, keeps the seconds from going negative before 1970: -1 ms gives
// day -1 and 86399.999 s.
DayAndTime splitIntoDayAndTime(double milliseconds) {
    const double dayLength = static_cast<double>(millisecondsPerDay);
    const double days = std::floor(milliseconds / dayLength);
    DayAndTime split;
    split.daysFromUnixEpoch = static_cast<std::int64_t>(days);
    split.secondsOfDay = (milliseconds - days * dayLength) / static_cast<double>(millisecondsPerSecond);
    return split;
}

UtcInstant parseInstant(std::string_view text, UtcInstant now, std::string_view optionName) {
    if (text == "now") return now;
    std::size_t position = 0;
    timekeeping::CivilDate date;
    int hour = 0, minute = 0, second = 0, milliseconds = 0;
    if (!readDigits(text, position, 4, date.year) || !readChar(text, position, '-') ||
        !readDigits(text, position, 2, date.month) || !readChar(text, position, '-') ||
        !readDigits(text, position, 2, date.day))
        refuse(optionName, text, acceptedForms);
    // Tested before the separator, so that a bare date gets its own message and not the general
    // one.
    if (position == text.size()) refuse(optionName, text, "a date alone is not an instant; add a time and a zone");
    if (!readChar(text, position, 'T') && !readChar(text, position, 't') && !readChar(text, position, ' '))
        refuse(optionName, text, acceptedForms);
    if (!readDigits(text, position, 2, hour) || !readChar(text, position, ':') ||
        !readDigits(text, position, 2, minute))
        refuse(optionName, text, acceptedForms);
    if (readChar(text, position, ':')) {
        if (!readDigits(text, position, 2, second)) refuse(optionName, text, acceptedForms);
        if (readChar(text, position, '.') || readChar(text, position, ',')) {
            std::size_t digits = 0;
            while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
                if (++digits > largestFractionDigits) refuse(optionName, text, "at most milliseconds are accepted");
                milliseconds = milliseconds * 10 + (text[position++] - '0');
            }
            if (digits == 0) refuse(optionName, text, acceptedForms);
            // Scales a short fraction up to milliseconds: ".5" is read as 5 with one digit, then
            // multiplied by 10 twice to give 500.
            for (; digits < largestFractionDigits; ++digits) milliseconds *= 10;
        }
    }
    const int zoneMinutes = readZoneMinutes(text, position, optionName);
    if (position != text.size()) refuse(optionName, text, acceptedForms);

    // The month must be tested before `daysInMonth` is called, because that function uses it as an
    // array index without a check of its own.
    if (date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > timekeeping::daysInMonth(date.year, date.month))
        refuse(optionName, text, "no such date");
    if (hour > 23 || minute > 59 || second > 59) refuse(optionName, text, "no such time of day (leap seconds are not accepted)");

    const std::int64_t local = timekeeping::daysFromUnixEpoch(date) * millisecondsPerDay + hour * millisecondsPerHour +
                               minute * millisecondsPerMinute + second * millisecondsPerSecond + milliseconds;
    // An offset east of Greenwich is ahead of UTC, hence the subtraction: 22:30+01:00 becomes
    // 21:30Z.
    const UtcInstant instant{local - zoneMinutes * millisecondsPerMinute};
    const int utcYear = timekeeping::civilDateFromUnixDays(splitIntoDayAndTime(static_cast<double>(
                                                               instant.millisecondsFromUnixEpoch)).daysFromUnixEpoch)
                            .year;
    // Four digits bound the year as written, but the zone can carry it over the edge:
    // 9999-12-31T23:30-01:00 is already in the year 10000 in UTC.
    if (utcYear < 0 || utcYear > largestYear) refuse(optionName, text, "the year in UTC must be 0000 to 9999");
    return instant;
}

std::string formatInstant(UtcInstant instant) {
    std::string text;
    appendInstant(text, instant);
    return text;
}

void appendInstant(std::string& out, UtcInstant instant) {
    const std::int64_t ms = instant.millisecondsFromUnixEpoch;
    std::int64_t days = ms / millisecondsPerDay;
    std::int64_t rest = ms % millisecondsPerDay;
    // Integer division rounds towards zero, so an instant before 1970 can leave a negative rest.
    // Borrowing a day mends that: -1 ms becomes day -1 with 86399999 ms, written
    // 1969-12-31T23:59:59.999Z.
    if (rest < 0) {
        rest += millisecondsPerDay;
        --days;
    }
    const timekeeping::CivilDate date = timekeeping::civilDateFromUnixDays(days);
    // Fills the field from its last digit backwards, with leading zeros. The value must not be
    // negative, digits beyond `count` are dropped, and `count` may be at most 4, the size of the
    // buffer.
    const auto digits = [&out](std::int64_t value, int count) {
        char field[4];
        for (int i = count - 1; i >= 0; --i, value /= 10) field[i] = static_cast<char>('0' + value % 10);
        out.append(field, static_cast<std::size_t>(count));
    };
    digits(date.year, 4);
    out += '-';
    digits(date.month, 2);
    out += '-';
    digits(date.day, 2);
    out += 'T';
    digits(rest / millisecondsPerHour, 2);
    out += ':';
    digits(rest / millisecondsPerMinute % minutesPerHour, 2);
    out += ':';
    digits(rest / millisecondsPerSecond % secondsPerMinute, 2);
    if (const std::int64_t milliseconds = rest % millisecondsPerSecond; milliseconds != 0) {
        out += '.';
        digits(milliseconds, 3);
    }
    out += 'Z';
}

std::int64_t parseDurationMilliseconds(std::string_view text, std::string_view optionName) {
    const std::string expected = "expected a positive number and a unit s, m, h or d, such as 10m";
    if (text.empty()) refuse(optionName, text, expected);
    std::int64_t unit = 0;
    switch (text.back()) {
        case 's': unit = millisecondsPerSecond; break;
        case 'm': unit = millisecondsPerMinute; break;
        case 'h': unit = millisecondsPerHour; break;
        case 'd': unit = millisecondsPerDay; break;
        default: refuse(optionName, text, expected);
    }
    const std::string_view number = text.substr(0, text.size() - 1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The end pointer must reach the end of the number, or "10xm" would pass as 10. `from_chars`
    // also reads "inf" and "nan", which the finite test turns away.
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        refuse(optionName, text, expected);
    // Rounded before the test below, so a tiny step such as 0.0004s becomes 0 and is refused,
    // while 1.5h gives 5400000.
    const double milliseconds = std::round(value * static_cast<double>(unit));
    if (!(milliseconds >= 1)) refuse(optionName, text, "the step must be positive (at least 1 ms)");
    // Ten million days, or 8.64e14 ms, is far inside the 64-bit range, so the conversion below
    // cannot overflow.
    if (milliseconds > static_cast<double>(millisecondsPerDay) * 1e7) refuse(optionName, text, "the step is too long");
    return static_cast<std::int64_t>(milliseconds);
}

}  // namespace jupiter::tables
