// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/physical/SunDeclination.h"

#include <cmath>

#include "ephemeris/physical/PhysicalEphemeris.h"

namespace jupiter::ephemeris::physical {

double sunDeclinationDegrees(double lambda, double beta, double epsilon, double poleRightAscensionRadians,
                             double poleDeclinationRadians) {
    using std::cos;
    using std::sin;
    // The direction from the Sun to Jupiter on the equator of date.
    const double rightAscension = std::atan2(sin(lambda) * cos(epsilon) - std::tan(beta) * sin(epsilon), cos(lambda));
    const double declination = std::asin(sin(beta) * cos(epsilon) + cos(beta) * sin(epsilon) * sin(lambda));
    // Seen from Jupiter the Sun lies the other way, as the Earth does for the
    // declination of the Earth, so the same formula serves.
    return earthDeclination(rightAscension, declination, poleRightAscensionRadians, poleDeclinationRadians);
}

}  // namespace jupiter::ephemeris::physical
