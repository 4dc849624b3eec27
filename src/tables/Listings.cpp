// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/Listings.h"

#include <cmath>

#include "tables/ChartListing.h"
#include "tables/EventListing.h"
#include "tables/TableWriter.h"

namespace jupiter::tables {
namespace {

using timekeeping::millisecondsPerSecond;
constexpr auto halfSecondMilliseconds = static_cast<double>(millisecondsPerSecond) / 2;

int writeInstants(const TablesRequest& request, const Ephemeris& ephemeris, OutputSink& out,
                  const PendingSignal& pendingSignal) {
    TableWriter<EphemerisRow> writer(out, request.format, request.ephemerisColumns);
    writer.writeHeader();
    if (request.mode == Mode::instant) {
        writer.writeRow(computeEphemerisRow(request.at, ephemeris));
    } else {
        for (std::int64_t t = request.from.millisecondsFromUnixEpoch; t <= request.to.millisecondsFromUnixEpoch;
             t += request.stepMilliseconds) {
            writer.writeRow(computeEphemerisRow(UtcInstant{t}, ephemeris));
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

    TableWriter<TransitRow> writer(out, request.format, request.transitColumns);
    writer.writeHeader();
    for (double transit : transits) {
        const std::int64_t listed = listedMilliseconds(transit);
        if (listed < from || listed > to) continue;
        TransitRow row;
        static_cast<EphemerisRow&>(row) = computeEphemerisRow(UtcInstant{listed}, ephemeris);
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
    if (request.mode == Mode::events)
        return writeEvents(request.from, request.to, request.moonEvents, request.eventColumns, request.format,
                           ephemeris, out, pendingSignal);
    if (request.mode == Mode::chart) return writeChart(request, ephemeris, pendingSignal);
    return request.mode == Mode::transits ? writeTransits(request, ephemeris, out, pendingSignal)
                                          : writeInstants(request, ephemeris, out, pendingSignal);
}

}  // namespace jupiter::tables
