// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/EventListing.h"

#include <algorithm>
#include <array>

#include "tables/Listings.h"
#include "tables/MoonViews.h"
#include "tables/TableWriter.h"
#include "tables/Visibility.h"

namespace jupiter::tables {
namespace {

using K = ColumnKind;

// clang-format off
constexpr std::array<Column<EventRow>, 6> eventTable{{
    {instantColumnName, "the instant to the second, ISO 8601: UTC, or with --zone on that zone's clock", K::text, 0,
     20, nullptr,
     [](std::string& out, const EventRow& r) {
         if (r.times) appendListedTime(out, r.utc, *r.times); else timekeeping::appendInstant(out, r.utc);
     }},
    {"moon", "io, europa, ganymede or callisto", K::text, 0, 8, nullptr,
     [](std::string& out, const EventRow& r) { out += ephemeris::moons::name(r.event.moon); }},
    {"event", "transit_start, transit_end, shadow_start, shadow_end, eclipse_start, eclipse_end, occultation_start "
     "or occultation_end", K::text, 0, 17, nullptr,
     [](std::string& out, const EventRow& r) { out += events::eventName(r.event); }},
    {"visible", "false for an eclipse's start or end behind the disk, an occultation's in Jupiter's shadow",
     K::flag, 0, 7, nullptr, nullptr, [](const EventRow& r) { return r.event.visible; }},
    {"moon_source", "what answered for the moons: jpl-satellites or L1.2", K::text, 0, 14, nullptr,
     [](std::string& out, const EventRow& r) { out += r.moonSource; }},
    {"position_source", "what answered for Jupiter's place: de431, de431-barycentre, moshier or short-series",
     K::text, 0, 15, nullptr, [](std::string& out, const EventRow& r) { out += r.positionSource; }, nullptr, {},
     false},
}};
// clang-format on

constexpr auto halfSecondMilliseconds = static_cast<double>(timekeeping::millisecondsPerSecond) / 2;
// The time searched before its rows are written: a day, which the fits of
// the positions and the moons still hold when the rows are formed.
constexpr auto blockMilliseconds = static_cast<double>(timekeeping::millisecondsPerDay);

}  // namespace

std::span<const Column<EventRow>> eventColumns() { return eventTable; }

int writeEvents(const TablesRequest& request, const Ephemeris& ephemeris, OutputSink& out,
                const PendingSignal& pendingSignal) {
    const UtcInstant from = request.from, to = request.to;
    const EventSelection& selection = request.moonEvents;
    const std::vector<Column<EventRow>>& columns = request.eventColumns;
    SkyOfTheRun sky(ephemeris, request.observer.site, SkyVectors::fromTheSource);
    const InstantTest visible = listedInstants(request, sky);
    const MoonViews views(ephemeris);
    const events::MoonViewsAt viewsAt = [&views](double milliseconds) { return views.at(milliseconds); };
    // Jupiter's place at each event only where its source is asked for.
    const bool positionSource = std::any_of(columns.begin(), columns.end(), [](const Column<EventRow>& column) {
        return column.name == "position_source";
    });
    TableWriter<EventRow> writer(out, request.format, columns);
    if (request.format == OutputFormat::text) out.write(request.observer.heading);
    writer.writeHeader();
    // The search reaches half a second beyond each end, so that what is
    // listed lies in the range as listed. It goes a block of days at a time,
    // whose rows are written before the next: a long range starts to appear
    // at once, and an interrupt ends it after a whole row.
    const double first = static_cast<double>(from.millisecondsFromUnixEpoch) - halfSecondMilliseconds;
    const double last = static_cast<double>(to.millisecondsFromUnixEpoch) + halfSecondMilliseconds;
    for (double blockStart = first; blockStart < last; blockStart += blockMilliseconds) {
        const events::MoonEventQuery query{.fromMilliseconds = blockStart,
                                           .toMilliseconds = std::min(blockStart + blockMilliseconds, last),
                                           .moons = selection.moons,
                                           .kinds = selection.kinds};
        for (const events::MoonEvent& event : events::findMoonEvents(viewsAt, query)) {
            // A crossing exactly at a block's start ended the block before.
            if (blockStart != first && event.milliseconds == blockStart) continue;
            const std::int64_t listed = listedMilliseconds(event.milliseconds);
            if (listed < from.millisecondsFromUnixEpoch || listed > to.millisecondsFromUnixEpoch) continue;
            if (!visible(static_cast<double>(listed))) continue;
            EventRow row{UtcInstant{listed}, event, ephemeris.moons->name(), {}, &request.observer.times};
            if (positionSource)
                row.positionSource =
                    ephemeris.positions.placesAt(dayCountsAt(static_cast<double>(listed), ephemeris)).source;
            writer.writeRow(row);
            if (const int signal = pendingSignal()) {
                writer.flush();
                return signal;
            }
        }
        writer.flush();
        if (const int signal = pendingSignal()) return signal;
    }
    writer.writeEnd();
    return 0;
}

}  // namespace jupiter::tables
