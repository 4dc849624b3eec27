// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/moons/MoonGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ephemeris/moons/Constants.h"

namespace jupiter::ephemeris::moons {
namespace {

// Each light-time iteration takes two passes. The first, with no delay, finds
// the delay to within the moon's speed over the speed of light (parts in
// 10^4), the second to parts in 10^8 of its few seconds.
constexpr int lightTimePasses = 2;

// Full precision here, where the program's nine-digit pi of the report does not apply.
constexpr double degreesPerRadian = 180 / std::numbers::pi;

// A measure for an event that happens inside the outline on one side only:
// `depth` is positive on that side. Off it the measure is the distance from
// the outline's cylinder on that side, which never falls to zero there.
double sidedMeasure(double distance, double depth) {
    if (depth > 0) return distance;
    const double across = std::max(distance, 0.0);
    return std::sqrt(across * across + depth * depth);
}

// Jupiter as seen from one place: the axes of the view and the outline's
// polar semi-axis.
struct Outline {
    ViewAxes axes;
    double polarSemiAxis;
};

Outline outlineSeenAlong(Vector3 lineOfSight, Vector3 pole) {
    // The observer's planetocentric declination: the observer lies at -lineOfSight from Jupiter.
    return {viewAxes(lineOfSight, pole), outlinePolarSemiAxis(-dot(lineOfSight, pole))};
}

// A moon at tJ.
struct MoonAtTJ {
    State state;    // AU, AU/day: the moon about Jupiter
    Vector3 drift;  // AU/day: the moon's velocity about the Sun, Jupiter's included
};

// The moon's place about Jupiter's place at tJ when the moon is taken `delay`
// days earlier (AU): both the moon's motion about Jupiter and Jupiter's about the Sun.
Vector3 earlier(const MoonAtTJ& moon, double delay) { return moon.state.position - delay * moon.drift; }

struct SeenFromEarth {
    double x, y, z;       // equatorial radii
    double delay;         // days: the moon's light time less Jupiter's
    double phaseDegrees;  // 0 to below 360, as MoonView has it
};

// The longitude on Jupiter's equator of `offset` (a moon about Jupiter),
// counted from the direction away from the Earth towards the east: the
// equator holds the axis towards the west and the line of sight's part
// across the pole.
double phaseDegreesOf(Vector3 offset, const ViewAxes& axes, Vector3 pole) {
    const Vector3 awayOnTheEquator = unit(axes.away - dot(axes.away, pole) * pole);
    const double degrees = std::atan2(-dot(offset, axes.west), dot(offset, awayOnTheEquator)) * degreesPerRadian;
    return degrees < 0 ? degrees + 360 : degrees;
}

SeenFromEarth seenFromEarth(const MoonAtTJ& moon, Vector3 earthToJupiter, const ViewAxes& axes, Vector3 pole) {
    const double distance = length(earthToJupiter);
    double delay = 0;
    for (int pass = 0; pass < lightTimePasses; ++pass) {
        delay = (length(earthToJupiter + earlier(moon, delay)) - distance) / lightSpeedAuPerDay;
    }
    const Vector3 offset = earlier(moon, delay);
    const double depth = dot(offset, axes.away);
    // The line from the Earth through the moon meets the plane across the line
    // of sight at distance / (distance + depth) of the offset across it.
    const double perspective = distance / (distance + depth) / equatorialRadiusAu;
    return {dot(offset, axes.west) * perspective, dot(offset, axes.north) * perspective,
            depth / equatorialRadiusAu, delay, phaseDegreesOf(offset, axes, pole)};
}

struct Shadow {
    double x, y;   // equatorial radii, on the plane across the line of sight
    double beyond; // equatorial radii: from the moon to that point along the ray, positive away from the Sun
};

Shadow shadowOnThePlane(const MoonAtTJ& moon, Vector3 sunToJupiter, const ViewAxes& axes) {
    double delay = 0;
    Vector3 point;
    double beyond = 0;  // AU
    for (int pass = 0; pass < lightTimePasses; ++pass) {
        // The ray from the Sun through the moon holds the points scale x sunToMoon
        // from the Sun; the plane through Jupiter across the line of sight those
        // whose offset from Jupiter, scale x sunToMoon - sunToJupiter, is across `away`.
        const Vector3 sunToMoon = sunToJupiter + earlier(moon, delay);
        const double scale = dot(sunToJupiter, axes.away) / dot(sunToMoon, axes.away);
        point = scale * sunToMoon - sunToJupiter;
        beyond = (scale - 1) * length(sunToMoon);
        delay = beyond / lightSpeedAuPerDay;
    }
    return {dot(point, axes.west) / equatorialRadiusAu, dot(point, axes.north) / equatorialRadiusAu,
            beyond / equatorialRadiusAu};
}

double eclipseMeasure(const MoonAtTJ& moon, double delayToEarth, Vector3 jupiterVelocity, const Outline& fromSun) {
    // The moon about Jupiter at the instant it is seen, Jupiter's motion apart.
    const Vector3 moonThen = moon.state.position - delayToEarth * moon.state.velocity;
    // The sunlight that reaches the moon passed Jupiter `delay` earlier, when
    // Jupiter stood behind its place by its velocity times that delay.
    const double delay = dot(moonThen, fromSun.axes.away) / lightSpeedAuPerDay;
    const Vector3 offset = moonThen + delay * jupiterVelocity;
    const double distance = outlineDistance(dot(offset, fromSun.axes.west) / equatorialRadiusAu,
                                            dot(offset, fromSun.axes.north) / equatorialRadiusAu,
                                            fromSun.polarSemiAxis);
    return sidedMeasure(distance, dot(offset, fromSun.axes.away) / equatorialRadiusAu);
}

}  // namespace

ViewAxes viewAxes(Vector3 lineOfSight, Vector3 pole) {
    const Vector3 north = unit(pole - dot(pole, lineOfSight) * lineOfSight);
    // Seen with north up, east is on the left and west on the right.
    return {cross(lineOfSight, north), north, lineOfSight};
}

double outlinePolarSemiAxis(double sinDeclination) {
    constexpr double flattenedAxis = polarRadiusKm / equatorialRadiusKm;
    const double sin2 = sinDeclination * sinDeclination;
    return std::sqrt(flattenedAxis * flattenedAxis * (1 - sin2) + sin2);
}

double outlineDistance(double x, double y, double polarSemiAxis) {
    // Plain square roots: std::hypot's care for overflow costs more than the
    // rest of the geometry, and these values are a few hundred at most.
    const double yScaled = y / polarSemiAxis;
    return std::sqrt(x * x + yScaled * yScaled) - 1;
}

PerMoon<MoonView> viewMoons(const JupiterView& jupiter, const MoonSource& source) {
    const Vector3 pole = unit(jupiter.northPole);
    const Outline fromEarth = outlineSeenAlong(unit(jupiter.earthToJupiter), pole);
    const Outline fromSun = outlineSeenAlong(unit(jupiter.sunToJupiter), pole);
    const MoonStates states = source.states(jupiter.ttJulianDate - jupiter.lightTimeDays);

    PerMoon<MoonView> views;
    for (Moon moon : allMoons) {
        const State& state = states[index(moon)];
        const MoonAtTJ atTJ{state, state.velocity + jupiter.jupiterVelocity};
        const SeenFromEarth seen = seenFromEarth(atTJ, jupiter.earthToJupiter, fromEarth.axes, pole);
        const Shadow shadow = shadowOnThePlane(atTJ, jupiter.sunToJupiter, fromEarth.axes);
        const double onDisk = outlineDistance(seen.x, seen.y, fromEarth.polarSemiAxis);
        views[index(moon)] = {
            .x = seen.x,
            .y = seen.y,
            .z = seen.z,
            .shadowX = shadow.x,
            .shadowY = shadow.y,
            .phaseDegrees = seen.phaseDegrees,
            .measures = {
                .transit = sidedMeasure(onDisk, -seen.z),
                .occultation = sidedMeasure(onDisk, seen.z),
                .shadowTransit =
                    sidedMeasure(outlineDistance(shadow.x, shadow.y, fromEarth.polarSemiAxis), shadow.beyond),
                .eclipse = eclipseMeasure(atTJ, seen.delay, jupiter.jupiterVelocity, fromSun),
            },
        };
    }
    return views;
}

}  // namespace jupiter::ephemeris::moons
