// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/ObserverEphemeris.h"

#include "ephemeris/AngleConstants.h"
#include "ephemeris/PhaseCorrection.h"
#include "ephemeris/Positions.h"
#include "ephemeris/RotationElements.h"
#include "ephemeris/SunDeclination.h"
#include "ephemeris/SystemIII.h"

namespace jupiter::ephemeris {
namespace {

// Computes an observer's quantities for one instant from a single run of the position series and a
// single pass through the rotation table, which feed both the shared report formulas and the
// additions. The table is consumed strictly in sequence, so every pass starts a new reader at its
// first entry. The single-system meridian takes the same route but stops at the unrounded angle.
constexpr double minutesPerDay = 1440;

// The pole and the rotation constants of System I and II, read from the table
// in the order the computation reads them.
struct RotationTable {
    PoleDirection pole;
    RotationSystem systemI, systemII;
};

RotationTable readRotationTable(double centuriesFrom1900) {
    RotationElements elements;
    RotationTable table;
    table.pole = poleDirection(centuriesFrom1900, elements);
    // The reader has no labels, only a position: the pole took entries 0 to 3, so this call gets 4
    // to 6 and the next 7 to 9. Swapping the calls would swap the systems.
    table.systemI = nextRotationSystem(elements);
    table.systemII = nextRotationSystem(elements);
    return table;
}

const RotationSystem& select(const RotationTable& table, MeridianSystem system) {
    switch (system) {
        case MeridianSystem::I: return table.systemI;
        case MeridianSystem::II: return table.systemII;
        case MeridianSystem::III: break;
    }
    // System III has no entries in the table, so its constant is returned.
    return systemIIIRotation;
}

double earthHeliocentricLongitudeRadians(const PositionSeries& positions) { return positions.sunLongitude + pi; }

}  // namespace

// The epoch affects only the pole, so any value serves here; 1 makes its T zero. The result is
// copied out before the temporary table ends.
RotationSystem rotationSystemOf(MeridianSystem system) { return select(readRotationTable(1), system); }

double centralMeridianDegrees(MeridianSystem system, double daysFromJ2000, double centuriesFrom1900) {
    const PositionSeries positions = computePositions(daysFromJ2000, centuriesFrom1900);
    const RotationTable table = readRotationTable(centuriesFrom1900);
    const double nodeAngle = subEarthNodeAngle(positions.jupiterRightAscension, positions.jupiterDeclination,
                                               table.pole.rightAscension, table.pole.declination);
    return unroundedCentralMeridianDegrees(select(table, system), daysFromJ2000, positions.earthJupiterDistance,
                                           table.pole.centuriesFromJ2000, nodeAngle);
}

// The report's quantities are formed as computeEphemeris forms them; the
// positions and the pole serve the additions too.
ObserverEphemeris computeObserverEphemeris(double daysFromJ2000, double centuriesFrom1900) {
    ObserverEphemeris result;
    const PositionSeries positions = computePositions(daysFromJ2000, centuriesFrom1900);
    const RotationTable table = readRotationTable(centuriesFrom1900);
    result.report = formReport(positions, table.pole, table.systemI, table.systemII, daysFromJ2000);
    const EphemerisResult& report = result.report;

    const double a0 = report.poleRightAscension, d0 = report.poleDeclination;
    const double nodeAngle = subEarthNodeAngle(report.jupiterRightAscension, report.jupiterDeclination, a0, d0);
    const double distance = report.earthJupiterDistance;
    const double centuries = report.centuriesFromJ2000;
    // Rounding comes after the reduction, so 359.996 is given as 360, not 0.
    result.centralMeridianIIIDegrees = centralMeridian(systemIIIRotation, daysFromJ2000, distance, centuries, nodeAngle);

    result.phaseCorrectionDegrees = phaseCorrectionDegrees(
        report.phaseAngle, positions.jupiterHeliocentricLongitude, earthHeliocentricLongitudeRadians(positions));
    // Starts from the unrounded meridian and reduces again after the correction: 359.9 + 0.3 gives
    // 0.2. The correction is read from result, so it must be set before the first call.
    const auto lit = [&](const RotationSystem& system) {
        return reduceDegrees(unroundedCentralMeridianDegrees(system, daysFromJ2000, distance, centuries, nodeAngle) +
                             result.phaseCorrectionDegrees);
    };
    result.litCentralMeridianIDegrees = lit(table.systemI);
    result.litCentralMeridianIIDegrees = lit(table.systemII);
    result.litCentralMeridianIIIDegrees = lit(systemIIIRotation);

    result.sunDeclinationDegrees =
        sunDeclinationDegrees(positions.jupiterHeliocentricLongitude, positions.jupiterHeliocentricLatitude,
                              positions.obliquity, a0, d0);
    // About 8.317 minutes per AU, so 5 AU gives some 41.6.
    result.lightTimeMinutes = lightDaysPerAu * distance * minutesPerDay;
    return result;
}

}  // namespace jupiter::ephemeris
