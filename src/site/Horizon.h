// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A body's place in the observer's sky: its altitude above the horizon and its
// azimuth, as the eye sees them (with the refraction of the air) or as the
// geometry gives them (without it), and its hour angle.
//
// ERFA carries the body from its astrometric place to the observed one:
// eraApco forms the parameters for an observer on the turning Earth (whose
// motion adds the diurnal aberration), eraAtciqz applies the light deflection
// and the aberration, eraAtioq the Earth's rotation, the site's latitude and
// the refraction. The diurnal parallax, up to 2" for Jupiter and 9" for the
// Sun, is applied first: the body's vector is taken from the site rather than
// from the Earth's centre. The pole of the Earth is taken as fixed in the
// ground (polar motion, below 0.5", is not known to the program).
//
// Refraction: ERFA's model (eraRefco: A tan z + B tan^3 z, fitted to ray
// tracing through a model atmosphere) for the air of the standard atmosphere
// at the site's height (Atmosphere.h). Above 15 degrees of altitude it agrees
// with the Astronomical Almanac's formula to 2"; at 10 degrees it gives 5.2'
// at sea level, 9" less than Bennett's formula. Lower down it falls
// increasingly short of Bennett's (by 0.4' at 6 degrees, 3' at 3 degrees), and
// from about 3.5 degrees to below the horizon eraAtioq holds it near 11' (at
// sea level) where Bennett's reaches 34' at the horizon: altitudes there come
// out up to 0.4 degrees low. Within a few degrees of the horizon every
// refraction model is poor in any case: the bending depends on the
// temperature of the lowest air and changes from night to night by several
// arcminutes.
#include "site/Atmosphere.h"
#include "site/Site.h"
#include "site/Sky.h"

namespace jupiter::site {

struct HorizontalPlace {
    double altitudeDegrees = 0;   // above the horizon, -90 to 90
    double azimuthDegrees = 0;    // from north through east, 0 to below 360
    double hourAngleDegrees = 0;  // west of the meridian, -180 to 180: 0 on the meridian
};

// The sky of one moment seen from one site.
struct SiteSky {
    eraASTROM topocentric{};                  // ERFA's parameters for the observer at the site
    std::array<double, 3> siteFromGeocentre{};  // au, GCRS: the observer's place on the turning Earth
};

// The site's sky with its standard atmosphere, or with the air given.
SiteSky siteSkyAt(const Sky& sky, const Site& site);
SiteSky siteSkyAt(const Sky& sky, const Site& site, const Atmosphere& air);

// Where the body is seen, with the refraction.
HorizontalPlace observedPlace(const SiteSky& siteSky, const AstrometricVector& body);

// Where it is without the refraction: the altitude that twilight and the
// rising and setting of almanacs are defined by.
HorizontalPlace geometricPlace(const SiteSky& siteSky, const AstrometricVector& body);

}  // namespace jupiter::site
