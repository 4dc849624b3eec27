// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an observer's table adds to the report for one instant: the central
// meridians of all three systems unrounded, those of the illuminated disk,
// the declination of the Sun and the light time, beside the report's own
// quantities.
#include <array>

#include "ephemeris/orientation/RotationModel.h"
#include "ephemeris/physical/EphemerisResult.h"
#include "ephemeris/positions/Places.h"
#include "timekeeping/DayCounts.h"

namespace jupiter::ephemeris::physical {

using orientation::MeridianSystem;

struct ObserverQuantities {
    EphemerisResult report;                        // exactly as the report forms it
    std::array<double, 3> centralMeridianDegrees{};  // by system, unrounded, 0 to below 360
    double phaseCorrectionDegrees = 0;             // signed; added to each meridian
    std::array<double, 3> litCentralMeridianDegrees{};  // of the illuminated disk, 0 to below 360
    double sunDeclinationDegrees = 0;              // planetocentric
    double lightTimeMinutes = 0;                   // Jupiter to the Earth

    double centralMeridian(MeridianSystem system) const { return centralMeridianDegrees[orientation::indexOf(system)]; }
    double litCentralMeridian(MeridianSystem system) const {
        return litCentralMeridianDegrees[orientation::indexOf(system)];
    }
};

// Every quantity at one instant from the places and the rotation model, which
// must be referred to the same frame (std::invalid_argument otherwise).
ObserverQuantities observerQuantities(const positions::Places& places, const orientation::RotationModel& rotation,
                                      const timekeeping::DayCounts& instant);

// The unrounded central meridian of one system: the quantity a transit search
// follows.
double centralMeridianDegrees(MeridianSystem system, const positions::Places& places,
                              const orientation::RotationModel& rotation, const timekeeping::DayCounts& instant);

}  // namespace jupiter::ephemeris::physical
