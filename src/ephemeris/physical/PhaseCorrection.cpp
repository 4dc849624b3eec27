// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/physical/PhaseCorrection.h"

#include <cmath>

#include "ephemeris/AngleConstants.h"

namespace jupiter::ephemeris::physical {

double phaseCorrectionDegrees(double phaseAngleDegrees, double jupiterHeliocentricLongitudeRadians,
                              double earthHeliocentricLongitudeRadians) {
    // The shift of the light centre: half of (1 - cos i) as an angle on the disk.
    const double halfAngle = phaseAngleDegrees * radiansPerDegree / 2;
    const double correction = degreesPerRadian * std::sin(halfAngle) * std::sin(halfAngle);
    const double side = std::sin(jupiterHeliocentricLongitudeRadians - earthHeliocentricLongitudeRadians);
    return side < 0 ? -correction : correction;
}

}  // namespace jupiter::ephemeris::physical
