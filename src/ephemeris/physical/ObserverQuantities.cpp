// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/physical/ObserverQuantities.h"

#include <stdexcept>

#include "ephemeris/AngleConstants.h"
#include "ephemeris/orientation/Pole.h"
#include "ephemeris/physical/PhaseCorrection.h"
#include "ephemeris/physical/PhysicalEphemeris.h"
#include "ephemeris/physical/SunDeclination.h"
#include "timekeeping/TimeUnits.h"

namespace jupiter::ephemeris::physical {
namespace {

using orientation::RotationModel;

// The angles themselves do not show which equator they are measured on, so a mixture would give
// plausible but wrong meridians. The frame tags are compared before anything is computed.
void requireOneFrame(const Places& places, const RotationModel& rotation) {
    if (places.frame != rotation.frame())
        throw std::invalid_argument("the positions and the rotation model are in different frames");
}

}  // namespace

// Follows the same steps as observerQuantities for one system, without forming the report, so both
// give the same unrounded value for the same input.
double centralMeridianDegrees(MeridianSystem system, const Places& places, const RotationModel& rotation,
                              const timekeeping::DayCounts& instant) {
    // This path never reaches formReport and its frame check, so it needs its own.
    requireOneFrame(places, rotation);
    const PoleDirection pole = orientation::poleDirection(rotation.pole, instant.centuriesFrom1900);
    return unroundedCentralMeridianDegrees(rotation.meridian(system), instant.daysFromJ2000, places.lightTimeDays,
                                           pole.centuriesFromJ2000, subEarthGeometry(places, pole).nodeAngleDegrees);
}

// The report's quantities are formed as the report forms them; the places
// and the pole serve the additions too.
ObserverQuantities observerQuantities(const Places& places, const RotationModel& rotation,
                                      const timekeeping::DayCounts& instant) {
    // The report below refuses places and a pole of different frames.
    ObserverQuantities result;
    // The pole carries the frame of its model, which is how the check in formReport covers the
    // rotation model too.
    const PoleDirection pole = orientation::poleDirection(rotation.pole, instant.centuriesFrom1900);
    const SubEarthGeometry geometry = subEarthGeometry(places, pole);
    // Each system's meridian once: the report rounds System I's and II's.
    for (MeridianSystem system : orientation::meridianSystems) {
        result.centralMeridianDegrees[orientation::indexOf(system)] =
            unroundedCentralMeridianDegrees(rotation.meridian(system), instant.daysFromJ2000, places.lightTimeDays,
                                            pole.centuriesFromJ2000, geometry.nodeAngleDegrees);
    }
    result.report = formReport(places, pole, geometry,
                               {result.centralMeridian(MeridianSystem::I), result.centralMeridian(MeridianSystem::II)});
    const EphemerisResult& report = result.report;

    // The phase angle comes from the finished report. For 11 degrees the correction is 57.2958
    // sin^2(5.5 deg), about 0.53 degrees.
    result.phaseCorrectionDegrees = phaseCorrectionDegrees(report.phaseAngle, places.jupiterHeliocentricLongitude,
                                                           places.earthHeliocentricLongitude);
    for (MeridianSystem system : orientation::meridianSystems) {
        const std::size_t i = orientation::indexOf(system);
        // The signed correction can carry a meridian over either end of the circle: 359.8 + 0.5 =
        // 360.3 becomes 0.3.
        result.litCentralMeridianDegrees[i] =
            reduceDegrees(result.centralMeridianDegrees[i] + result.phaseCorrectionDegrees);
    }
    // The sine and cosine of the pole's declination are already in the geometry and are passed on
    // instead of being formed again.
    result.sunDeclinationDegrees =
        sunDeclinationDegrees(places, pole.rightAscension,
                              {geometry.angles.sinPoleDeclination, geometry.angles.cosPoleDeclination});
    // Days to minutes: 0.03 day is 43.2 minutes.
    result.lightTimeMinutes = places.lightTimeDays * static_cast<double>(timekeeping::minutesPerDay);
    return result;
}

}  // namespace jupiter::ephemeris::physical
