// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The units of time and the epochs the program counts from, each named once.
#include <cstdint>

namespace jupiter::timekeeping {

inline constexpr std::int64_t secondsPerMinute = 60;
inline constexpr std::int64_t minutesPerHour = 60;
inline constexpr std::int64_t secondsPerHour = minutesPerHour * secondsPerMinute;  // 3600
inline constexpr std::int64_t hoursPerDay = 24;
inline constexpr std::int64_t minutesPerDay = minutesPerHour * hoursPerDay;  // 1440
inline constexpr double secondsPerDay = 86400;                              // a day of Universal Time or TT
inline constexpr double secondsPerHalfDay = secondsPerDay / 2;

inline constexpr std::int64_t millisecondsPerSecond = 1000;
inline constexpr std::int64_t millisecondsPerMinute = secondsPerMinute * millisecondsPerSecond;
inline constexpr std::int64_t millisecondsPerHour = minutesPerHour * millisecondsPerMinute;
inline constexpr std::int64_t millisecondsPerDay = hoursPerDay * millisecondsPerHour;

inline constexpr double daysPerJulianCentury = 36525;
inline constexpr double julianDayOfJ2000 = 2451545;  // 2000 January 1.5 (TT)
// The Julian day of the noon of 1970 January 1, the Unix epoch's day (JD 2440588.0).
inline constexpr std::int64_t julianDayOfUnixEpochNoon = 2440588;
// The Julian date of the Unix epoch itself, 1970 January 1, 0h (JD 2440587.5).
inline constexpr double julianDateOfUnixEpoch = static_cast<double>(julianDayOfUnixEpochNoon) - 0.5;

}  // namespace jupiter::timekeeping
