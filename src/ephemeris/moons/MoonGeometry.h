// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Galilean moons as the observer sees them: their places beside Jupiter,
// their shadows, and the measures whose changes of sign are the transits,
// occultations, shadow transits and eclipses. Pure functions of plain values:
// Jupiter's position comes from the caller's planetary theory, the moons'
// from a MoonSource.
//
// Coordinates X, Y, Z are in Jupiter equatorial radii (71 492 km):
//   X along Jupiter's equator on the sky, positive towards the west;
//   Y along the projected axis, positive towards Jupiter's north pole;
//   Z along the line of sight, positive away from the Earth (behind Jupiter).
// X and Y are the apparent offset from Jupiter's centre (the central
// projection from the Earth, as in Meeus, Astronomical Algorithms, ch. 44,
// onto the plane through Jupiter's centre across the line of sight); Z is the
// depth in front of or behind that plane.
//
// Jupiter's outline is the ellipse of the spheroid of radii 71 492 and 66 854
// km seen from the observer's planetocentric declination: the Earth's for the
// disk (transits, occultations, shadow transits), the Sun's for Jupiter's own
// shadow (eclipses). Events are those of a centre crossing it: no penumbra,
// no atmosphere, no size of the moon.
//
// Light times, with t the instant of observation and tJ = t - Jupiter's light
// time:
// - X, Y, Z, transits and occultations: each moon at its own light time to the
//   Earth, Jupiter at its own. The moon is seen where it was when its light
//   left, so Jupiter's own motion over the difference counts too (up to 6.3 s
//   and 80 km for Callisto). Jupiter's velocity enters here and in the two
//   below; leaving it out moves the events of Io by 1 s, of Europa by 2 s, of
//   Ganymede by 4 s and of Callisto by 10 s (measured over 120 days of 2025-26).
// - The shadow's X, Y and the shadow transit: the shadow on the plane at tJ,
//   cast by the moon where it was when the sunlight that makes that point of
//   the shadow passed it (tJ less the light time from the moon to the plane).
// - Eclipses: the moon at its own light time to the Earth, as for its place:
//   the instant at which it is seen to vanish. The sunlight that grazes
//   Jupiter reaches the moon later, so the shadow trails Jupiter's motion by
//   that delay. Jupiter's shadow is a cylinder of its outline (seen from the
//   Sun) along the Sun-Jupiter line. The rays from the Sun's centre that graze
//   the outline widen by the distance behind Jupiter over the Sun's: a cone
//   in place of the cylinder would lengthen the eclipses at each end by 2 s
//   for Io, 4.5 s for Europa, 10 s for Ganymede and 26-29 s for Callisto.
// One evaluation of the source, at tJ, serves all of these: the moons' states
// are carried to the other instants (a few seconds away) with their velocity.
#include "ephemeris/moons/Moon.h"
#include "ephemeris/moons/MoonSource.h"
#include "ephemeris/Vector3.h"

namespace jupiter::ephemeris::moons {

// What the geometry needs of Jupiter at one instant. Vectors are in the J2000
// mean equator and equinox.
struct JupiterView {
    double ttJulianDate = 0;  // the instant of observation at the Earth, Julian date, TT
    Vector3 earthToJupiter;   // AU: the Earth at the instant to Jupiter's centre at the instant less its light time
    double lightTimeDays = 0; // Jupiter's light time to the Earth, days
    Vector3 sunToJupiter;     // AU: the Sun's centre to Jupiter's, at the instant less the light time
    Vector3 jupiterVelocity;  // AU/day: Jupiter's velocity about the Sun, then
    Vector3 northPole;        // Jupiter's north pole of rotation, a unit vector
};

// Measures of where a centre lies against Jupiter's outline, in Jupiter
// equatorial radii: negative while the event lasts, positive otherwise, so
// that the event starts and ends at their zeros. Near a zero each is the
// outline distance (below), smooth in time; away from it a measure may have
// corners but does not change sign.
struct EventMeasures {
    double transit = 0;        // the moon's centre on Jupiter's disk, in front of the planet
    double occultation = 0;    // the moon's centre behind the disk
    double shadowTransit = 0;  // the centre of the moon's shadow on the disk
    double eclipse = 0;        // the moon's centre in Jupiter's shadow
};

struct MoonView {
    double x = 0, y = 0, z = 0;       // Jupiter equatorial radii, as above
    double shadowX = 0, shadowY = 0;  // the shadow on the plane across the line of sight, same axes
    // The moon's geocentric phase, degrees, 0 to below 360: its longitude on
    // Jupiter's equator, where it is seen, counted from the point behind the
    // planet (superior geocentric conjunction) in the direction of its
    // motion, so that it is 90 near eastern elongation, 180 at inferior
    // conjunction and 270 near western elongation. For Io, the phase by which
    // radio observers time Jupiter's decametric storms.
    double phaseDegrees = 0;
    EventMeasures measures;
};

// The four moons seen from the Earth at the instant of `jupiter`.
PerMoon<MoonView> viewMoons(const JupiterView& jupiter, const MoonSource& source);

// The axes of the X, Y, Z coordinates for a view along `lineOfSight` (a unit
// vector from the observer towards Jupiter) with Jupiter's north pole `pole`
// (a unit vector): unit vectors towards the west, Jupiter's north, and away.
struct ViewAxes {
    Vector3 west, north, away;
};
ViewAxes viewAxes(Vector3 lineOfSight, Vector3 pole);

// The polar semi-axis of Jupiter's outline seen from a planetocentric
// declination D, in equatorial radii: sqrt((b/a)^2 cos^2 D + sin^2 D), with a
// and b the equatorial and polar radii.
double outlinePolarSemiAxis(double sinDeclination);

// The outline distance of the point (x, y) (equatorial radii) from the outline
// of semi-axes 1 and `polarSemiAxis`: sqrt(x^2 + (y / polarSemiAxis)^2) - 1,
// the distance from the outline along the ray from the centre, counted in
// radii of the outline along that ray; negative inside.
double outlineDistance(double x, double y, double polarSemiAxis);

}  // namespace jupiter::ephemeris::moons
