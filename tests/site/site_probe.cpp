// SPDX-License-Identifier: GPL-3.0-or-later
// The site library on the command line, for the comparison with PyEphem.
// Each line of standard input holds
//   latitude longitude height  UT-milliseconds TT-UT  Jupiter's x y z  the Sun's x y z
// (degrees east positive, metres, milliseconds from 1970, seconds, AU on the
// ICRS axes, geocentric astrometric), and gets one line on standard output:
//   Jupiter's observed altitude and azimuth, the Sun's geometric altitude,
//   Jupiter's apparent right ascension (hours) and declination, its elongation,
//   and the pressure (hPa) and temperature (degrees C) taken for the site.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "site/Horizon.h"

int main() {
    using namespace jupiter::site;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        Site site;
        Moment moment;
        AstrometricVector jupiter, sun;
        fields >> site.latitudeDegrees >> site.longitudeDegrees >> site.heightMetres >> moment.universalMilliseconds >>
            moment.terrestrialMinusUniversalSeconds;
        for (double& x : jupiter.au) fields >> x;
        for (double& x : sun.au) fields >> x;
        if (!fields) {
            std::cerr << "site_probe: cannot read '" << line << "'\n";
            return 2;
        }
        const Sky sky = skyAt(moment);
        const SiteSky seen = siteSkyAt(sky, site);
        const HorizontalPlace jupiterSeen = observedPlace(seen, jupiter);
        const HorizontalPlace sunPlace = geometricPlace(seen, sun);
        const EquatorialOfDate apparent = apparentPlace(sky, jupiter);
        const Atmosphere air = standardAtmosphereAt(site.heightMetres);
        std::printf("%.9f %.9f %.9f %.10f %.9f %.9f %.4f %.4f\n", jupiterSeen.altitudeDegrees,
                    jupiterSeen.azimuthDegrees, sunPlace.altitudeDegrees, apparent.rightAscensionHours,
                    apparent.declinationDegrees, elongationDegrees(sky, jupiter, sun), air.pressureHectopascals,
                    air.temperatureCelsius);
    }
    return 0;
}
