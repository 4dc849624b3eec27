// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/Horizon.h"

#include "site/Angles.h"

namespace jupiter::site {
namespace {

constexpr double rightAngleDegrees = 90;
// Polar motion, radians: not known to the program (see Horizon.h).
constexpr double poleOffsetX = 0;
constexpr double poleOffsetY = 0;

// The body's place seen with the parameters given (the copies: see Sky.cpp).
HorizontalPlace placeInTheSky(eraASTROM parameters, std::array<double, 3> siteFromGeocentre,
                              AstrometricVector body) {
    double fromSite[3];
    eraPmp(body.au.data(), siteFromGeocentre.data(), fromSite);
    double rightAscension = 0, declination = 0;
    eraC2s(fromSite, &rightAscension, &declination);
    double cirsRightAscension = 0, cirsDeclination = 0;
    eraAtciqz(rightAscension, declination, &parameters, &cirsRightAscension, &cirsDeclination);
    double azimuth = 0, zenithDistance = 0, hourAngle = 0, observedDeclination = 0, observedRightAscension = 0;
    eraAtioq(cirsRightAscension, cirsDeclination, &parameters, &azimuth, &zenithDistance, &hourAngle,
             &observedDeclination, &observedRightAscension);
    return {rightAngleDegrees - zenithDistance * degreesPerRadian, eraAnp(azimuth) * degreesPerRadian,
            eraAnpm(hourAngle) * degreesPerRadian};
}

}  // namespace

SiteSky siteSkyAt(const Sky& sky, const Site& site) {
    return siteSkyAt(sky, site, standardAtmosphereAt(site.heightMetres));
}

SiteSky siteSkyAt(const Sky& sky, const Site& site, const Atmosphere& air) {
    double refractionA = 0, refractionB = 0;  // radians: the refraction is A tan z + B tan^3 z
    eraRefco(air.pressureHectopascals, air.temperatureCelsius, air.relativeHumidity, air.wavelengthMicrometres,
             &refractionA, &refractionB);
    EarthAtMoment earth = sky.earth;
    SiteSky siteSky;
    eraApco(earth.terrestrialTime[0], earth.terrestrialTime[1], earth.orbit.barycentricPositionVelocity,
            earth.orbit.heliocentricPosition, earth.cipX, earth.cipY, earth.cioLocator, earth.earthRotationAngle,
            site.longitudeDegrees * radiansPerDegree, site.latitudeDegrees * radiansPerDegree, site.heightMetres,
            poleOffsetX, poleOffsetY, earth.tioLocator, refractionA, refractionB, &siteSky.topocentric);
    // ERFA's observer stands at the site on the Earth's barycentric place;
    // the difference is the site's offset from the Earth's centre.
    eraASTROM geocentre = sky.geocentric;
    eraPmp(siteSky.topocentric.eb, geocentre.eb, siteSky.siteFromGeocentre.data());
    return siteSky;
}

HorizontalPlace observedPlace(const SiteSky& siteSky, const AstrometricVector& body) {
    return placeInTheSky(siteSky.topocentric, siteSky.siteFromGeocentre, body);
}

HorizontalPlace geometricPlace(const SiteSky& siteSky, const AstrometricVector& body) {
    eraASTROM withoutRefraction = siteSky.topocentric;
    withoutRefraction.refa = 0;
    withoutRefraction.refb = 0;
    return placeInTheSky(withoutRefraction, siteSky.siteFromGeocentre, body);
}

}  // namespace jupiter::site
