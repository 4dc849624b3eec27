// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/NightListing.h"

#include <algorithm>

#include "observing/Nights.h"
#include "tables/BlockPipeline.h"
#include "tables/TableWriter.h"

namespace jupiter::tables {
namespace {

// The nights of a block of the listing.
constexpr std::int64_t nightsPerBlock = 8;

// Block k: nights 8k to 8k + 7 of the range.
class NightBlocks final : public BlockProducer {
public:
    // bodies_ is built from context_, so context_ must stay declared before it: members are
    // initialised in the order of their declaration. Each producer has its own context, track and
    // writer, and shares only the request and the run.
    NightBlocks(const TablesRequest& request, const RunContext& run, ThreadKind thread)
        : request_(request),
          context_(run, request, thread),
          bodies_(context_.ephemeris().positions, terrestrialMinusUniversalSecondsOf(context_.ephemeris())),
          writer_(request.format, request.nightColumns) {}

    void produce(std::int64_t index, Block& block) override {
        writer_.startBlock();
        const site::Site& site = request_.observer.site.value();
        // Without --visible the default limits still apply, so the window columns are filled in a
        // plain listing too.
        const observing::ObservingLimits limits = request_.observer.visible.value_or(observing::ObservingLimits{});
        const std::int64_t first = request_.nights.firstEvening + index * nightsPerBlock;
        // The last block may be short: with evenings 100 to 118, block 2 starts at 116 and ends at
        // 118 instead of 123.
        const std::int64_t last = std::min(first + nightsPerBlock - 1, request_.nights.lastEvening);
        for (std::int64_t evening = first; evening <= last; ++evening) {
            const observing::TimeSpan night = observing::nightOf(evening, site.longitudeDegrees);
            NightRow row;
            row.utc = {static_cast<std::int64_t>(night.fromMilliseconds)};
            row.evening = timekeeping::civilDateFromUnixDays(evening);
            row.events = observing::nightEvents(bodies_, site, limits, night);
            row.times = &request_.observer.times;
            // The window is a filter only when --visible was given, so a block can then hold fewer
            // rows than nights, or none.
            if (!request_.observer.visible || row.events.window) writer_.writeRow(block, row);
        }
    }

    static std::int64_t count(const TablesRequest& request) {
        const std::int64_t nights = request.nights.lastEvening - request.nights.firstEvening + 1;
        // The division rounds up so that a part block counts: 17 nights give 24 / 8 = 3 blocks,
        // and 16 give 23 / 8 = 2.
        return (nights + nightsPerBlock - 1) / nightsPerBlock;
    }

private:
    const TablesRequest& request_;
    ThreadContext context_;
    observing::BodyTrack bodies_;
    RowWriter<NightRow> writer_;
};

}  // namespace

int writeNights(const TablesRequest& request, const RunContext& run, OutputSink& out,
                const PendingSignal& pendingSignal) {
    // The lambda and the producers it makes hold references to the request and the run, so both
    // must outlive the listing.
    const MakeProducer make = [&](ThreadKind thread) { return std::make_unique<NightBlocks>(request, run, thread); };
    return writeListingInBlocks(request, headingsOf(request.nightColumns), out, NightBlocks::count(request),
                                request.threads, make, pendingSignal);
}

}  // namespace jupiter::tables
