// SPDX-License-Identifier: GPL-3.0-or-later
#include "observing/Nights.h"

#include <algorithm>
#include <cmath>

#include "observing/AltitudeCrossings.h"
#include "observing/NightSky.h"
#include "timekeeping/TimeUnits.h"

namespace jupiter::observing {
namespace {

using events::Direction;
using timekeeping::millisecondsPerDay;
// Turns an evening's date and a longitude into a noon-to-noon span, then searches such a span for
// the Sun's and Jupiter's events. Each body's culminations are found first and handed to both
// altitude searches for that body; the passages found give the single events and the stretches
// whose overlaps make the window.
constexpr auto dayMilliseconds = static_cast<double>(millisecondsPerDay);
constexpr double noonMilliseconds = dayMilliseconds / 2;
constexpr double degreesPerDay = 360;

// The site's local mean time runs ahead of UT by its longitude.
double meanTimeAheadOfUniversalMilliseconds(double longitudeDegrees) {
    // East is positive: 15 degrees gives 15 / 360 * 86400000 = 3600000 ms, one hour ahead; a west
    // longitude gives a negative lead.
    return longitudeDegrees / degreesPerDay * dayMilliseconds;
}

std::optional<double> first(const AltitudePassages& passages, Direction direction) {
    for (const events::Crossing& crossing : passages.crossings)
        if (crossing.direction == direction) return crossing.milliseconds;
    return std::nullopt;
}

std::optional<TimeSpan> longest(const std::vector<TimeSpan>& spans) {
    std::optional<TimeSpan> best;
    // The strict comparison keeps the earlier of two equal spans; an empty list leaves no span.
    for (const TimeSpan& span : spans)
        if (!best || span.lengthMilliseconds() > best->lengthMilliseconds()) best = span;
    return best;
}

}  // namespace

TimeSpan nightOf(std::int64_t eveningDaysFromUnixEpoch, double longitudeDegrees) {
    // Local noon expressed in UTC: day 0 at 15 degrees east starts at 43200000 - 3600000 =
    // 39600000 ms, 11:00 UTC.
    const double from = static_cast<double>(eveningDaysFromUnixEpoch) * dayMilliseconds + noonMilliseconds -
                        meanTimeAheadOfUniversalMilliseconds(longitudeDegrees);
    return {from, from + dayMilliseconds};
}

std::int64_t eveningOfTheNightAt(double utcMilliseconds, double longitudeDegrees) {
    const double meanTime = utcMilliseconds + meanTimeAheadOfUniversalMilliseconds(longitudeDegrees);
    // Rounds down, not towards zero, so that mornings before 1970 noon count back: 0 ms at
    // longitude 0 gives -0.5, hence evening -1, where a bare cast would give 0. Noon itself opens
    // the new night.
    return static_cast<std::int64_t>(std::floor((meanTime - noonMilliseconds) / dayMilliseconds));
}

NightEvents nightEvents(BodyTrack& bodies, const site::Site& site, const ObservingLimits& limits, TimeSpan night) {
    const double middle = (night.fromMilliseconds + night.toMilliseconds) / 2;
    const NightSky sky(bodies, site, night, bodies.terrestrialMinusUniversalSeconds(middle));
    const auto sunAltitude = [&](double t) { return sky.sunAltitude(t); };
    const auto jupiterAltitude = [&](double t) { return sky.jupiterAltitude(t); };
    const auto jupiterObserved = [&](double t) { return sky.jupiterObservedAltitude(t); };
    // The sine of the hour angle is zero at both the upper and the lower culmination, so these
    // lists hold turns of either kind.
    const std::vector<Culmination> sunTurns = culminations([&](double t) { return sky.sunHourAngleSine(t); }, night);
    const std::vector<Culmination> jupiterTurns =
        culminations([&](double t) { return sky.jupiterHourAngleSine(t); }, night);

    NightEvents events;
    const AltitudePassages sunRiseSet = altitudePassages(sunAltitude, sunRiseSetAltitudeDegrees, night, sunTurns);
    events.sunset = first(sunRiseSet, Direction::falling);
    events.sunrise = first(sunRiseSet, Direction::rising);
    const AltitudePassages jupiterRiseSet =
        altitudePassages(jupiterAltitude, jupiterRiseSetAltitudeDegrees, night, jupiterTurns);
    events.jupiterRise = first(jupiterRiseSet, Direction::rising);
    events.jupiterSet = first(jupiterRiseSet, Direction::falling);
    // Lower culminations are passed over, and the first upper one is taken, as two can fall in one
    // night when they come slightly under 24 hours apart.
    const auto transit = std::find_if(jupiterTurns.begin(), jupiterTurns.end(),
                                      [](const Culmination& turn) { return turn.upper; });
    if (transit != jupiterTurns.end()) events.jupiterTransit = transit->milliseconds;

    // The flag picks the side of the limit: false keeps the stretches below it, for the Sun, and
    // true those at or above it, for Jupiter. The altitudes are of the same kinds as in inView,
    // geometric and observed, so the window and that test must change together.
    const std::vector<TimeSpan> dark =
        stretches(altitudePassages(sunAltitude, limits.highestSunAltitudeDegrees, night, sunTurns), false, night);
    const std::vector<TimeSpan> high = stretches(
        altitudePassages(jupiterObserved, limits.lowestJupiterAltitudeDegrees, night, jupiterTurns), true, night);
    events.window = longest(overlaps(dark, high));
    return events;
}

}  // namespace jupiter::observing
