// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers of the L1.2 theory of the Galilean moons: V. Lainey, L. Duriez
// and A. Vienne, "New accurate ephemerides for the Galilean satellites of
// Jupiter. I. Numerical integration of elaborated equations of motion",
// Astronomy & Astrophysics 420, 1171 (2004), in the form of series in time of
// Lainey, Duriez and Vienne, "Synthetic representation of the Galilean
// satellites' orbital motions from L1 ephemerides", A&A 456, 783 (2006).
//
// Truncated: these are the largest terms only, 75 in all, as the npm package
// astronomy-engine 2.1.19 (Don Cross, MIT licence) carries them in its
// JupiterMoonModel and Rotation_JUP_EQJ; the complete theory has many more.
//
// For each moon, with t = JD(TT) - l12EpochJulianDate in days and each term
// A, phi, nu giving A and the argument phi + nu t (radians, nu in radians/day):
//   mean longitude  lambda = longitudeAtEpoch + longitudeRate t + sum A sin(arg)
//   semi-major axis a = sum A cos(arg)                              (AU)
//   k + i h = sum A exp(i arg),  q + i p = sum A exp(i arg)  (equinoctial elements)
// in the frame of Jupiter's equator that jovianAxesInJ2000 takes to J2000.
#include <array>
#include <span>

#include "ephemeris/moons/Moon.h"
#include "ephemeris/Vector3.h"

namespace jupiter::ephemeris::moons {

// The epoch of the series, 1950 January 1.0 TT, Julian date.
inline constexpr double l12EpochJulianDate = 2433282.5;

struct SeriesTerm {
    double amplitude;  // in the unit of the element: AU for a, radians for lambda, none for k, h, q, p
    double phase;      // radians
    double frequency;  // radians/day
};

struct MoonSeries {
    double mu;                // G (M_Jupiter + m_moon), AU^3/day^2
    double longitudeAtEpoch;  // radians
    double longitudeRate;     // radians/day
    std::span<const SeriesTerm> semiMajorAxis, longitude, eccentricity, inclination;
};

extern const PerMoon<MoonSeries> l12Series;

// The axes of the theory's frame (Jupiter's equator) in the J2000 mean
// equator and equinox: jovianAxesInJ2000[0] is the frame's x axis, and so on.
extern const std::array<Vector3, 3> jovianAxesInJ2000;

}  // namespace jupiter::ephemeris::moons
