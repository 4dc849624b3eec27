// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/physical/SunDeclination.h"

#include <cmath>

#include "ephemeris/physical/PhysicalEphemeris.h"

namespace jupiter::ephemeris::physical {

double sunDeclinationDegrees(const positions::Places& places, double poleRightAscensionRadians,
                             SineCosine poleDeclination) {
    const double lambda = places.jupiterHeliocentricLongitude;
    const SineCosine beta = places.jupiterHeliocentricLatitudeSineCosine, epsilon = places.obliquitySineCosine;
    // The direction from the Sun to Jupiter on the frame's equator.
    const double sinLambda = std::sin(lambda);
    const double rightAscension =
        std::atan2(sinLambda * epsilon.cos - std::tan(places.jupiterHeliocentricLatitude) * epsilon.sin,
                   std::cos(lambda));
    const double declination = std::asin(beta.sin * epsilon.cos + beta.cos * epsilon.sin * sinLambda);
    // Seen from Jupiter the Sun lies the other way, as the Earth does for the
    // declination of the Earth, so the same formula serves.
    return earthDeclination(directionAngles(rightAscension, declination, poleRightAscensionRadians, poleDeclination));
}

}  // namespace jupiter::ephemeris::physical
