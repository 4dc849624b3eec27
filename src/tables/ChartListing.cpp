// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/ChartListing.h"

#include <cstdint>
#include <string>

#include "chart/MoonChart.h"
#include "tables/MoonViews.h"
#include "timekeeping/CivilTime.h"
#include "timekeeping/UtcInstant.h"

namespace jupiter::tables {
namespace {

using ephemeris::moons::allMoons;
using ephemeris::moons::index;

// The curves are sampled every ten minutes: at a month's scale, 0.16 points
// of the page, and Io's X changes by at most 0.15 radii, 1.4 points.
constexpr auto sampleMilliseconds = 10.0 * static_cast<double>(timekeeping::millisecondsPerMinute);

// The time of day is dropped, so a range that ends at 0h still names the day that begins there.
std::string dayOf(UtcInstant instant) {
    std::string day;
    const std::int64_t days = timekeeping::splitIntoDayAndTime(instant).daysFromUnixEpoch;
    timekeeping::appendDate(day, timekeeping::civilDateFromUnixDays(days));
    return day;
}

// The dates are those of the UTC calendar whatever zone the request's times are written in, which
// is why the title says so.
std::string titleOf(const TablesRequest& request) {
    return "The Galilean moons of Jupiter, " + dayOf(request.from) + " to " + dayOf(request.to) + " (UTC)";
}

std::vector<std::string> footnotesOf(const Ephemeris& ephemeris) {
    return {
        "X in Jupiter equatorial radii (71 492 km), north up and east to the left as in binoculars; lines at "
        "0h UTC, ticks every 6 hours.",
        "The moons from " + std::string(ephemeris.moons->name()) + ", Jupiter from " +
            std::string(ephemeris.positions.name()) + "; centres crossing the outline, no penumbra. jupiter-tables " +
            JUPITER_VERSION + "."};
}

}  // namespace

// Collects the tracks of the four moons in memory first, then looks for a signal, and only then
// draws, so a run stopped during the sampling returns before the drawing starts.
int writeChart(const TablesRequest& request, const Ephemeris& ephemeris, const PendingSignal& pendingSignal) {
    chart::ChartContent content;
    content.fromMilliseconds = static_cast<double>(request.from.millisecondsFromUnixEpoch);
    content.toMilliseconds = static_cast<double>(request.to.millisecondsFromUnixEpoch);
    content.moons = request.moonEvents.moons;
    content.title = titleOf(request);
    content.footnotes = footnotesOf(ephemeris);
    const MoonViews views(ephemeris);
    // The loop has no condition of its own because the last sample must fall on the end of the
    // range, even when that is no whole number of steps away: a range of 25 minutes is sampled at
    // 0, 10, 20 and 25. A range of no length gives one sample.
    for (double t = content.fromMilliseconds;; t += sampleMilliseconds) {
        const double at = std::min(t, content.toMilliseconds);
        const auto seen = views.at(at);
        for (ephemeris::moons::Moon moon : allMoons) {
            // A measure below zero sets its flag and exactly zero does not. The four flags are
            // independent, so a moon can be both hidden and eclipsed.
            const ephemeris::moons::MoonView& view = seen[index(moon)];
            content.tracks[index(moon)].push_back({
                .milliseconds = at,
                .x = view.x,
                .inFront = view.measures.transit < 0,
                .hidden = view.measures.occultation < 0,
                .eclipsed = view.measures.eclipse < 0,
                .shadowX = view.shadowX,
                .shadowOnDisk = view.measures.shadowTransit < 0,
            });
        }
        // Exact comparison works here because std::min returns the end value itself once t reaches
        // or passes it.
        if (at == content.toMilliseconds) break;
    }
    if (const int signal = pendingSignal()) return signal;
    // The dereference requires a file name whose extension names a chart format.
    chart::drawMoonChart(content, request.chartFile, *chart::chartFormatOf(request.chartFile));
    return 0;
}

}  // namespace jupiter::tables
