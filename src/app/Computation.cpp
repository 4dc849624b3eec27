// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Computation.h"

#include "ephemeris/orientation/Pole.h"
#include "ephemeris/physical/PhysicalEphemeris.h"
#include "ephemeris/positions/ShortSeries.h"

namespace jupiter::app {

// Turns the day counts already in time into the report's quantities: formReport combines the
// short-series places, the pole direction and both prime meridians.
ephemeris::physical::EphemerisResult computeEphemeris(const ObservationTime& time, RotationElements& elements) {
    const timekeeping::DayCounts instant{time.daysFromJ2000, time.centuriesFrom1900};
    const ephemeris::positions::Places places = ephemeris::positions::ShortSeries{}.placesAt(instant);
    const auto pole = ephemeris::orientation::poleDirection(readPole(elements), instant.centuriesFrom1900);
    // Reading advances the table, so identical calls give System I, then System II; as separate
    // statements their order is fixed.
    const auto systemI = readPrimeMeridian(elements);
    const auto systemII = readPrimeMeridian(elements);
    return ephemeris::physical::formReport(places, pole, systemI, systemII, instant);
}

}  // namespace jupiter::app
