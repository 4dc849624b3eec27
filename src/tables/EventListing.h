// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The listing of the moons' events (--events): a row for each start and end
// of a transit, a shadow transit, an eclipse or an occultation, in order of
// time, to the whole second.
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "events/moons/MoonEvents.h"
#include "tables/Columns.h"
#include "tables/Formats.h"
#include "tables/ListedTime.h"
#include "tables/OutputSink.h"
#include "tables/TablesProgram.h"

namespace jupiter::tables {

struct EventRow {
    UtcInstant utc;
    events::MoonEvent event;
    std::string_view moonSource;         // what answered for the moons
    std::string_view positionSource;     // and for Jupiter's place at the instant, where asked for
    const TimeWriting* times = nullptr;  // how the listing writes its times; UTC when none
};

// Every column of the listing; all but position_source are written by default.
std::span<const Column<EventRow>> eventColumns();

// As selectEphemerisColumns, for this listing.
std::vector<Column<EventRow>> selectEventColumns(std::string_view commaSeparatedNames);

// The moons and the kinds of events asked for.
struct EventSelection {
    ephemeris::moons::PerMoon<bool> moons{true, true, true, true};
    std::array<bool, events::allMoonEventKinds.size()> kinds{true, true, true, true};
};

struct TablesRequest;
class RunContext;

// Writes the events of the request's range, each listed when its time,
// rounded to the second, lies in the range (and, with --visible, when Jupiter
// can then be seen from the site); returns the signal that stopped it after a
// whole row, or 0.
int writeEvents(const TablesRequest& request, const RunContext& run, OutputSink& out,
                const PendingSignal& pendingSignal);

}  // namespace jupiter::tables
