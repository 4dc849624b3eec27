// SPDX-License-Identifier: GPL-3.0-or-later
#include "timekeeping/UtcInstant.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "timekeeping/CivilTime.h"
#include "timekeeping/TimeUnits.h"

namespace jupiter::timekeeping {
namespace {

// Turns ISO 8601 text into instants and instants back into text. Parsing moves one shared position
// through the text from left to right: the small readers advance it past what they accept, and
// whatever does not fit ends in an InstantSyntaxError. parseInstant chains the steps: the text
// becomes a WrittenTime, its zone offset is subtracted, and the result must fall in the permitted
// UTC years. Formatting goes the other way, splitting the millisecond count into whole days and a
// remainder before writing fixed-width fields.
constexpr std::size_t largestFractionDigits = 3;

const char* const acceptedForms =
    "expected an ISO 8601 time with a zone, such as 2026-12-23T21:30Z, 2026-12-23T22:30:00+01:00, or now";

// Reads exactly `count` decimal digits at `position`, advancing it.
bool readDigits(std::string_view text, std::size_t& position, std::size_t count, int& value) {
    // On failure the position stays where it was, but value may already hold zero or the leading
    // digits, so callers must not use it then.
    if (position + count > text.size()) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[position + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    position += count;
    return true;
}

// Advances only on a match, so a failed call can serve as a test for an optional character or be
// followed by a try at another one.
bool readChar(std::string_view text, std::size_t& position, char expected) {
    if (position >= text.size() || text[position] != expected) return false;
    ++position;
    return true;
}

using Fault = InstantSyntaxError::Fault;

[[noreturn]] void refuse(std::string_view text, const std::string& why, Fault fault = Fault::value) {
    throw InstantSyntaxError(text, why, fault);
}

[[noreturn]] void refuseForm(std::string_view text) { refuse(text, acceptedForms, Fault::form); }

// YYYY-MM-DD at the start of the text; whether the date exists is checked apart.
CivilDate readDate(std::string_view text, std::size_t& position) {
    CivilDate date;
    // The chain stops at the first mismatch, and the widths are exact: 2026-1-05 is refused
    // because "1-" is not two digits.
    if (!readDigits(text, position, 4, date.year) || !readChar(text, position, '-') ||
        !readDigits(text, position, 2, date.month) || !readChar(text, position, '-') ||
        !readDigits(text, position, 2, date.day))
        refuseForm(text);
    return date;
}

void requireExistingDate(std::string_view text, CivilDate date) {
    // The month is tested first, so daysInMonth is only asked about months 1 to 12.
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > daysInMonth(date.year, date.month))
        refuse(text, "no such date");
}

// The zone that follows the time of day: offset east of Greenwich in minutes.
int readZoneMinutes(std::string_view text, std::size_t& position) {
    // Reads text[position] unchecked, so the caller must make sure that at least one character is
    // left.
    if (text[position] == 'Z' || text[position] == 'z') {
        ++position;
        return 0;
    }
    const char sign = text[position];
    if (sign != '+' && sign != '-') refuseForm(text);
    ++position;
    int hours = 0, minutes = 0;
    if (!readDigits(text, position, 2, hours)) refuseForm(text);
    // Minutes may be absent and the colon is optional: +01 gives 60, +0130 and +01:30 both give
    // 90. A colon with nothing after it is refused, since two digits must then follow.
    if (position < text.size()) {
        readChar(text, position, ':');
        if (!readDigits(text, position, 2, minutes)) refuseForm(text);
    }
    if (hours > 23 || minutes > 59) refuse(text, "the zone offset is out of range");
    const int offset = hours * static_cast<int>(minutesPerHour) + minutes;
    // The sign is applied to the total, so -00:30 gives -30 although its hours are zero.
    return sign == '-' ? -offset : offset;
}

}  // namespace

DayAndTime splitIntoDayAndTime(UtcInstant instant) {
    // Whole milliseconds that a double holds exactly split by integer
    // division into the same day and the same seconds as the division of
    // doubles below gives: its quotient lies at least a millisecond's part of
    // a day from the next whole day, far more than its rounding.
    constexpr std::int64_t exactInADouble = std::int64_t{1} << 53;
    const std::int64_t ms = instant.millisecondsFromUnixEpoch;
    if (ms <= -exactInADouble || ms >= exactInADouble) return splitIntoDayAndTime(static_cast<double>(ms));
    const WholeDaysAndMilliseconds split = splitIntoWholeDays(ms);
    return {split.days, static_cast<double>(split.milliseconds) / static_cast<double>(millisecondsPerSecond)};
}

DayAndTime splitIntoDayAndTime(double milliseconds) {
    const double dayLength = static_cast<double>(millisecondsPerDay);
    // Rounding down rather than towards zero keeps the seconds non-negative before 1970: -1 ms
    // gives day -1 and 86399.999 s, not day 0 and -0.001 s.
    const double days = std::floor(milliseconds / dayLength);
    DayAndTime split;
    split.daysFromUnixEpoch = static_cast<std::int64_t>(days);
    split.secondsOfDay = (milliseconds - days * dayLength) / static_cast<double>(millisecondsPerSecond);
    return split;
}

// The shape of the text is mostly settled before the values are checked: 2026-02-30 alone is
// reported as a date without a time, and only with a well-formed time after it as a date that does
// not exist.
WrittenTime parseWrittenTime(std::string_view text) {
    std::size_t position = 0;
    WrittenTime written;
    const CivilDate date = written.date = readDate(text, position);
    if (position == text.size())
        refuse(text, "a date alone is not an instant; add a time and a zone", Fault::dateAlone);
    if (!readChar(text, position, 'T') && !readChar(text, position, 't') && !readChar(text, position, ' '))
        refuseForm(text);
    int hour = 0, minute = 0, second = 0, milliseconds = 0;
    if (!readDigits(text, position, 2, hour) || !readChar(text, position, ':') ||
        !readDigits(text, position, 2, minute))
        refuseForm(text);
    if (readChar(text, position, ':')) {
        if (!readDigits(text, position, 2, second)) refuseForm(text);
        if (readChar(text, position, '.') || readChar(text, position, ',')) {
            std::size_t digits = 0;
            while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
                // Counting before the digit is added keeps milliseconds at 999 or less, however
                // many digits follow.
                if (++digits > largestFractionDigits) refuse(text, "at most milliseconds are accepted");
                milliseconds = milliseconds * 10 + (text[position++] - '0');
            }
            if (digits == 0) refuseForm(text);
            // Scales a short fraction to milliseconds: .5 is read as 5 and becomes 500, .05 is
            // also read as 5 but with two digits, and becomes 50.
            for (; digits < largestFractionDigits; ++digits) milliseconds *= 10;
        }
    }
    // A missing zone leaves the offset empty, which differs from the 0 that Z gives; parseInstant
    // relies on this to refuse a time without a zone.
    if (position < text.size()) written.zoneOffsetMinutes = readZoneMinutes(text, position);
    if (position != text.size()) refuseForm(text);

    requireExistingDate(text, date);
    if (hour > 23 || minute > 59 || second > 59) refuse(text, "no such time of day (leap seconds are not accepted)");
    written.millisecondsOfDay =
        hour * millisecondsPerHour + minute * millisecondsPerMinute + second * millisecondsPerSecond + milliseconds;
    return written;
}

CivilDate parseWrittenDate(std::string_view text) {
    std::size_t position = 0;
    const CivilDate date = readDate(text, position);
    if (position != text.size()) refuseForm(text);
    requireExistingDate(text, date);
    return date;
}

std::int64_t WrittenTime::millisecondsAsIfUtc() const {
    return daysFromUnixEpoch(date) * millisecondsPerDay + millisecondsOfDay;
}

std::int64_t WrittenTime::millisecondsAtItsOffset() const {
    // East of Greenwich clocks are ahead, so the offset is subtracted: 22:30 at +01:00 is 21:30
    // UTC. Without an offset, value() throws std::bad_optional_access.
    return millisecondsAsIfUtc() - zoneOffsetMinutes.value() * millisecondsPerMinute;
}

bool inWrittenYears(UtcInstant instant) {
    const int utcYear = civilDateFromUnixDays(splitIntoDayAndTime(instant).daysFromUnixEpoch).year;
    return utcYear >= earliestYear && utcYear <= latestYear;
}

UtcInstant checkedInstant(std::string_view text, std::int64_t millisecondsFromUnixEpoch) {
    const UtcInstant instant{millisecondsFromUnixEpoch};
    // The year is judged after the offset is applied: 9999-12-31T23:30-01:00 is refused because it
    // falls in year 10000 in UTC.
    if (!inWrittenYears(instant)) refuse(text, "the year in UTC must be 0000 to 9999");
    return instant;
}

UtcInstant parseInstant(std::string_view text) {
    const WrittenTime written = parseWrittenTime(text);
    // Must come before millisecondsAtItsOffset, which needs the offset to be present.
    if (!written.zoneOffsetMinutes)
        refuse(text, "the time has no zone; add Z for UTC or an offset such as +01:00");
    return checkedInstant(text, written.millisecondsAtItsOffset());
}

std::string formatInstant(UtcInstant instant) {
    std::string text;
    appendInstant(text, instant);
    return text;
}

void appendDigits(std::string& out, std::int64_t value, int count) {
    char field[largestAppendedDigits];
    // Fills from the last digit backwards, so 7 with a count of 3 gives 007. A count above
    // largestAppendedDigits would write past the field.
    for (int i = count - 1; i >= 0; --i, value /= 10) field[i] = static_cast<char>('0' + value % 10);
    out.append(field, static_cast<std::size_t>(count));
}

void appendDate(std::string& out, CivilDate date) {
    appendDigits(out, date.year, 4);
    out += '-';
    appendDigits(out, date.month, 2);
    out += '-';
    appendDigits(out, date.day, 2);
}

void appendInstant(std::string& out, UtcInstant instant) {
    // The remainder is never negative, so instants before 1970 format properly: -1 ms gives
    // 1969-12-31T23:59:59.999Z.
    const auto [days, rest] = splitIntoWholeDays(instant.millisecondsFromUnixEpoch);
    // YYYY-MM-DDTHH:MM:SS[.mmm]Z, its length known first, written in place
    // in the text: nothing is read back from a scratch field whose stores
    // have not landed.
    const std::int64_t milliseconds = rest % millisecondsPerSecond;
    const std::size_t length = milliseconds == 0 ? 20 : 24;
    const std::size_t start = out.size();
    out.resize(start + length);
    // Taken only after the resize, which may move the string's storage.
    char* const text = out.data() + start;
    // Keeps only the last two digits of its argument, so callers can pass larger numbers: for
    // 2026, year / 100 writes 20 and the whole year writes 26.
    const auto put = [text](std::size_t at, std::uint64_t twoDigits) {
        text[at] = static_cast<char>('0' + twoDigits / 10 % 10);
        text[at + 1] = static_cast<char>('0' + twoDigits % 10);
    };
    const CivilDate date = civilDateFromUnixDays(days);
    const auto year = static_cast<std::uint64_t>(date.year);  // 0 to 9999 for every instant the program reads
    put(0, year / 100);
    put(2, year);
    text[4] = '-';
    put(5, static_cast<std::uint64_t>(date.month));
    text[7] = '-';
    put(8, static_cast<std::uint64_t>(date.day));
    text[10] = 'T';
    put(11, static_cast<std::uint64_t>(rest / millisecondsPerHour));
    text[13] = ':';
    put(14, static_cast<std::uint64_t>(rest / millisecondsPerMinute % minutesPerHour));
    text[16] = ':';
    put(17, static_cast<std::uint64_t>(rest / millisecondsPerSecond % secondsPerMinute));
    if (milliseconds != 0) {
        text[19] = '.';
        // The hundreds digit is written here and put adds the other two, so 45 ms becomes .045.
        text[20] = static_cast<char>('0' + milliseconds / 100);
        put(21, static_cast<std::uint64_t>(milliseconds));
    }
    text[length - 1] = 'Z';
}

}  // namespace jupiter::timekeeping
