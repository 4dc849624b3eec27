// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which ephemeris answered, and which one a caller asks for.
//
// The Swiss Ephemeris (Astrodienst, Zurich; Debian's libswe-dev) reads
// compressed copies of JPL's integrations: DE431 for the planets (Debian's
// swe-basic-data, sepl_18.se1, 1800-2400) and JPL's satellite ephemerides from
// HORIZONS for the moons and for Jupiter's centre of body (swe-sat-data,
// sat/sepm95xx.se1, 1800-2200). Without its files the library falls back on
// S. L. Moshier's analytical theory of the planets, which knows no moons and
// gives heliocentric positions only.
#include <string_view>

namespace jupiter::ephemeris::swisseph {

enum class Body { sun, earth, jupiter };

// What a caller asks for. The JPL files give states relative to the solar
// system's barycentre; the analytical theory relative to the Sun's centre.
enum class Theory { jplFiles, analytical };

// What answered one body's state.
enum class Source {
    de431,                   // JPL DE431; for Jupiter its centre of body from the satellite file
    de431SystemBarycentre,   // Jupiter only: the barycentre of its system from DE431, where the
                             // satellite file does not reach (after 2200) or is not installed
    moshier,                 // Moshier's analytical theory, built into the library
    jplSatelliteEphemeris,   // the Galilean moons from JPL's satellite ephemeris
};

// A short name for an output column: "de431", "de431-barycentre", "moshier", "jpl-satellites".
std::string_view sourceName(Source source);

}  // namespace jupiter::ephemeris::swisseph
