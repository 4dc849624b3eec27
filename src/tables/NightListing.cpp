// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/NightListing.h"

#include "observing/Nights.h"
#include "tables/TableWriter.h"

namespace jupiter::tables {

int writeNights(const TablesRequest& request, const Ephemeris& ephemeris, OutputSink& out,
                const PendingSignal& pendingSignal) {
    const site::Site& site = request.observer.site.value();
    const observing::ObservingLimits limits = request.observer.visible.value_or(observing::ObservingLimits{});
    const observing::TerrestrialMinusUniversal terrestrialMinusUniversalSeconds = [&ephemeris](double milliseconds) {
        return terrestrialMinusUniversal(timekeeping::splitIntoDayAndTime(milliseconds), ephemeris).seconds;
    };
    observing::BodyTrack bodies(ephemeris.positions, terrestrialMinusUniversalSeconds);

    TableWriter<NightRow> writer(out, request.format, request.nightColumns);
    if (request.format == OutputFormat::text) out.write(request.observer.heading);
    writer.writeHeader();
    for (std::int64_t evening = request.nights.firstEvening; evening <= request.nights.lastEvening; ++evening) {
        const observing::TimeSpan night = observing::nightOf(evening, site.longitudeDegrees);
        NightRow row;
        row.utc = {static_cast<std::int64_t>(night.fromMilliseconds)};
        row.evening = timekeeping::civilDateFromUnixDays(evening);
        row.events = observing::nightEvents(bodies, terrestrialMinusUniversalSeconds, site, limits, night);
        row.times = &request.observer.times;
        if (!request.observer.visible || row.events.window) writer.writeRow(row);
        if (const int signal = pendingSignal()) {
            writer.flush();
            return signal;
        }
    }
    writer.writeEnd();
    return 0;
}

}  // namespace jupiter::tables
