// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line as read, and the readers of its values that every part of
// the request shares.
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "timekeeping/UtcInstant.h"
#include "timekeeping/zones/Zone.h"

namespace jupiter::tables {

// Every option once, as "--name" -> value ("" for a flag).
using Options = std::map<std::string, std::string, std::less<>>;

// Throws UsageError naming the option, its value (quoted) and why.
[[noreturn]] void refuse(std::string_view optionName, std::string_view text, const std::string& why);

// A decimal number with an optional sign. A number too small for a double is
// read as the nearest one (zero or a subnormal); one too large is refused.
double parseNumber(std::string_view text, std::string_view optionName);

// Throws UsageError when any of `names` is given with `mode`.
void refuseWith(const Options& options, std::string_view mode, std::initializer_list<std::string_view> names);

// What a time is read against: the clock's now, and the zone of --zone, in
// which a time without an offset is read (without one, it is refused).
struct TimeReading {
    timekeeping::UtcInstant now;
    std::optional<timekeeping::zones::Zone> zone;
};

// "now", or ISO 8601 with Z or an offset, or without either in the zone.
timekeeping::UtcInstant parseInstant(std::string_view text, const TimeReading& reading, std::string_view optionName);

}  // namespace jupiter::tables
