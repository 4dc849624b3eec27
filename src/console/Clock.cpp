// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/Clock.h"

#include <sys/time.h>

#include <cmath>
#include <cstdio>
#include <ctime>

namespace jupiter::console {

// Reads the system's local time and turns a reading into date or time text. The formatters use
// only the reading passed to them, so a clock other than the system's can supply it.
ClockReading readLocalClock() {
    timeval now{};
    gettimeofday(&now, nullptr);
    std::tm local{};
    time_t seconds = now.tv_sec;
    localtime_r(&seconds, &local);
    return ClockReading{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec + static_cast<double>(now.tv_usec) / 1e6};
}

std::string formatClockDate(const ClockReading& reading) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", reading.month, reading.day, reading.year);
    return text;
}

std::string formatClockTime(const ClockReading& reading) {
    // Rounding before the split lets the carry travel: 10:59:59.7 becomes 39600 seconds, which
    // prints as 11:00:00.
    long total = (reading.hour * 60L + reading.minute) * 60L + std::lround(reading.second);
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

}  // namespace jupiter::console
