// SPDX-License-Identifier: GPL-3.0-or-later
// The nights' events: found between the culminations as a scan of every
// second of the night finds them, where the Sun and Jupiter stay up or down
// all night as well; a culmination that grazes the altitude sought; the
// nights' spans; the bodies' track against the source it follows.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "ephemeris/positions/ShortSeries.h"
#include "observing/AltitudeCrossings.h"
#include "observing/NightSky.h"
#include "observing/Nights.h"
#include "timekeeping/UtcInstant.h"

namespace jupiter::observing {
namespace {

constexpr double second = 1000;
constexpr double day = 86400 * second;

double fixedTerrestrialMinusUniversal(double) { return 69.184; }

std::int64_t evening(int year, int month, int dayOfMonth) {
    return timekeeping::daysFromUnixEpoch({year, month, dayOfMonth});
}

// What a scan of every second of the night sees: where each quantity passes
// its threshold between two seconds, and the longest run of seconds in the
// window.
struct Scanned {
    std::optional<double> sunset, sunrise, rise, transit, set;
    std::optional<TimeSpan> window;
};

Scanned scan(const NightSky& sky, TimeSpan night, const ObservingLimits& limits) {
    Scanned found;
    const auto firstOf = [](std::optional<double>& event, double t) {
        if (!event) event = t;
    };
    double runStart = 0;
    bool inRun = false;
    const auto state = [&](double t) {
        struct State {
            bool sunUp, jupiterUp, westOfMeridian, inWindow;
        };
        const double sunAltitude = sky.sunAltitude(t);
        return State{sunAltitude >= sunRiseSetAltitudeDegrees, sky.jupiterAltitude(t) >= jupiterRiseSetAltitudeDegrees,
                     sky.jupiterHourAngleSine(t) > 0,
                     sunAltitude < limits.highestSunAltitudeDegrees &&
                         sky.jupiterObservedAltitude(t) >= limits.lowestJupiterAltitudeDegrees};
    };
    auto before = state(night.fromMilliseconds);
    if (before.inWindow) {
        inRun = true;
        runStart = night.fromMilliseconds;
    }
    const auto closeRun = [&](double end) {
        if (!found.window || end - runStart > found.window->lengthMilliseconds()) found.window = TimeSpan{runStart, end};
        inRun = false;
    };
    for (double t = night.fromMilliseconds + second; t <= night.toMilliseconds; t += second) {
        const auto now = state(t);
        if (before.sunUp && !now.sunUp) firstOf(found.sunset, t);
        if (!before.sunUp && now.sunUp) firstOf(found.sunrise, t);
        if (!before.jupiterUp && now.jupiterUp) firstOf(found.rise, t);
        if (before.jupiterUp && !now.jupiterUp) firstOf(found.set, t);
        // On the meridian, not across the lower culmination: the hour angle
        // passes 0 there, from east to west.
        if (!before.westOfMeridian && now.westOfMeridian && std::fabs(sky.jupiterHourAngleSine(t)) < 0.01)
            firstOf(found.transit, t);
        if (!before.inWindow && now.inWindow) {
            inRun = true;
            runStart = t;
        }
        if (before.inWindow && !now.inWindow) closeRun(t);
        before = now;
    }
    if (inRun) closeRun(night.toMilliseconds);
    return found;
}

// An event found by the search lies in the second before the scan's.
void expectSameEvent(const std::optional<double>& searched, const std::optional<double>& scanned, const char* what,
                     std::int64_t eveningDays) {
    const std::string night = timekeeping::formatInstant({eveningDays * 86400000});
    ASSERT_EQ(searched.has_value(), scanned.has_value()) << what << " on the night of " << night;
    if (searched) {
        EXPECT_LE(*searched, *scanned + 1) << what << " on the night of " << night;
        EXPECT_GT(*searched, *scanned - second - 1) << what << " on the night of " << night;
    }
}

// At 60 and 70 degrees north: the solstices and the equinoxes, the polar
// night and the midnight Sun with the nights between them on which the Sun
// only sets or only rises, and the years in which Jupiter, far north or far
// south of the equator, stays up or down all night at 70 degrees, with the
// nights on which that begins or ends.
TEST(Nights, FindEveryEventThatAScanOfEverySecondFinds) {
    const ephemeris::positions::ShortSeries source;
    BodyTrack bodies(source, fixedTerrestrialMinusUniversal);
    const ObservingLimits limits;
    struct Case {
        site::Site site;
        std::int64_t evening;
    };
    const site::Site helsinki{60.17, 24.94, 20}, tromso{69.65, 18.96, 10};
    const Case cases[] = {
        {helsinki, evening(2023, 3, 20)},  {helsinki, evening(2023, 6, 21)}, {helsinki, evening(2023, 12, 21)},
        {helsinki, evening(2019, 6, 10)},  // Jupiter low in the south, the Sun hardly setting
        {tromso, evening(2019, 6, 20)},    // the midnight Sun; Jupiter never rises
        {tromso, evening(2019, 11, 24)},  {tromso, evening(2019, 11, 25)},  // the last setting before the polar night
        {tromso, evening(2020, 1, 15)},   {tromso, evening(2020, 1, 16)},   // the first rising after it
        {tromso, evening(2020, 12, 19)},  {tromso, evening(2020, 12, 20)},  // Jupiter begins to rise
        {tromso, evening(2024, 5, 24)},   {tromso, evening(2024, 5, 25)},   // and stays up
        {tromso, evening(2026, 7, 21)},   {tromso, evening(2026, 7, 22)},   // and sets again
        {tromso, evening(2025, 12, 15)},  // the polar night with Jupiter up all of it
    };
    for (const Case& c : cases) {
        const TimeSpan night = nightOf(c.evening, c.site.longitudeDegrees);
        const NightEvents events = nightEvents(bodies, c.site, limits, night);
        const NightSky sky(bodies, c.site, night, fixedTerrestrialMinusUniversal(0));
        const Scanned scanned = scan(sky, night, limits);
        expectSameEvent(events.sunset, scanned.sunset, "sunset", c.evening);
        expectSameEvent(events.sunrise, scanned.sunrise, "sunrise", c.evening);
        expectSameEvent(events.jupiterRise, scanned.rise, "Jupiter's rising", c.evening);
        expectSameEvent(events.jupiterTransit, scanned.transit, "Jupiter's transit", c.evening);
        expectSameEvent(events.jupiterSet, scanned.set, "Jupiter's setting", c.evening);
        ASSERT_EQ(events.window.has_value(), scanned.window.has_value()) << c.evening;
        if (events.window) {
            expectSameEvent(events.window->fromMilliseconds, scanned.window->fromMilliseconds, "window start",
                            c.evening);
            expectSameEvent(events.window->toMilliseconds, scanned.window->toMilliseconds, "window end", c.evening);
        }
    }
}

// A body whose highest point comes 150 s after the meridian and lies 0.0005
// degrees above the altitude sought, while it is below it on the meridian:
// it passes the altitude twice, about 68 s either side of its highest point,
// which the culminations alone do not bracket.
TEST(AltitudeCrossings, FindTheTwoPassagesOfAGrazingCulmination) {
    const double rate = 2 * std::numbers::pi / (86164 * second);  // radians of hour angle per millisecond
    const double meridian = 0.3 * day, shift = 150 * second, threshold = -0.567;
    const auto hourAngleSine = [&](double t) { return std::sin(rate * (t - meridian)); };
    const auto altitude = [&](double t) { return threshold + 0.0005 - 40 * (1 - std::cos(rate * (t - meridian - shift))); };
    const TimeSpan span{0, day};
    const std::vector<Culmination> turns = culminations(hourAngleSine, span);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_TRUE(turns[0].upper);
    EXPECT_NEAR(turns[0].milliseconds, meridian, 20);
    const AltitudePassages passages = altitudePassages(altitude, threshold, span, turns);
    EXPECT_FALSE(passages.startsAbove);
    ASSERT_EQ(passages.crossings.size(), 2u);
    const double half = std::acos(1 - 0.0005 / 40) / rate;
    EXPECT_EQ(passages.crossings[0].direction, events::Direction::rising);
    EXPECT_NEAR(passages.crossings[0].milliseconds, meridian + shift - half, 50);
    EXPECT_EQ(passages.crossings[1].direction, events::Direction::falling);
    EXPECT_NEAR(passages.crossings[1].milliseconds, meridian + shift + half, 50);
    const std::vector<TimeSpan> above = stretches(passages, true, span);
    ASSERT_EQ(above.size(), 1u);
    EXPECT_NEAR(above[0].lengthMilliseconds(), 2 * half, 100);
}

// A night runs from the noon of local mean time: 11:06:23 UT at 13.405
// degrees east, 17:08 UT at 77.0 degrees west.
TEST(Nights, RunFromNoonToNoonInTheSitesMeanTime) {
    const TimeSpan berlin = nightOf(evening(2026, 12, 24), 13.405);
    EXPECT_EQ(timekeeping::formatInstant({std::llround(berlin.fromMilliseconds)}), "2026-12-24T11:06:22.800Z");
    EXPECT_EQ(berlin.lengthMilliseconds(), day);
    const TimeSpan washington = nightOf(evening(2026, 12, 24), -77.0);
    EXPECT_EQ(timekeeping::formatInstant({std::llround(washington.fromMilliseconds)}), "2026-12-24T17:08:00Z");
    EXPECT_EQ(eveningOfTheNightAt(washington.fromMilliseconds, -77.0), evening(2026, 12, 24));
    EXPECT_EQ(eveningOfTheNightAt(washington.fromMilliseconds - 1, -77.0), evening(2026, 12, 23));
    EXPECT_EQ(eveningOfTheNightAt(washington.toMilliseconds - 1, -77.0), evening(2026, 12, 24));
    // Far east, the night of an evening begins the UT day before.
    EXPECT_EQ(eveningOfTheNightAt(nightOf(evening(2026, 12, 24), 179.9).fromMilliseconds, 179.9),
              evening(2026, 12, 24));
}

// The track's cubic stays within 0.25" of the source it follows, at the Sun's
// distance, and closer at Jupiter's.
TEST(BodyTrack, FollowsTheSourceBetweenItsNodes) {
    const ephemeris::positions::ShortSeries source;
    BodyTrack track(source, fixedTerrestrialMinusUniversal);
    const auto arcseconds = [](const site::AstrometricVector& a, const site::AstrometricVector& b) {
        double dot = 0, aa = 0, bb = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            dot += a.au[i] * b.au[i];
            aa += a.au[i] * a.au[i];
            bb += b.au[i] * b.au[i];
        }
        return std::acos(std::min(1.0, dot / std::sqrt(aa * bb))) * 180 / std::numbers::pi * 3600;
    };
    double worstSun = 0, worstJupiter = 0;
    for (double t = 1.78e12; t < 1.78e12 + 400 * day; t += 0.37 * day) {
        const SkyBodies tracked = track.at(t), direct = skyBodiesAt(source, t, fixedTerrestrialMinusUniversal(t));
        worstSun = std::max(worstSun, arcseconds(tracked.sun, direct.sun));
        worstJupiter = std::max(worstJupiter, arcseconds(tracked.jupiter, direct.jupiter));
    }
    EXPECT_LT(worstSun, 0.25);
    EXPECT_LT(worstJupiter, 0.05);
}

}  // namespace
}  // namespace jupiter::observing
