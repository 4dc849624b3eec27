// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Keplerian orbit in equinoctial elements, which stay regular for the
// nearly circular, nearly equatorial orbits of the Galilean moons, and the
// state that they give.
//
// The elements (R. A. Broucke and P. J. Cefola, "On the equinoctial orbit
// elements", Celestial Mechanics 5, 303, 1972), with e the eccentricity, i the
// inclination, Omega the longitude of the node and varpi that of the pericentre:
//   a            semi-major axis, AU
//   meanLongitude lambda = M + varpi, radians
//   k + i h      = e exp(i varpi)
//   q + i p      = sin(i/2) exp(i Omega), the convention of the L1 theory
//                  (Lainey, Duriez & Vienne 2004), where Broucke and Cefola
//                  use tan(i/2)
#include "ephemeris/Vector3.h"

namespace jupiter::ephemeris::moons {

struct EquinoctialElements {
    double a = 0;              // AU
    double meanLongitude = 0;  // radians
    double k = 0, h = 0;
    double q = 0, p = 0;
};

// The eccentric longitude F (radians) that solves Kepler's equation in
// equinoctial form, lambda = F - k sin F + h cos F, by Newton's method.
double eccentricLongitude(double meanLongitude, double k, double h);

// Position (AU) and velocity (AU/day) in the frame of the elements, for the
// gravitational parameter `mu` (AU^3/day^2) of the central body and the moon.
State stateFromElements(const EquinoctialElements& elements, double mu);

}  // namespace jupiter::ephemeris::moons
