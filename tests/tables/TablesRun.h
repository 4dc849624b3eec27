// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// jupiter-tables run in the test's process, with what it wrote kept.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TablesProgram.h"

namespace jupiter::tables::harness {

// 2026-12-23T21:30:00Z.
inline constexpr timekeeping::UtcInstant someNow{1798061400000};

struct Result {
    int status;
    std::string out, errors;
};

inline Result run(std::vector<std::string_view> arguments, const PendingSignal& pendingSignal = [] { return 0; },
                  const ProgramEnvironment& environment = {}) {
    StringSink out;
    std::ostringstream errors;
    const int status = runTables(arguments, someNow, out, errors, pendingSignal, environment);
    return {status, out.text, errors.str()};
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

}  // namespace jupiter::tables::harness
