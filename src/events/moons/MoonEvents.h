// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Galilean moons' events: the transits of a moon and of its shadow
// across Jupiter's disk, its eclipses in Jupiter's shadow and its
// occultations behind the disk, each the instant at which the moon's centre
// (or its shadow's) crosses the outline, with no penumbra and no atmosphere
// (MoonGeometry.h). Found as the zeros of the geometry's event measures by
// the one root finder.
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "ephemeris/moons/Moon.h"
#include "ephemeris/moons/MoonGeometry.h"

namespace jupiter::events {

using ephemeris::moons::Moon;
using ephemeris::moons::PerMoon;

enum class MoonEventKind { transit, shadow, eclipse, occultation };

inline constexpr std::array<MoonEventKind, 4> allMoonEventKinds{MoonEventKind::transit, MoonEventKind::shadow,
                                                                MoonEventKind::eclipse, MoonEventKind::occultation};

// "transit", "shadow", "eclipse", "occultation", as the command line spells them.
std::string_view kindName(MoonEventKind kind);
std::optional<MoonEventKind> moonEventKindNamed(std::string_view text);

struct MoonEvent {
    double milliseconds = 0;  // from 1970-01-01T00:00Z (UTC), not rounded
    Moon moon = Moon::io;
    MoonEventKind kind = MoonEventKind::transit;
    bool starts = true;  // the start of the event, or its end
    // Whether the event can be seen from the Earth: false for an eclipse's
    // start or end while the moon is behind the disk, and for an
    // occultation's start or end while the moon is in Jupiter's shadow.
    bool visible = true;
};

// The geometry's measure whose zeros are the events of a kind: negative
// while the event lasts (MoonGeometry.h).
double measureOf(const ephemeris::moons::EventMeasures& measures, MoonEventKind kind);

// "transit_start", "transit_end", "shadow_start", ... "occultation_end".
std::string_view eventName(const MoonEvent& event);

// The four moons as seen at a time (milliseconds from the Unix epoch, UTC).
using MoonViewsAt = std::function<PerMoon<ephemeris::moons::MoonView>(double milliseconds)>;

struct MoonEventQuery {
    double fromMilliseconds = 0, toMilliseconds = 0;  // both ends included
    PerMoon<bool> moons{true, true, true, true};
    std::array<bool, allMoonEventKinds.size()> kinds{true, true, true, true};  // by MoonEventKind
};

// Every event asked for in the range, in order of time.
std::vector<MoonEvent> findMoonEvents(const MoonViewsAt& viewsAt, const MoonEventQuery& query);

// More events than the four moons have in the range, for a limit on a
// listing's length: Io has 8 in its 1.77 days, all four some 8.4 a day.
double largestMoonEventCount(double fromMilliseconds, double toMilliseconds);

}  // namespace jupiter::events
