// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/moons/MoonEvents.h"

#include <algorithm>

#include "ephemeris/moons/Constants.h"
#include "events/RootFinder.h"
#include "timekeeping/TimeUnits.h"

namespace jupiter::events {
namespace {

using ephemeris::moons::allMoons;
using ephemeris::moons::EventMeasures;
using ephemeris::moons::index;
using ephemeris::moons::MoonView;

constexpr std::array<std::string_view, allMoonEventKinds.size()> kindNames{"transit", "shadow", "eclipse",
                                                                           "occultation"};
constexpr std::array<std::array<std::string_view, 2>, allMoonEventKinds.size()> eventNames{{
    {"transit_start", "transit_end"},
    {"shadow_start", "shadow_end"},
    {"eclipse_start", "eclipse_end"},
    {"occultation_start", "occultation_end"},
}};

constexpr std::size_t kindIndex(MoonEventKind kind) { return static_cast<std::size_t>(kind); }

// The moons' mean orbital speeds, km/s: 2 pi a / P from their mean
// semi-major axes and sidereal periods (JPL Solar System Dynamics,
// planetary satellite mean elements): Io 421 700 km in 1.769138 days,
// Europa 671 034 km in 3.551181, Ganymede 1 070 412 km in 7.154553,
// Callisto 1 882 709 km in 16.689018.
constexpr PerMoon<double> orbitalSpeedKmPerSecond{17.334, 13.740, 10.880, 8.204};

// No measure changes faster than this many times the orbital speed, over
// the equatorial radius: up to 1.5 % more speed at perijove (Callisto's
// eccentricity 0.0074), 1.07 for the outline's polar axis, which is at
// least 66 854 / 71 492 of the equatorial one, and 1.21 for the shadow,
// which the slant of the sunlight moves up to 1 + tan 12 degrees as fast
// (12 degrees: Jupiter's largest phase angle). Their product is 1.31.
constexpr double rateMargin = 1.5;

// Each measure divided by its moon's largest rate is a time, in
// milliseconds, that it cannot reach zero sooner than: the root finder's
// bound on the rate is then 1 for all of them.
double largestRatePerMillisecond(Moon moon) {
    return rateMargin * orbitalSpeedKmPerSecond[index(moon)] / ephemeris::moons::equatorialRadiusKm /
           static_cast<double>(timekeeping::millisecondsPerSecond);
}

// The grid of the search: 20 minutes, in which Io moves 0.29 radii. Shorter
// events (grazing ones) are found through the bound on the rate.
constexpr double gridMilliseconds = 20.0 * static_cast<double>(timekeeping::millisecondsPerMinute);
constexpr double resolutionMilliseconds = 10;

struct Searched {
    Moon moon;
    MoonEventKind kind;
    bool listed;  // asked for, or searched only for whether another kind is seen
};

// The kind whose course tells whether an event of `kind` is seen: an
// eclipse is not seen behind the disk, an occultation not in the shadow.
std::optional<MoonEventKind> hiddenBy(MoonEventKind kind) {
    if (kind == MoonEventKind::eclipse) return MoonEventKind::occultation;
    if (kind == MoonEventKind::occultation) return MoonEventKind::eclipse;
    return std::nullopt;
}

// Whether a measure is below zero at t, from its crossings and whether it was at the start.
bool during(const std::vector<Crossing>& crossings, bool atStart, double t) {
    bool inside = atStart;
    for (const Crossing& crossing : crossings) {
        if (crossing.milliseconds > t) break;
        inside = crossing.direction == Direction::falling;
    }
    return inside;
}

}  // namespace

std::string_view kindName(MoonEventKind kind) { return kindNames[kindIndex(kind)]; }

double measureOf(const EventMeasures& measures, MoonEventKind kind) {
    switch (kind) {
    case MoonEventKind::transit: return measures.transit;
    case MoonEventKind::shadow: return measures.shadowTransit;
    case MoonEventKind::eclipse: return measures.eclipse;
    case MoonEventKind::occultation: return measures.occultation;
    }
    return 0;
}

std::optional<MoonEventKind> moonEventKindNamed(std::string_view text) {
    for (MoonEventKind kind : allMoonEventKinds)
        if (kindName(kind) == text) return kind;
    return std::nullopt;
}

std::string_view eventName(const MoonEvent& event) { return eventNames[kindIndex(event.kind)][event.starts ? 0 : 1]; }

std::vector<MoonEvent> findMoonEvents(const MoonViewsAt& viewsAt, const MoonEventQuery& query) {
    std::vector<Searched> searched;
    const auto asked = [&](Moon moon, MoonEventKind kind) {
        return query.moons[index(moon)] && query.kinds[kindIndex(kind)];
    };
    for (Moon moon : allMoons) {
        for (MoonEventKind kind : allMoonEventKinds) {
            const std::optional<MoonEventKind> other = hiddenBy(kind);
            if (asked(moon, kind) || (other && asked(moon, *other)))
                searched.push_back({moon, kind, asked(moon, kind)});
        }
    }
    if (searched.empty()) return {};

    const auto measureAt = [&searched](const PerMoon<MoonView>& views, std::size_t i) {
        const Moon moon = searched[i].moon;
        return measureOf(views[index(moon)].measures, searched[i].kind) / largestRatePerMillisecond(moon);
    };
    const TimeFunctions measures = [&](double milliseconds, std::span<double> values) {
        const PerMoon<MoonView> views = viewsAt(milliseconds);
        for (std::size_t i = 0; i < searched.size(); ++i) values[i] = measureAt(views, i);
    };
    RootSearch search;
    search.fromMilliseconds = query.fromMilliseconds;
    search.toMilliseconds = query.toMilliseconds;
    search.gridMilliseconds = gridMilliseconds;
    search.resolutionMilliseconds = resolutionMilliseconds;
    search.largestRate = 1;
    const std::vector<std::vector<Crossing>> crossings = findCrossingsOfEach(measures, searched.size(), search);

    // Which events go on at the start, for whether the others hide them.
    const PerMoon<MoonView> atStart = viewsAt(query.fromMilliseconds);
    const auto goingOn = [&](Moon moon, MoonEventKind kind, double t) {
        for (std::size_t i = 0; i < searched.size(); ++i)
            if (searched[i].moon == moon && searched[i].kind == kind)
                return during(crossings[i], measureAt(atStart, i) < 0, t);
        return false;
    };
    std::vector<MoonEvent> events;
    for (std::size_t i = 0; i < searched.size(); ++i) {
        if (!searched[i].listed) continue;
        for (const Crossing& crossing : crossings[i]) {
            // A measure falls below zero as its event starts.
            MoonEvent event{crossing.milliseconds, searched[i].moon, searched[i].kind,
                            crossing.direction == Direction::falling};
            const std::optional<MoonEventKind> other = hiddenBy(event.kind);
            event.visible = !other || !goingOn(event.moon, *other, event.milliseconds);
            events.push_back(event);
        }
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const MoonEvent& a, const MoonEvent& b) { return a.milliseconds < b.milliseconds; });
    return events;
}

double largestMoonEventCount(double fromMilliseconds, double toMilliseconds) {
    // Beyond the rate, each kind of each moon may start and end within a short range.
    constexpr double largestEventsPerDay = 10;
    const auto millisecondsPerDay = static_cast<double>(timekeeping::millisecondsPerDay);
    return (toMilliseconds - fromMilliseconds) / millisecondsPerDay * largestEventsPerDay +
           2.0 * static_cast<double>(allMoons.size() * allMoonEventKinds.size());
}

}  // namespace jupiter::events
