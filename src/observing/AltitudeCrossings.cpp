// SPDX-License-Identifier: GPL-3.0-or-later
#include "observing/AltitudeCrossings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "timekeeping/TimeUnits.h"

namespace jupiter::observing {
namespace {

constexpr auto hour = static_cast<double>(timekeeping::millisecondsPerHour);
// The culminations lie 12 hours apart (11.97 for the stars, a little more for
// the Sun and the planets): a grid of 3 hours holds at most one in a step.
constexpr double culminationGridMilliseconds = 3 * hour;
// Crossings are refined to this, and listed to the second.
constexpr double resolutionMilliseconds = 10;
// A culmination closer than this to the altitude sought may graze it.
constexpr double grazeMarginDegrees = 0.5;
// The turning point of the altitude is sought this far either side of the
// culmination, to a second.
constexpr double turningPointReachMilliseconds = hour;
constexpr double turningPointResolutionMilliseconds = 1000;

// The time in [a, b] at which the altitude is highest (or lowest), by golden
// section: the altitude has one turning point there.
double turningPoint(const events::TimeFunction& altitude, double a, double b, bool highest) {
    const double shrink = (std::sqrt(5.0) - 1) / 2;
    const double sign = highest ? 1 : -1;
    double c = b - shrink * (b - a), d = a + shrink * (b - a);
    double fc = sign * altitude(c), fd = sign * altitude(d);
    while (b - a > turningPointResolutionMilliseconds) {
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - shrink * (b - a);
            fc = sign * altitude(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + shrink * (b - a);
            fd = sign * altitude(d);
        }
    }
    return (a + b) / 2;
}

}  // namespace

std::vector<Culmination> culminations(const events::TimeFunction& hourAngleSine, TimeSpan span) {
    events::RootSearch search;
    search.fromMilliseconds = span.fromMilliseconds;
    search.toMilliseconds = span.toMilliseconds;
    search.gridMilliseconds = culminationGridMilliseconds;
    search.resolutionMilliseconds = resolutionMilliseconds;
    std::vector<Culmination> found;
    for (const events::Crossing& crossing : events::findCrossings(hourAngleSine, search))
        found.push_back({crossing.milliseconds, crossing.direction == events::Direction::rising});
    return found;
}

AltitudePassages altitudePassages(const events::TimeFunction& altitudeDegrees, double threshold, TimeSpan span,
                                  std::span<const Culmination> culminations) {
    // Above counts from the threshold itself: an exact zero is taken as a
    // value just above it, so that every change of side has its crossing.
    const auto height = [&](double t) {
        const double h = altitudeDegrees(t) - threshold;
        return h == 0 ? std::numeric_limits<double>::min() : h;
    };
    // The bounds of the stretches in which the altitude moves one way, with
    // the heights above the threshold there.
    struct Bound {
        double milliseconds, height;
    };
    std::vector<Bound> bounds{{span.fromMilliseconds, height(span.fromMilliseconds)}};
    for (const Culmination& culmination : culminations) {
        const double t = culmination.milliseconds;
        bounds.push_back({t, height(t)});
        if (std::fabs(bounds.back().height) < grazeMarginDegrees) {
            const double a = std::max(span.fromMilliseconds, t - turningPointReachMilliseconds);
            const double b = std::min(span.toMilliseconds, t + turningPointReachMilliseconds);
            if (a < b) {
                const double turn = turningPoint(altitudeDegrees, a, b, culmination.upper);
                bounds.push_back({turn, height(turn)});
            }
        }
    }
    bounds.push_back({span.toMilliseconds, height(span.toMilliseconds)});
    std::sort(bounds.begin(), bounds.end(), [](const Bound& a, const Bound& b) { return a.milliseconds < b.milliseconds; });

    AltitudePassages passages;
    passages.startsAbove = bounds.front().height > 0;
    for (std::size_t i = 1; i < bounds.size(); ++i) {
        const Bound a = bounds[i - 1], b = bounds[i];
        if ((a.height > 0) == (b.height > 0) || !(a.milliseconds < b.milliseconds)) continue;
        // The two bounds, whose heights are known, bracket the crossing.
        const double t = events::refineCrossing(height, a.milliseconds, a.height, b.milliseconds, b.height,
                                                resolutionMilliseconds);
        passages.crossings.push_back({t, a.height < 0 ? events::Direction::rising : events::Direction::falling});
    }
    return passages;
}

std::vector<TimeSpan> stretches(const AltitudePassages& passages, bool above, TimeSpan span) {
    std::vector<TimeSpan> found;
    bool inside = passages.startsAbove == above;
    double start = span.fromMilliseconds;
    for (const events::Crossing& crossing : passages.crossings) {
        const bool nowAbove = crossing.direction == events::Direction::rising;
        if (inside && nowAbove != above) found.push_back({start, crossing.milliseconds});
        if (!inside && nowAbove == above) start = crossing.milliseconds;
        inside = nowAbove == above;
    }
    if (inside) found.push_back({start, span.toMilliseconds});
    return found;
}

}  // namespace jupiter::observing
