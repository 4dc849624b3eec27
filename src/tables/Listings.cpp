// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/Listings.h"

#include <cmath>

#include "tables/ChartListing.h"
#include "tables/EventListing.h"
#include "tables/NightListing.h"
#include "tables/SkyColumns.h"
#include "tables/TableWriter.h"
#include "tables/Visibility.h"

namespace jupiter::tables {
namespace {

using timekeeping::millisecondsPerSecond;
constexpr auto halfSecondMilliseconds = static_cast<double>(millisecondsPerSecond) / 2;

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

int writeInstants(const TablesRequest& request, const Ephemeris& ephemeris, OutputSink& out,
                  const PendingSignal& pendingSignal) {
    const std::vector<std::string_view> names = namesOf(request.ephemerisColumns);
    const SkyNeeds needs = skyNeedsOf(names);
    const bool physicalQuantities = needPhysicalQuantities(names);
    SkyOfTheRun sky(ephemeris, request.observer.site,
                    physicalQuantities ? SkyVectors::fromTheSource : SkyVectors::alongATrack);
    const InstantTest listed = listedInstants(request, sky);
    const auto rowAt = [&](UtcInstant instant) {
        EphemerisRow row = computeEphemerisRow(instant, ephemeris, physicalQuantities);
        completeRow(row, request, sky, needs);
        return row;
    };
    TableWriter<EphemerisRow> writer(out, request.format, request.ephemerisColumns);
    if (request.format == OutputFormat::text) out.write(request.observer.heading);
    writer.writeHeader();
    if (request.mode == Mode::instant) {
        writer.writeRow(rowAt(request.at));
    } else {
        for (std::int64_t t = request.from.millisecondsFromUnixEpoch; t <= request.to.millisecondsFromUnixEpoch;
             t += request.stepMilliseconds) {
            if (listed(static_cast<double>(t))) writer.writeRow(rowAt(UtcInstant{t}));
            if (const int signal = pendingSignal()) {
                writer.flush();
                return signal;
            }
        }
    }
    writer.writeEnd();
    return 0;
}

int writeTransits(const TablesRequest& request, const Ephemeris& ephemeris, OutputSink& out,
                  const PendingSignal& pendingSignal) {
    const auto from = request.from.millisecondsFromUnixEpoch, to = request.to.millisecondsFromUnixEpoch;
    // What is listed lies within the range as listed: the search reaches half
    // a second beyond each end, and a transit whose second falls outside is
    // left out.
    events::TransitQuery query = request.transit.query;
    query.fromMilliseconds = static_cast<double>(from) - halfSecondMilliseconds;
    query.toMilliseconds = static_cast<double>(to) + halfSecondMilliseconds;
    const MeridianSystem system = request.transit.system;
    const auto meridian = [&](double milliseconds) { return centralMeridianAt(milliseconds, system, ephemeris); };
    const std::vector<double> transits = events::findTransits(query, meridian);

    // The search has asked the source about every day of the range.
    SkyOfTheRun sky(ephemeris, request.observer.site, SkyVectors::fromTheSource);
    const SkyNeeds needs = skyNeedsOf(namesOf(request.transitColumns));
    const InstantTest visible = listedInstants(request, sky);
    TableWriter<TransitRow> writer(out, request.format, request.transitColumns);
    if (request.format == OutputFormat::text) out.write(request.observer.heading);
    writer.writeHeader();
    for (double transit : transits) {
        const std::int64_t listed = listedMilliseconds(transit);
        if (listed < from || listed > to || !visible(static_cast<double>(listed))) continue;
        TransitRow row;
        static_cast<EphemerisRow&>(row) = computeEphemerisRow(UtcInstant{listed}, ephemeris);
        completeRow(row, request, sky, needs);
        row.system = system;
        row.longitudeDegrees = events::driftedLongitudeDegrees(query, static_cast<double>(listed));
        writer.writeRow(row);
        if (const int signal = pendingSignal()) {
            writer.flush();
            return signal;
        }
    }
    writer.writeEnd();
    return 0;
}

}  // namespace

std::int64_t listedMilliseconds(double eventMilliseconds) {
    const double seconds =
        std::floor((eventMilliseconds + halfSecondMilliseconds) / static_cast<double>(millisecondsPerSecond));
    return static_cast<std::int64_t>(seconds) * millisecondsPerSecond;
}

int writeListing(const TablesRequest& request, const Ephemeris& ephemeris, OutputSink& out,
                 const PendingSignal& pendingSignal) {
    if (request.mode == Mode::nights) return writeNights(request, ephemeris, out, pendingSignal);
    if (request.mode == Mode::events) return writeEvents(request, ephemeris, out, pendingSignal);
    if (request.mode == Mode::chart) return writeChart(request, ephemeris, pendingSignal);
    return request.mode == Mode::transits ? writeTransits(request, ephemeris, out, pendingSignal)
                                          : writeInstants(request, ephemeris, out, pendingSignal);
}

}  // namespace jupiter::tables
