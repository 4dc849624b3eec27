// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Jupiter as the observer sees it: the pole, the central meridians of System I
// and II, the declination of the Earth, the position angle of the axis, the
// apparent diameter, the phase and the magnitude.
#include "ephemeris/AngleConstants.h"
#include "ephemeris/EphemerisResult.h"
#include "ephemeris/Positions.h"
#include "ephemeris/RotationElements.h"

namespace jupiter::ephemeris {

struct PoleDirection {
    double centuriesFromJ2000 = 0;  // Julian centuries
    double rightAscension = 0;      // radians
    double declination = 0;         // radians
};

// One rotation system's prime meridian: W = W0 + rate x d + century term x T.
struct RotationSystem {
    double epochAngle = 0;   // degrees at d = 0
    double dailyRate = 0;    // degrees per day
    double centuryTerm = 0;  // degrees per Julian century
};

// Light time across one astronomical unit, days.
inline constexpr double lightDaysPerAu = singlePrecision(0.0057755f);

// Takes the four pole constants from the table.
PoleDirection poleDirection(double centuriesFrom1900, RotationElements& elements);
// Takes the next three constants from the table.
RotationSystem nextRotationSystem(RotationElements& elements);

// Angle in Jupiter's equator from the node on the Earth's equator to the
// direction of the Earth, degrees, -90 to 270.
double subEarthNodeAngle(double jupiterRightAscensionRadians, double jupiterDeclinationRadians,
                         double poleRightAscensionRadians, double poleDeclinationRadians);
// Central meridian at the light-retarded instant, degrees rounded to hundredths.
// The same central meridian before the rounding to hundredths: degrees, 0 to below 360.
double unroundedCentralMeridianDegrees(const RotationSystem& system, double daysFromJ2000,
                                       double earthJupiterDistanceAu, double centuriesFromJ2000,
                                       double nodeAngleDegrees);
double centralMeridian(const RotationSystem& system, double daysFromJ2000, double earthJupiterDistanceAu,
                       double centuriesFromJ2000, double nodeAngleDegrees);

// Declination of the Earth above Jupiter's equator, degrees.
double earthDeclination(double jupiterRightAscensionRadians, double jupiterDeclinationRadians,
                        double poleRightAscensionRadians, double poleDeclinationRadians);
// Position angle of the axis from north through east, degrees, 0 to below 360.
double axisPositionAngle(double jupiterRightAscensionRadians, double jupiterDeclinationRadians,
                         double poleRightAscensionRadians, double poleDeclinationRadians);
// Equatorial diameter, arc seconds.
double angularDiameter(double earthJupiterDistanceAu);
// Illuminated fraction of the disk, 0 to 1.
double phase(double sunJupiterDistanceAu, double earthJupiterDistanceAu, double sunEarthDistanceAu);
// The angle Sun-Jupiter-Earth, degrees.
double phaseAngle(double sunJupiterDistanceAu, double earthJupiterDistanceAu, double sunEarthDistanceAu);
// Visual magnitude V.
double magnitude(double sunJupiterDistanceAu, double earthJupiterDistanceAu, double phaseAngleDegrees);

// Every quantity of the report from the positions, the pole and the two
// rotation systems, in the order they depend on one another.
EphemerisResult formReport(const PositionSeries& positions, const PoleDirection& pole, const RotationSystem& systemI,
                           const RotationSystem& systemII, double daysFromJ2000);

// The whole computation for one instant, given as days from J2000.0 and
// Julian centuries from 1900 January 0.5 (both with ET minus UT applied), in
// the order the quantities depend on one another.
EphemerisResult computeEphemeris(double daysFromJ2000, double centuriesFrom1900, RotationElements& elements);

}  // namespace jupiter::ephemeris
