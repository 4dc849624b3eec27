// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of jupiter-tables, read into a request and checked as a
// whole before anything is computed.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "tables/Columns.h"
#include "tables/TableWriter.h"
#include "tables/TransitSearch.h"
#include "tables/UtcInstant.h"

namespace jupiter::tables {

// The most rows one run writes: a year at one-minute steps, with room.
inline constexpr std::int64_t largestRowCount = 1'000'000;
// The default step of a table.
inline constexpr std::int64_t defaultStepMilliseconds = 3600 * millisecondsPerSecond;
// The fastest drift accepted, degrees per 30 days.
inline constexpr double largestDriftDegreesPer30Days = 360;

enum class Mode { help, version, instant, table, transits };

struct TablesRequest {
    Mode mode = Mode::instant;
    UtcInstant at;                    // instant
    UtcInstant from, to;              // table and transits
    std::int64_t stepMilliseconds = defaultStepMilliseconds;  // table
    TransitQuery transit;             // transits
    std::optional<double> givenTerrestrialMinusUniversalSeconds;
    OutputFormat format = OutputFormat::text;
    std::vector<Column> columns;
};

// Throws UsageError with a message for the user when the line is wrong.
TablesRequest parseArguments(std::span<const std::string_view> arguments, UtcInstant now);

}  // namespace jupiter::tables
