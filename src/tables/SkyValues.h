// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Jupiter in the sky of a row's instant: what the sky columns show, and which
// of it a listing's columns ask for, so that nothing else is computed.
namespace jupiter::tables {

struct SkyValues {
    double altitudeDegrees = 0;      // Jupiter's, observed from the site, with the refraction
    double azimuthDegrees = 0;       // from north through east
    double sunAltitudeDegrees = 0;   // the Sun's centre, geometric
    double rightAscensionHours = 0;  // Jupiter's apparent place of date, geocentric
    double declinationDegrees = 0;
    double elongationDegrees = 0;    // from the Sun, east positive
};

struct SkyNeeds {
    bool horizon = false;         // alt, az
    bool sunAltitude = false;     // sun_alt
    bool equatorial = false;      // ra, dec
    bool elongation = false;      // elongation
    bool any() const { return horizon || sunAltitude || equatorial || elongation; }
    bool site() const { return horizon || sunAltitude; }
};

}  // namespace jupiter::tables
