// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of jupiter-tables, read into a request and checked as a
// whole before anything is computed.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "events/TransitSearch.h"
#include "tables/Columns.h"
#include "tables/Environment.h"
#include "tables/EphemerisChoice.h"
#include "tables/EventListing.h"
#include "tables/Formats.h"
#include "tables/NightColumns.h"
#include "tables/ObserverOptions.h"
#include "timekeeping/TimeUnits.h"
#include "timekeeping/UtcInstant.h"

namespace jupiter::tables {

// The most rows one run writes: a year at one-minute steps, with room.
inline constexpr std::int64_t largestRowCount = 1'000'000;
// The default step of a table.
inline constexpr std::int64_t defaultStepMilliseconds = timekeeping::millisecondsPerHour;
// The fastest drift accepted, degrees per 30 days.
inline constexpr double largestDriftDegreesPer30Days = 360;
// The largest TT - UT accepted, seconds either way: the model reaches about
// 2.1e5 s in the year 9999.
inline constexpr double largestTerrestrialMinusUniversalSeconds = 1e6;

enum class Mode { help, version, instant, table, transits, nights, events, chart };

struct TransitRequest {
    MeridianSystem system = MeridianSystem::II;
    events::TransitQuery query;
};

struct TablesRequest {
    Mode mode = Mode::instant;
    UtcInstant at;        // instant
    UtcInstant from, to;  // table and transits
    std::int64_t stepMilliseconds = defaultStepMilliseconds;  // table
    TransitRequest transit;                                   // transits
    std::optional<double> givenTerrestrialMinusUniversalSeconds;
    std::optional<EphemerisName> ephemeris;  // as asked; the default is chosen later
    OutputFormat format = OutputFormat::text;
    std::vector<Column<EphemerisRow>> ephemerisColumns;  // instant and table
    std::vector<Column<TransitRow>> transitColumns;      // transits
    RowParts rowParts;  // what the rows of the instants or transits compute for their columns
    ObserverOptions observer;                            // the site, --visible, the zone, the digits
    NightsRequest nights;                                // nights
    std::vector<Column<NightRow>> nightColumns;          // nights
    // The moons' events and chart: the moons (--moon) and kinds (--kind)
    // asked for, the events' columns, the chart's file; and the file of radio
    // source regions, where a radio_source column is asked for.
    EventSelection moonEvents;
    std::vector<Column<EventRow>> eventColumns;  // events
    std::string chartFile;                       // chart
    std::optional<std::string> radioSourcesFile;
    unsigned threads = 1;  // that compute the listing (ThreadCount.h)
};

// The rows of a table, from --from to --to at steps of --step; 1 for an
// instant.
std::int64_t tableRowCount(const TablesRequest& request);

// Throws UsageError with a message for the user when the line is wrong.
TablesRequest parseArguments(std::span<const std::string_view> arguments, UtcInstant now,
                             const ProgramEnvironment& environment = {});

}  // namespace jupiter::tables
