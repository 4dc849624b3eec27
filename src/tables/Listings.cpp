// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/Listings.h"

#include <algorithm>
#include <cmath>

#include "tables/BlockPipeline.h"
#include "tables/ChartListing.h"
#include "tables/EventListing.h"
#include "tables/NightListing.h"
#include "tables/SkyColumns.h"
#include "tables/TableWriter.h"
#include "tables/Visibility.h"

namespace jupiter::tables {
namespace {

// A table's block holds about this many bytes of rows, so that the blocks in
// flight take a few megabytes however wide the rows, and at least this many
// rows, so that a block outweighs handing it over.
constexpr std::size_t tableBlockBytes = 1 << 18;
constexpr std::int64_t fewestTableBlockRows = 64;
// A transit listing's block: eight days of the search, a multiple of its
// grid, so that the blocks search the points of the whole range's grid.
constexpr auto transitBlockMilliseconds = 8.0 * static_cast<double>(timekeeping::millisecondsPerDay);

template <class Row>
std::vector<std::string_view> namesOf(const std::vector<Column<Row>>& columns) {
    std::vector<std::string_view> names;
    for (const Column<Row>& column : columns) names.push_back(column.name);
    return names;
}

// The row of an instant, with the sky columns' values and the listing's way
// of writing times.
template <class Row>
void completeRow(Row& row, const TablesRequest& request, SkyOfTheRun& sky, const SkyNeeds& needs) {
    row.sky = sky.values(static_cast<double>(row.utc.millisecondsFromUnixEpoch), needs);
    row.times = &request.observer.times;
}

// The bytes a row takes at most about, from the widths of its columns.
template <class Row>
std::size_t typicalRowBytes(const std::vector<Column<Row>>& columns) {
    std::size_t bytes = 2;
    for (const Column<Row>& column : columns)
        bytes += column.name.size() + static_cast<std::size_t>(column.textWidth) + 6;
    return bytes;
}

std::int64_t ceilingOfQuotient(double numerator, double denominator) {
    return static_cast<std::int64_t>(std::ceil(numerator / denominator));
}

// The rows of a table (or of the single instant): block k holds the
// instants from number k * rowsPerBlock on.
class TableBlocks final : public BlockProducer {
public:
    TableBlocks(const TablesRequest& request, const RunContext& run, ThreadKind thread, std::int64_t rowsPerBlock)
        : request_(request),
          context_(run, request, thread),
          names_(namesOf(request.ephemerisColumns)),
          needs_(skyNeedsOf(names_)),
          physicalQuantities_(needPhysicalQuantities(names_)),
          sky_(context_.ephemeris(), request.observer.site,
               physicalQuantities_ ? SkyVectors::fromTheSource : SkyVectors::alongATrack),
          listed_(listedInstants(request, sky_)),
          writer_(request.format, request.ephemerisColumns),
          rowsPerBlock_(rowsPerBlock) {}

    void produce(std::int64_t index, Block& block) override {
        writer_.startBlock();
        if (request_.mode == Mode::instant) {
            writer_.writeRow(block, rowAt(request_.at));
            return;
        }
        const std::int64_t from = request_.from.millisecondsFromUnixEpoch, step = request_.stepMilliseconds;
        const std::int64_t first = index * rowsPerBlock_;
        const std::int64_t last = std::min(first + rowsPerBlock_, tableRowCount(request_)) - 1;
        if (needs_.any() || request_.observer.visible) sky_.resumeRun(from, step, first);
        for (std::int64_t row = first; row <= last; ++row) {
            const std::int64_t t = from + row * step;
            if (listed_(static_cast<double>(t))) writer_.writeRow(block, rowAt(UtcInstant{t}));
        }
    }

private:
    EphemerisRow rowAt(UtcInstant instant) {
        EphemerisRow row = computeEphemerisRow(instant, context_.ephemeris(), physicalQuantities_);
        completeRow(row, request_, sky_, needs_);
        return row;
    }

    const TablesRequest& request_;
    ThreadContext context_;
    std::vector<std::string_view> names_;
    SkyNeeds needs_;
    bool physicalQuantities_;
    SkyOfTheRun sky_;
    InstantTest listed_;
    RowWriter<EphemerisRow> writer_;
    std::int64_t rowsPerBlock_;
};

int writeInstants(const TablesRequest& request, const RunContext& run, OutputSink& out,
                  const PendingSignal& pendingSignal) {
    const std::int64_t rows = tableRowCount(request);
    const auto rowsPerBlock = std::max<std::int64_t>(
        fewestTableBlockRows,
        static_cast<std::int64_t>(tableBlockBytes / typicalRowBytes(request.ephemerisColumns)));
    const MakeProducer make = [&](ThreadKind thread) {
        return std::make_unique<TableBlocks>(request, run, thread, rowsPerBlock);
    };
    return writeListingInBlocks(request, headingsOf(request.ephemerisColumns), out,
                                (rows + rowsPerBlock - 1) / rowsPerBlock, request.threads, make, pendingSignal);
}

// The transits of a range: block k searches eight days of it and lists what
// it finds there.
class TransitBlocks final : public BlockProducer {
public:
    TransitBlocks(const TablesRequest& request, const RunContext& run, ThreadKind thread)
        : request_(request),
          context_(run, request, thread),
          needs_(skyNeedsOf(namesOf(request.transitColumns))),
          // The search asks the source about every day anyway.
          sky_(context_.ephemeris(), request.observer.site, SkyVectors::fromTheSource),
          visible_(listedInstants(request, sky_)),
          writer_(request.format, request.transitColumns) {}

    void produce(std::int64_t index, Block& block) override {
        writer_.startBlock();
        const Ephemeris& ephemeris = context_.ephemeris();
        const auto from = request_.from.millisecondsFromUnixEpoch, to = request_.to.millisecondsFromUnixEpoch;
        const double first = searchStartMilliseconds(request_.from);
        events::TransitQuery query = request_.transit.query;
        query.fromMilliseconds = first + static_cast<double>(index) * transitBlockMilliseconds;
        query.toMilliseconds =
            std::min(query.fromMilliseconds + transitBlockMilliseconds, searchEndMilliseconds(request_.to));
        const MeridianSystem system = request_.transit.system;
        const auto meridian = [&](double milliseconds) { return centralMeridianAt(milliseconds, system, ephemeris); };
        const std::vector<double> transits = events::findTransits(query, meridian);

        for (double transit : transits) {
            // A crossing exactly at a block's start ended the block before.
            if (index > 0 && transit == query.fromMilliseconds) continue;
            const std::int64_t listed = listedMilliseconds(transit);
            if (listed < from || listed > to || !visible_(static_cast<double>(listed))) continue;
            TransitRow row;
            static_cast<EphemerisRow&>(row) = computeEphemerisRow(UtcInstant{listed}, ephemeris);
            completeRow(row, request_, sky_, needs_);
            row.system = system;
            row.longitudeDegrees = events::driftedLongitudeDegrees(query, static_cast<double>(listed));
            writer_.writeRow(block, row);
        }
    }

private:
    const TablesRequest& request_;
    ThreadContext context_;
    SkyNeeds needs_;
    SkyOfTheRun sky_;
    InstantTest visible_;
    RowWriter<TransitRow> writer_;
};

int writeTransits(const TablesRequest& request, const RunContext& run, OutputSink& out,
                  const PendingSignal& pendingSignal) {
    const double span = searchEndMilliseconds(request.to) - searchStartMilliseconds(request.from);
    const std::int64_t blocks = std::max<std::int64_t>(1, ceilingOfQuotient(span, transitBlockMilliseconds));
    const MakeProducer make = [&](ThreadKind thread) { return std::make_unique<TransitBlocks>(request, run, thread); };
    // One thread carries the sky from one transit to the next.
    const unsigned threads = threadsCarryingTheSky(request, skyNeedsOf(namesOf(request.transitColumns)));
    return writeListingInBlocks(request, headingsOf(request.transitColumns), out, blocks, threads, make,
                                pendingSignal);
}

}  // namespace

unsigned threadsCarryingTheSky(const TablesRequest& request, const SkyNeeds& columnsNeed) {
    return request.observer.visible || columnsNeed.any() ? 1 : request.threads;
}

int writeListing(const TablesRequest& request, const RunContext& run, OutputSink& out,
                 const PendingSignal& pendingSignal) {
    if (request.mode == Mode::nights) return writeNights(request, run, out, pendingSignal);
    if (request.mode == Mode::events) return writeEvents(request, run, out, pendingSignal);
    if (request.mode == Mode::chart) return writeChart(request, run.ephemeris(), pendingSignal);
    return request.mode == Mode::transits ? writeTransits(request, run, out, pendingSignal)
                                          : writeInstants(request, run, out, pendingSignal);
}

}  // namespace jupiter::tables
