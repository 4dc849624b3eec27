// SPDX-License-Identifier: GPL-3.0-or-later
#include "timekeeping/zones/LocalDateTime.h"

#include <date/date.h>

#include <chrono>
#include <cstdlib>

#include "timekeeping/zones/ZoneError.h"

namespace jupiter::timekeeping::zones {
namespace {

using Milliseconds = std::chrono::duration<std::int64_t, std::milli>;

constexpr int largestFourDigitYear = 9999;
constexpr int expandedYearDigits = largestAppendedDigits;  // ISO 8601's expanded years, with a sign

const char* const expectedForm = "expected a local date and time such as 2026-12-23T21:30 or 2026-12-23T21:30:15.5";

date::year_month_day calendarDate(const LocalDateTime& time) {
    return date::year{time.year} / static_cast<unsigned>(time.month) / static_cast<unsigned>(time.day);
}

}  // namespace

LocalDateTime parseLocalDateTime(std::string_view text) {
    WrittenTime written;
    try {
        written = parseWrittenTime(text);
    } catch (const InstantSyntaxError& error) {
        switch (error.fault()) {
            case InstantSyntaxError::Fault::form: throw ZoneError(expectedForm);
            case InstantSyntaxError::Fault::dateAlone:
                throw ZoneError("a date alone is not a time; add the time of day, such as T21:30");
            case InstantSyntaxError::Fault::value: break;
        }
        throw ZoneError(error.what());
    }
    if (written.zoneOffsetMinutes) throw ZoneError(expectedForm);
    return localDateTime(written);
}

LocalDateTime localDateTime(const WrittenTime& written) {
    const std::int64_t ms = written.millisecondsOfDay;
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
    const date::sys_days day{calendarDate(time)};
    const auto clock = day + std::chrono::hours{time.hour} + std::chrono::minutes{time.minute} +
                       std::chrono::seconds{time.second} + std::chrono::milliseconds{time.millisecond};
    return std::chrono::duration_cast<Milliseconds>(clock.time_since_epoch()).count();
}

LocalDateTime localDateTimeFromWallClock(std::int64_t milliseconds) {
    const date::sys_time<Milliseconds> clock{Milliseconds{milliseconds}};
    const date::sys_days day = date::floor<date::days>(clock);
    const date::year_month_day calendar{day};
    const date::hh_mm_ss<Milliseconds> timeOfDay{clock - day};
    LocalDateTime time;
    time.year = static_cast<int>(calendar.year());
    time.month = static_cast<int>(static_cast<unsigned>(calendar.month()));
    time.day = static_cast<int>(static_cast<unsigned>(calendar.day()));
    time.hour = static_cast<int>(timeOfDay.hours().count());
    time.minute = static_cast<int>(timeOfDay.minutes().count());
    time.second = static_cast<int>(timeOfDay.seconds().count());
    time.millisecond = static_cast<int>(timeOfDay.subseconds().count());
    return time;
}

}  // namespace jupiter::timekeeping::zones
