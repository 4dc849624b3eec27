// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an observer's table adds to the report for one instant: System III,
// the meridians of the illuminated disk, the declination of the Sun and the
// light time, on top of the report's own computation.
#include "ephemeris/EphemerisResult.h"
#include "ephemeris/PhysicalEphemeris.h"

namespace jupiter::ephemeris {

enum class MeridianSystem { I, II, III };

struct ObserverEphemeris {
    EphemerisResult report;                    // exactly as the report computes it
    double centralMeridianIIIDegrees = 0;      // rounded to hundredths like System I and II
    double phaseCorrectionDegrees = 0;         // signed; added to each meridian
    double litCentralMeridianIDegrees = 0;     // meridians of the illuminated disk, 0 to below 360
    double litCentralMeridianIIDegrees = 0;
    double litCentralMeridianIIIDegrees = 0;
    double sunDeclinationDegrees = 0;          // planetocentric
    double lightTimeMinutes = 0;               // Jupiter to the Earth
};

// The rotation constants of a system: I and II from the rotation table, III
// its own.
RotationSystem rotationSystemOf(MeridianSystem system);

// The unrounded central meridian of one system at an instant, from the
// positions, the pole and the light time; the quantity a transit search
// follows.
double centralMeridianDegrees(MeridianSystem system, double daysFromJ2000, double centuriesFrom1900);

ObserverEphemeris computeObserverEphemeris(double daysFromJ2000, double centuriesFrom1900);

}  // namespace jupiter::ephemeris
