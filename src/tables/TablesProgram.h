// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// jupiter-tables as a whole: the arguments in, the listing on `out`, messages
// on `errors`, and the exit status: 0 done, 1 failed, 2 bad usage, 128 + the
// signal's number after an interrupt.
#include <functional>
#include <ostream>
#include <span>
#include <string_view>

#include "tables/Environment.h"
#include "tables/OutputSink.h"
#include "timekeeping/UtcInstant.h"

namespace jupiter::tables {

inline constexpr int exitSuccess = 0;
inline constexpr int exitFailure = 1;
inline constexpr int exitUsage = 2;

inline constexpr std::string_view programName = "jupiter-tables";

// The number of a signal that asked the program to end, or 0: asked between
// rows, so that an interrupt ends the listing after a whole row.
using PendingSignal = std::function<int()>;

int runTables(std::span<const std::string_view> arguments, timekeeping::UtcInstant now, OutputSink& out,
              std::ostream& errors, const PendingSignal& pendingSignal = [] { return 0; },
              const ProgramEnvironment& environment = {});

}  // namespace jupiter::tables
