// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's local clock and the texts the program reads from it.
#include <functional>
#include <string>

namespace jupiter::console {

// One reading of the local clock; `second` carries its fraction.
struct ClockReading {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0;
    double second = 0;
};

using Clock = std::function<ClockReading()>;

// The operating system's local time, to the microsecond.
ClockReading readLocalClock();

// "mm-dd-yyyy".
std::string formatClockDate(const ClockReading& reading);
// "hh:mm:ss", 24-hour, rounded to the nearest second with the carry into the
// minutes and hours; the date is not carried, so 23:59:59.6 reads "24:00:00".
std::string formatClockTime(const ClockReading& reading);

}  // namespace jupiter::console
