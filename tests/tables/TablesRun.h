// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// jupiter-tables run in the test's process, as the command line runs it.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tables/OutputSink.h"
#include "tables/TablesProgram.h"
#include "timekeeping/UtcInstant.h"

namespace jupiter::tables {

// 2026-12-23T21:30:00Z.
inline constexpr timekeeping::UtcInstant someNow{1798061400000};

struct Result {
    int status;
    std::string out, errors;
};

inline Result run(
    std::vector<std::string_view> arguments, const PendingSignal& pendingSignal = [] { return 0; }) {
    StringSink out;
    std::ostringstream errors;
    const int status = runTables(arguments, someNow, out, errors, pendingSignal);
    return {status, out.text, errors.str()};
}

}  // namespace jupiter::tables
