// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Jupiter and the Sun as the observer's sky takes them: geocentric
// astrometric vectors on the axes of the ICRS, from any position source.
#include <cstdint>

#include "ephemeris/positions/PositionSource.h"
#include "site/Sky.h"

namespace jupiter::observing {

struct SkyBodies {
    site::AstrometricVector jupiter;  // au: to Jupiter's centre one light time earlier
    site::AstrometricVector sun;      // au
};

// The vectors at a UTC instant (UT1 taken as UTC) with TT - UT in seconds.
//
// Jupiter's is the source's Earth-to-Jupiter vector, whose light time the
// source has applied. The Sun's is the Sun-to-Earth vector turned round: in
// the 8.3 minutes its light takes the Sun moves about the solar system's
// barycentre by some 7 km (0.01"), so the light time changes nothing that
// shows (against PyEphem's astrometric Sun the two agree to 0.07"). Both are
// carried from the source's frame to J2000 with ERFA's precession
// (ephemeris/frames), which the ICRS matches to 0.02".
SkyBodies skyBodiesAt(const ephemeris::positions::PositionSource& source, double utcMilliseconds,
                      double terrestrialMinusUniversalSeconds);

}  // namespace jupiter::observing
