// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/EventListing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tables/BlockPipeline.h"
#include "tables/Listings.h"
#include "tables/MoonViews.h"
#include "tables/TableWriter.h"
#include "tables/Visibility.h"

namespace jupiter::tables {
namespace {

using K = ColumnKind;

// clang-format off
constexpr std::array<Column<EventRow>, 6> eventTable{{
    instantColumn<EventRow>("the instant to the second, ISO 8601: UTC, or with --zone on that zone's clock"),
    {"moon", "io, europa, ganymede or callisto", K::text, 0, 8, nullptr,
     [](std::string& out, const EventRow& r) { out += ephemeris::moons::name(r.event.moon); }},
    {"event", "transit_start, transit_end, shadow_start, shadow_end, eclipse_start, eclipse_end, occultation_start "
     "or occultation_end", K::text, 0, 17, nullptr,
     [](std::string& out, const EventRow& r) { out += events::eventName(r.event); }},
    {"visible", "false for an eclipse's start or end behind the disk, an occultation's in Jupiter's shadow",
     K::flag, 0, 7, nullptr, nullptr, [](const EventRow& r) { return r.event.visible; }},
    moonSourceColumn<EventRow>({}, true),
    positionSourceColumn<EventRow>(
        "what answered for Jupiter's place: de431, de431-barycentre, moshier or short-series", false),
}};
// clang-format on

// The time searched at once: a day, which the fits of the positions and the
// moons still hold when its rows are formed.
constexpr auto dayMilliseconds = static_cast<double>(timekeeping::millisecondsPerDay);
// The days of a block of the listing.
constexpr std::int64_t daysPerBlock = 4;

// Block k: the events of days 4k to 4k + 3 of the search, each day searched
// on its own.
class EventBlocks final : public BlockProducer {
public:
    EventBlocks(const TablesRequest& request, const RunContext& run, ThreadKind thread)
        : request_(request),
          context_(run, request, thread),
          views_(context_.ephemeris()),
          // Jupiter's place at each event only where its source is asked for.
          positionSource_(findColumn(request.eventColumns, "position_source") != nullptr),
          sky_(context_.ephemeris(), request.observer.site, SkyVectors::fromTheSource),
          visible_(listedInstants(request, sky_)),
          writer_(request.format, request.eventColumns) {}

    void produce(std::int64_t index, Block& block) override {
        writer_.startBlock();
        const Ephemeris& ephemeris = context_.ephemeris();
        const events::MoonViewsAt viewsAt = [this](double milliseconds) { return views_.at(milliseconds); };
        const double first = searchStartMilliseconds(request_.from), last = searchEndMilliseconds(request_.to);
        const auto from = request_.from.millisecondsFromUnixEpoch, to = request_.to.millisecondsFromUnixEpoch;
        for (std::int64_t day = index * daysPerBlock; day < (index + 1) * daysPerBlock; ++day) {
            const double dayStart = first + static_cast<double>(day) * dayMilliseconds;
            if (dayStart >= last) break;
            const events::MoonEventQuery query{.fromMilliseconds = dayStart,
                                               .toMilliseconds = std::min(dayStart + dayMilliseconds, last),
                                               .moons = request_.moonEvents.moons,
                                               .kinds = request_.moonEvents.kinds};
            for (const events::MoonEvent& event : events::findMoonEvents(viewsAt, query)) {
                // A crossing exactly at a day's start ended the day before.
                if (dayStart != first && event.milliseconds == dayStart) continue;
                const std::int64_t listed = listedMilliseconds(event.milliseconds);
                if (listed < from || listed > to || !visible_(static_cast<double>(listed))) continue;
                EventRow row{UtcInstant{listed}, event, ephemeris.moons->name(), {}, &request_.observer.times};
                if (positionSource_)
                    row.positionSource =
                        ephemeris.positions.placesAt(dayCountsAt(static_cast<double>(listed), ephemeris)).source;
                writer_.writeRow(block, row);
            }
        }
    }

    static std::int64_t count(const TablesRequest& request) {
        const double span = searchEndMilliseconds(request.to) - searchStartMilliseconds(request.from);
        const auto days = static_cast<std::int64_t>(std::ceil(span / dayMilliseconds));
        return std::max<std::int64_t>(1, (days + daysPerBlock - 1) / daysPerBlock);
    }

private:
    const TablesRequest& request_;
    ThreadContext context_;
    MoonViews views_;
    bool positionSource_;
    SkyOfTheRun sky_;
    InstantTest visible_;
    RowWriter<EventRow> writer_;
};

}  // namespace

std::span<const Column<EventRow>> eventColumns() { return eventTable; }

// A long range starts to appear at once, and an interrupt ends it after a
// whole row.
int writeEvents(const TablesRequest& request, const RunContext& run, OutputSink& out,
                const PendingSignal& pendingSignal) {
    const MakeProducer make = [&](ThreadKind thread) { return std::make_unique<EventBlocks>(request, run, thread); };
    // No column of the events is of the sky: only --visible asks for it.
    const unsigned threads = threadsCarryingTheSky(request, SkyNeeds{});
    return writeListingInBlocks(request, headingsOf(request.eventColumns), out, EventBlocks::count(request), threads,
                                make, pendingSignal);
}

}  // namespace jupiter::tables
