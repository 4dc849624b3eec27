// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One call of the Swiss Ephemeris for a geometric state (private to this library).
#include <string>

#include "ephemeris/Vector3.h"

namespace jupiter::ephemeris::swisseph::calls {

// The library's numbers of the bodies (swephexp.h): planets, and the moons and
// the centres of body as 9000 + 100 x planet + moon (99: the centre of body).
inline constexpr int sunNumber = 0;
inline constexpr int jupiterNumber = 5;
inline constexpr int earthNumber = 14;
inline constexpr int firstGalileanMoonNumber = 9501;  // Io, then Europa, Ganymede, Callisto
inline constexpr int jupiterCentreOfBodyNumber = 9599;

// Where a state is counted from, and from which ephemeris.
enum class Frame {
    barycentricFromFiles,      // the JPL files, from the solar system's barycentre
    heliocentricAnalytical,    // Moshier's theory, from the Sun's centre
};

struct Answer {
    bool answered = false;
    bool fromFiles = false;        // the library read its files (and did not fall back on the theory)
    bool centreOfBody = false;     // the library gave a centre of body rather than a system's barycentre
    State state;             // ICRF, geometric (no light time, aberration or deflection)
    std::string message;           // the library's error or warning, if any
};

// swe_calc for `bodyNumber` at TT Julian date `ttJd`: a geometric state on the
// ICRF axes (the library's J2000 equatorial frame without its frame bias), in
// AU and AU/day. `centreOfBody` asks a planet's centre rather than its system's barycentre.
Answer geometricState(int bodyNumber, double ttJd, Frame frame, bool centreOfBody = false);

}  // namespace jupiter::ephemeris::swisseph::calls
