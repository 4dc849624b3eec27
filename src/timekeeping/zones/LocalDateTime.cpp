// SPDX-License-Identifier: GPL-3.0-or-later
#include "timekeeping/zones/LocalDateTime.h"

#include <date/date.h>

#include <chrono>
#include <cstdlib>

#include "timekeeping/zones/ZoneError.h"

namespace jupiter::timekeeping::zones {
namespace {

using Milliseconds = std::chrono::duration<std::int64_t, std::milli>;

constexpr int decimalsOfTheSecond = 3;
constexpr int largestFourDigitYear = 9999;
constexpr int expandedYearDigits = 5;  // ISO 8601's expanded years, with a sign

const char* const expectedForm = "expected a local date and time such as 2026-12-23T21:30 or 2026-12-23T21:30:15.5";

// Reads the text from left to right; each step says whether what it wanted
// was there, and moves on only when it was.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool atEnd() const { return position_ == text_.size(); }

    bool number(int digits, int& value) {
        if (text_.size() - position_ < static_cast<std::size_t>(digits)) return false;
        int read = 0;
        for (int i = 0; i < digits; ++i) {
            const char c = text_[position_ + static_cast<std::size_t>(i)];
            if (c < '0' || c > '9') return false;
            read = read * 10 + (c - '0');
        }
        position_ += static_cast<std::size_t>(digits);
        value = read;
        return true;
    }

    bool oneOf(std::string_view characters) {
        if (atEnd() || characters.find(text_[position_]) == std::string_view::npos) return false;
        ++position_;
        return true;
    }

    // One to three decimals of the second as thousandths; false when there
    // is none, or, with `tooMany` set, when a fourth follows.
    bool thousandths(int& value, bool& tooMany) {
        int digits = 0, read = 0, digit = 0;
        while (number(1, digit)) {
            if (++digits > decimalsOfTheSecond) {
                tooMany = true;
                return false;
            }
            read = read * 10 + digit;
        }
        for (int i = digits; i < decimalsOfTheSecond; ++i) read *= 10;
        value = read;
        return digits > 0;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

date::year_month_day calendarDate(const LocalDateTime& time) {
    return date::year{time.year} / static_cast<unsigned>(time.month) / static_cast<unsigned>(time.day);
}

void appendDigits(std::string& out, std::int64_t value, int count) {
    char field[5];
    for (int i = count - 1; i >= 0; --i, value /= 10) field[i] = static_cast<char>('0' + value % 10);
    out.append(field, static_cast<std::size_t>(count));
}

}  // namespace

LocalDateTime parseLocalDateTime(std::string_view text) {
    Reader reader(text);
    LocalDateTime time;
    if (!reader.number(4, time.year) || !reader.oneOf("-") || !reader.number(2, time.month) || !reader.oneOf("-") ||
        !reader.number(2, time.day))
        throw ZoneError(expectedForm);
    if (reader.atEnd()) throw ZoneError("a date alone is not a time; add the time of day, such as T21:30");
    if (!reader.oneOf("Tt ") || !reader.number(2, time.hour) || !reader.oneOf(":") || !reader.number(2, time.minute))
        throw ZoneError(expectedForm);
    if (reader.oneOf(":")) {
        if (!reader.number(2, time.second)) throw ZoneError(expectedForm);
        bool tooMany = false;
        if (reader.oneOf(".,") && !reader.thousandths(time.millisecond, tooMany))
            throw ZoneError(tooMany ? "at most milliseconds are accepted" : expectedForm);
    }
    if (!reader.atEnd()) throw ZoneError(expectedForm);
    if (!calendarDate(time).ok()) throw ZoneError("no such date");
    if (time.hour > 23 || time.minute > 59 || time.second > 59)
        throw ZoneError("no such time of day (leap seconds are not accepted)");
    return time;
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
