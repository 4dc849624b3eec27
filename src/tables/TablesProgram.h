// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// jupiter-tables as a whole: the arguments in, the table on `out`, messages on
// `errors`, and the exit status: 0 done, 1 failed, 2 bad usage.
#include <ostream>
#include <span>
#include <string_view>

#include "tables/UtcInstant.h"

namespace jupiter::tables {

inline constexpr int exitSuccess = 0;
inline constexpr int exitFailure = 1;
inline constexpr int exitUsage = 2;

inline constexpr std::string_view programName = "jupiter-tables";

int runTables(std::span<const std::string_view> arguments, UtcInstant now, std::ostream& out, std::ostream& errors);

}  // namespace jupiter::tables
