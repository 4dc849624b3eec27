// SPDX-License-Identifier: GPL-3.0-or-later
// The moons' events against a scan of the program's own geometry at
// one-second steps over a month: every change of sign of every measure that
// the scan sees is found, within a second, once, and nothing else is. The
// month, October 2035, holds Ganymede's grazing transits of 11 and 13
// minutes, shorter than the search's grid of 20 minutes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "ephemeris/moons/L12Theory.h"
#include "ephemeris/orientation/RotationModels.h"
#include "ephemeris/positions/ShortSeries.h"
#include "events/moons/MoonEvents.h"
#include "tables/MoonViews.h"
#include "timekeeping/UtcInstant.h"

namespace jupiter::tables {
namespace {

using ephemeris::moons::allMoons;
using ephemeris::moons::index;
using events::MoonEvent;
using events::MoonEventKind;

TEST(MoonEventsScan, EveryEventOfAMonthWithinASecondOfAOneSecondScan) {
    const ephemeris::positions::ShortSeries series;
    const ephemeris::moons::L12Theory theory;
    Ephemeris ephemeris{series, ephemeris::orientation::rotationModelFor(series.frame()), std::nullopt};
    ephemeris.moons = &theory;
    const MoonViews views(ephemeris);
    const double from = static_cast<double>(timekeeping::parseInstant("2035-10-01T00:00Z").millisecondsFromUnixEpoch);
    const double to = static_cast<double>(timekeeping::parseInstant("2035-11-01T00:00Z").millisecondsFromUnixEpoch);

    // The scan: an event at each second whose measure has the other sign than
    // at the second before.
    std::vector<MoonEvent> scanned;
    auto before = views.at(from);
    for (double t = from + 1000; t <= to; t += 1000) {
        const auto now = views.at(t);
        for (ephemeris::moons::Moon moon : allMoons) {
            for (MoonEventKind kind : events::allMoonEventKinds) {
                const double was = events::measureOf(before[index(moon)].measures, kind);
                const double is = events::measureOf(now[index(moon)].measures, kind);
                if ((was < 0) != (is < 0)) scanned.push_back({t, moon, kind, is < 0});
            }
        }
        before = now;
    }

    const std::vector<MoonEvent> found =
        events::findMoonEvents([&](double t) { return views.at(t); }, {.fromMilliseconds = from, .toMilliseconds = to});
    std::vector<bool> matched(found.size());
    double largestSeconds = 0;
    int grazing = 0;
    for (const MoonEvent& scan : scanned) {
        int matches = 0;
        for (std::size_t i = 0; i < found.size(); ++i) {
            const MoonEvent& event = found[i];
            // The scan's second is the first after the crossing.
            if (event.moon != scan.moon || event.kind != scan.kind || event.starts != scan.starts ||
                !(event.milliseconds > scan.milliseconds - 1000 && event.milliseconds <= scan.milliseconds))
                continue;
            ++matches;
            matched[i] = true;
            largestSeconds = std::max(largestSeconds, (scan.milliseconds - event.milliseconds) / 1000);
        }
        EXPECT_EQ(matches, 1) << events::eventName(scan) << " of " << ephemeris::moons::name(scan.moon) << " at "
                              << timekeeping::formatInstant(
                                     timekeeping::UtcInstant{static_cast<std::int64_t>(scan.milliseconds)});
    }
    for (std::size_t i = 0; i < found.size(); ++i) EXPECT_TRUE(matched[i]) << "found but not scanned: " << i;
    EXPECT_EQ(found.size(), scanned.size());
    // The short transits of Ganymede are among them.
    for (std::size_t i = 0; i + 1 < found.size(); ++i) {
        for (std::size_t k = i + 1; k < found.size(); ++k) {
            if (found[k].moon == found[i].moon && found[k].kind == found[i].kind) {
                if (found[i].starts && found[k].milliseconds - found[i].milliseconds < 20 * 60'000.0) ++grazing;
                break;
            }
        }
    }
    EXPECT_GE(grazing, 2);
    std::printf("%zu events, each within %.3f s of the scan; %d shorter than 20 minutes\n", found.size(),
                largestSeconds, grazing);
}

}  // namespace
}  // namespace jupiter::tables
