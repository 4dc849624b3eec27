// SPDX-License-Identifier: GPL-3.0-or-later
// The moons' events from the L1.2 theory against those from JPL's satellite
// ephemeris (through the Swiss Ephemeris), both on JPL's positions of
// Jupiter, over a month in each year from 1950 to 2050; and how much worse
// they come out with the short series of the interactive program for Jupiter.
//
// A crossing far from the middle of the outline is timed less well: there the
// moon's path meets the outline at a slant, so that an error across the path
// moves the time by 1 / cos of that slant, and a grazing crossing may happen
// in one ephemeris and not in the other. Each difference is therefore also
// taken over that factor, |dX/dt| / |dm/dt| with m the event's measure
// (1 for a crossing through the centre), and an event of one ephemeris missing
// in the other is allowed only where the factor exceeds 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ephemeris/moons/L12Theory.h"
#include "ephemeris/orientation/RotationModels.h"
#include "ephemeris/positions/ShortSeries.h"
#include "ephemeris/swisseph/JplMoons.h"
#include "ephemeris/swisseph/JplPositions.h"
#include "events/moons/MoonEvents.h"
#include "tables/MoonViews.h"
#include "timekeeping/CivilTime.h"

namespace jupiter::tables {
namespace {

using ephemeris::moons::index;
using ephemeris::moons::Moon;
using events::MoonEvent;
using events::MoonEventKind;

constexpr double day = 86'400'000;

// How much less well an error across the path times this crossing.
double slantFactor(const MoonViews& views, const MoonEvent& event) {
    constexpr double h = 30'000;
    const auto a = views.at(event.milliseconds - h)[index(event.moon)];
    const auto b = views.at(event.milliseconds + h)[index(event.moon)];
    const bool shadow = event.kind == MoonEventKind::shadow;
    const double dx = shadow ? b.shadowX - a.shadowX : b.x - a.x;
    const double dm = events::measureOf(b.measures, event.kind) - events::measureOf(a.measures, event.kind);
    return std::max(1.0, std::fabs(dx) / std::max(std::fabs(dm), 1e-12));
}

struct Compared {
    std::vector<double> seconds, normalised;  // by moon below
    int missing = 0, missingNotGrazing = 0;
};

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

class MoonEventsAgainstJpl : public ::testing::Test {
protected:
    // The windows: 30 days from a day of each year that moves through the
    // year, so that every part of Jupiter's apparition is met.
    static std::vector<double> windowStarts() {
        std::vector<double> starts;
        for (int year = 1950; year <= 2050; ++year) {
            const auto first = timekeeping::daysFromUnixEpoch({year, 1, 1});
            starts.push_back((static_cast<double>(first) + (year - 1950) * 47 % 335) * day);
        }
        return starts;
    }

    // Each moon's differences of `ours` from `reference` over the windows.
    ephemeris::moons::PerMoon<Compared> compare(const Ephemeris& ours, const Ephemeris& jpl) const {
        ephemeris::moons::PerMoon<Compared> compared;
        for (const double start : windowStarts()) {
            const MoonViews oursViews(ours), referenceViews(jpl);
            const events::MoonEventQuery query{.fromMilliseconds = start, .toMilliseconds = start + 30 * day};
            const auto found = events::findMoonEvents([&](double t) { return oursViews.at(t); }, query);
            const auto expected = events::findMoonEvents([&](double t) { return referenceViews.at(t); }, query);
            const auto nearest = [](const std::vector<MoonEvent>& list, const MoonEvent& e) -> const MoonEvent* {
                const MoonEvent* best = nullptr;
                for (const MoonEvent& other : list) {
                    if (other.moon != e.moon || other.kind != e.kind || other.starts != e.starts) continue;
                    if (!best ||
                        std::fabs(other.milliseconds - e.milliseconds) < std::fabs(best->milliseconds - e.milliseconds))
                        best = &other;
                }
                return best && std::fabs(best->milliseconds - e.milliseconds) < 30 * 60'000.0 ? best : nullptr;
            };
            // An event near an end of the window may lie outside it in the other ephemeris.
            const auto nearAnEnd = [&](const MoonEvent& e) {
                return std::fabs(e.milliseconds - query.fromMilliseconds) < 30 * 60'000.0 ||
                       std::fabs(e.milliseconds - query.toMilliseconds) < 30 * 60'000.0;
            };
            for (const MoonEvent& e : expected) {
                Compared& c = compared[index(e.moon)];
                const double factor = slantFactor(referenceViews, e);
                const MoonEvent* match = nearest(found, e);
                if (!match && nearAnEnd(e)) continue;
                if (!match) {
                    ++c.missing;
                    if (factor < 3) ++c.missingNotGrazing;
                    continue;
                }
                const double seconds = std::fabs(match->milliseconds - e.milliseconds) / 1000;
                c.seconds.push_back(seconds);
                c.normalised.push_back(seconds / factor);
            }
            for (const MoonEvent& e : found) {
                if (!nearest(expected, e) && !nearAnEnd(e)) {
                    ++compared[index(e.moon)].missing;
                    if (slantFactor(oursViews, e) < 3) ++compared[index(e.moon)].missingNotGrazing;
                }
            }
        }
        return compared;
    }

    static void print(const char* what, const ephemeris::moons::PerMoon<Compared>& compared) {
        std::printf("%s, events against JPL's satellites, 1950-2050 (a month a year):\n", what);
        for (Moon moon : ephemeris::moons::allMoons) {
            const Compared& c = compared[index(moon)];
            std::printf(
                "  %-9s %5zu events: median %6.1f s, 95%% %6.1f s, largest %7.1f s; over the slant: 95%% %6.1f s, "
                "largest %6.1f s; %d in one only (%d not grazing)\n",
                std::string(ephemeris::moons::name(moon)).c_str(), c.seconds.size(), percentile(c.seconds, 0.5),
                percentile(c.seconds, 0.95), percentile(c.seconds, 1), percentile(c.normalised, 0.95),
                percentile(c.normalised, 1), c.missing, c.missingNotGrazing);
        }
    }

    ephemeris::swisseph::Library library;
    ephemeris::swisseph::JplPositions jplPositions{library};
    ephemeris::swisseph::JplMoons jplMoons{library};
    ephemeris::moons::L12Theory l12;
    Ephemeris jplEphemeris{
        jplPositions, ephemeris::orientation::rotationModelFor(jplPositions.frame()), std::nullopt, {}, &jplMoons};
};

// The bounds the issue of the moons sets: 95 % within 60 s and all within
// 120 s, each over its slant factor.
TEST_F(MoonEventsAgainstJpl, L12OnJplPositionsKeepsWithinAMinute) {
    ASSERT_TRUE(library.satelliteFileSpan()) << "JPL's satellite files (swe-sat-data) are not installed";
    const Ephemeris theory{jplPositions, jplEphemeris.rotation, std::nullopt, {}, &l12};
    const auto compared = compare(theory, jplEphemeris);
    print("L1.2 on JPL's positions", compared);
    for (Moon moon : ephemeris::moons::allMoons) {
        const Compared& c = compared[index(moon)];
        EXPECT_GT(c.seconds.size(), 100u) << ephemeris::moons::name(moon);
        EXPECT_LE(percentile(c.normalised, 0.95), 60) << ephemeris::moons::name(moon);
        EXPECT_LE(percentile(c.normalised, 1), 120) << ephemeris::moons::name(moon);
        EXPECT_EQ(c.missingNotGrazing, 0) << ephemeris::moons::name(moon);
    }
}

// With the short series for Jupiter as well (--ephemeris short): the figures
// the manual gives, held to a few times those measured.
TEST_F(MoonEventsAgainstJpl, TheShortSeriesMovesTheEventsByMinutes) {
    ASSERT_TRUE(library.satelliteFileSpan());
    const ephemeris::positions::ShortSeries series;
    const Ephemeris shortSeries{
        series, ephemeris::orientation::rotationModelFor(series.frame()), std::nullopt, {}, &l12};
    const auto compared = compare(shortSeries, jplEphemeris);
    print("--ephemeris short (the short series and L1.2)", compared);
    for (Moon moon : ephemeris::moons::allMoons) EXPECT_LE(percentile(compared[index(moon)].seconds, 0.5), 600);
}

}  // namespace
}  // namespace jupiter::tables
