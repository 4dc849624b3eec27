// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/orientation/Pole.h"

#include <cmath>

#include "ephemeris/AngleConstants.h"

namespace jupiter::ephemeris::orientation {

PoleDirection poleDirection(const PoleModel& model, double centuriesFrom1900) {
    PoleDirection pole;
    pole.frame = model.frame;
    // 1900 January 0.5 is JD 2415020.0 and J2000.0 is JD 2451545.0: 36525 days, exactly one Julian
    // century, apart.
    pole.centuriesFromJ2000 = centuriesFrom1900 - 1;
    const double t = pole.centuriesFromJ2000;
    double raDegrees = model.rightAscensionRateDegreesPerCentury * t + model.rightAscensionDegrees;
    double decDegrees = model.declinationRateDegreesPerCentury * t + model.declinationDegrees;
    for (const PolePeriodicTerm& term : model.periodicTerms) {
        // Both amplitudes must be zero to skip a term. The model of date has five such terms, so
        // its pole is the linear part alone.
        if (term.rightAscensionAmplitudeDegrees == 0 && term.declinationAmplitudeDegrees == 0) continue;
        const double angle = (term.angleAtEpochDegrees + term.angleRateDegreesPerCentury * t) * radiansPerDegree;
        raDegrees += term.rightAscensionAmplitudeDegrees * std::sin(angle);
        decDegrees += term.declinationAmplitudeDegrees * std::cos(angle);
    }
    // The sums are reduced in degrees first. A declination of -10 would come out as 350, with the
    // same sine and cosine; the poles near 64.5 pass unchanged.
    pole.rightAscension = reduceDegrees(raDegrees) * radiansPerDegree;
    pole.declination = reduceDegrees(decDegrees) * radiansPerDegree;
    return pole;
}

}  // namespace jupiter::ephemeris::orientation
