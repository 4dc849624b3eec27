// SPDX-License-Identifier: GPL-3.0-or-later
#include "timekeeping/zones/LocalDateTime.h"

#include <cstdlib>
#include <optional>

#include "timekeeping/zones/ZoneError.h"

namespace jupiter::timekeeping::zones {
namespace {

// Carries a wall-clock time between three shapes: text, separate fields, and one count of
// milliseconds. Text passes through the shared reader into a WrittenTime and then into fields, and
// a count is first split into days and a remainder so that it can take the same last step. The two
// directions from fields, to text and to a count, work without a zone, and no state is kept
// between calls.
constexpr int largestFourDigitYear = 9999;
constexpr int expandedYearDigits = largestAppendedDigits;  // ISO 8601's expanded years, with a sign

const char* const expectedForm = "expected a local date and time such as 2026-12-23T21:30 or 2026-12-23T21:30:15.5";

}  // namespace

LocalDateTime parseLocalDateTime(std::string_view text) {
    WrittenTime written;
    try {
        written = parseWrittenTime(text);
    } catch (const InstantSyntaxError& error) {
        // Two kinds of fault get wording that fits a time without an offset; a value fault leaves
        // the switch and keeps the reader's own message.
        switch (error.fault()) {
            case InstantSyntaxError::Fault::form: throw ZoneError(expectedForm);
            case InstantSyntaxError::Fault::dateAlone:
                throw ZoneError("a date alone is not a time; add the time of day, such as T21:30");
            case InstantSyntaxError::Fault::value: break;
        }
        throw ZoneError(error.what());
    }
    // The reader accepts an offset without complaint, so the refusal has to happen here, after a
    // successful parse.
    if (written.zoneOffsetMinutes) throw ZoneError(expectedForm);
    return localDateTime(written);
}

LocalDateTime localDateTime(const WrittenTime& written) {
    const std::int64_t ms = written.millisecondsOfDay;
    // Each division drops the smaller units and each remainder drops the larger ones: 77415500 ms
    // gives hour 21, minute 1290 % 60 = 30, second 77415 % 60 = 15 and millisecond 500.
    return {written.date.year,
            written.date.month,
            written.date.day,
            static_cast<int>(ms / millisecondsPerHour),
            static_cast<int>(ms / millisecondsPerMinute % minutesPerHour),
            static_cast<int>(ms / millisecondsPerSecond % secondsPerMinute),
            static_cast<int>(ms % millisecondsPerSecond)};
}

void appendLocalDateTime(std::string& out, const LocalDateTime& time) {
    if (time.year >= 0 && time.year <= largestFourDigitYear) {
        appendDigits(out, time.year, 4);
    } else {
        // The sign is written apart from the digits, which is why the absolute value follows: year
        // -1 becomes -00001 and year 10000 becomes +10000.
        out += time.year < 0 ? '-' : '+';
        appendDigits(out, std::abs(time.year), expandedYearDigits);
    }
    out += '-';
    appendDigits(out, time.month, 2);
    out += '-';
    appendDigits(out, time.day, 2);
    out += 'T';
    appendDigits(out, time.hour, 2);
    out += ':';
    appendDigits(out, time.minute, 2);
    out += ':';
    appendDigits(out, time.second, 2);
    if (time.millisecond != 0) {
        out += '.';
        appendDigits(out, time.millisecond, 3);
    }
}

std::int64_t wallClockMilliseconds(const LocalDateTime& time) {
    const std::int64_t millisecondsOfDay = time.hour * millisecondsPerHour + time.minute * millisecondsPerMinute +
                                           time.second * millisecondsPerSecond + time.millisecond;
    // Treating the reading as if it were UTC borrows the calendar arithmetic without applying an
    // offset: 1970-01-02T00:00:01 counts 86401000.
    return WrittenTime{{time.year, time.month, time.day}, millisecondsOfDay, std::nullopt}.millisecondsAsIfUtc();
}

LocalDateTime localDateTimeFromWallClock(std::int64_t milliseconds) {
    const WholeDaysAndMilliseconds split = splitIntoWholeDays(milliseconds);
    return localDateTime(WrittenTime{civilDateFromUnixDays(split.days), split.milliseconds, std::nullopt});
}

}  // namespace jupiter::timekeeping::zones
