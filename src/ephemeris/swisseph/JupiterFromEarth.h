// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Jupiter as seen from the centre of the Earth at one instant: the direction
// its light arrives from, the distance it travelled, and the vectors from the
// Sun that the phase and the illumination need.
//
// The light time is iterated to convergence: the light that reaches the Earth
// at t left Jupiter's centre at t - tau, with c tau = |J(t - tau) - E(t)| in
// barycentric coordinates (J. Meeus, Astronomical Algorithms, 2nd ed., 1998,
// ch. 33; Explanatory Supplement to the Astronomical Almanac, 3rd ed., 2013,
// section 7.2). The astrometric direction is that difference, with no
// aberration and no deflection of light (the Sun's, 0.0041" cot(E/2) at an
// elongation E from it, is 0.03" at 15 degrees and 0.004" at 90 degrees, and
// is left out also of the apparent direction). The apparent direction of date adds the annual
// aberration (ERFA's eraAb, relativistic, from the Earth's barycentric
// velocity) and turns it to the true equator and equinox of date with ERFA's
// bias-precession-nutation matrix (IAU 2000B, eraPnm00b, within 1 mas of 2000A).
#include "ephemeris/swisseph/StateSource.h"

namespace jupiter::ephemeris::swisseph {

struct SolarSystemStates {
    Theory theory = Theory::jplFiles;  // barycentric with the JPL files, heliocentric with the theory
    BodyState sun, earth, jupiter;     // geometric, all at the same instant, ICRF
};

// The geometric states of the Sun, the Earth and Jupiter's centre of body at
// TT Julian date ttJd, from the theory that `positions` chooses for it.
SolarSystemStates solarSystemStates(StateSource& positions, double ttJd);

struct JupiterFromEarth {
    Theory theory = Theory::jplFiles;
    Source earthSource = Source::de431;    // also the Sun's
    Source jupiterSource = Source::de431;
    double lightTimeDays = 0;              // tau
    double distanceAu = 0;                 // Delta = c tau, from the Earth at t to Jupiter at t - tau
    Vector3 astrometricDirection{};        // unit vector, ICRF: light time only
    Vector3 sunToJupiterAu{};              // Jupiter at t - tau from the Sun at t - tau, ICRF
    Vector3 jupiterVelocityAuPerDay{};     // Jupiter's velocity about the Sun at t - tau, ICRF
    Vector3 sunToEarthAu{};                // the Earth at t from the Sun at t, ICRF
    Vector3 apparentDirectionOfDate{};     // unit vector, true equator and equinox of date
    Matrix3 celestialToTrueOfDate{};       // the rotation of the apparent direction, ICRF to of date
};

// Jupiter's centre of body from the Earth's centre at TT Julian date ttJd.
JupiterFromEarth jupiterFromEarth(StateSource& positions, double ttJd);

// The same without the apparent direction of date and its rotation, which
// the geometric vectors do not need (the rotation's nutation costs more than
// the states): those two are left as they are.
JupiterFromEarth geometricJupiterFromEarth(StateSource& positions, double ttJd);

}  // namespace jupiter::ephemeris::swisseph
