#pragma once
// Jupiter as the observer sees it: the pole, the central meridians of System I
// and II, the declination of the Earth, the position angle of the axis, the
// apparent diameter, the phase and the magnitude.
#include "ephemeris/AngleConstants.h"
#include "ephemeris/EphemerisResult.h"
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
// direction of the Earth, degrees, -90 to 270. All arguments in radians.
double subEarthNodeAngle(double rightAscension, double declination, double poleRightAscension,
                         double poleDeclination);
// Central meridian at the light-retarded instant, degrees rounded to hundredths.
double centralMeridian(const RotationSystem& system, double daysFromJ2000, double earthJupiterDistance,
                       double centuriesFromJ2000, double nodeAngle);

double earthDeclination(double rightAscension, double declination, double poleRightAscension,
                        double poleDeclination);
double axisPositionAngle(double rightAscension, double declination, double poleRightAscension,
                         double poleDeclination);
double angularDiameter(double earthJupiterDistance);
double phase(double sunJupiterDistance, double earthJupiterDistance, double sunEarthDistance);
double phaseAngle(double sunJupiterDistance, double earthJupiterDistance, double sunEarthDistance);
double magnitude(double sunJupiterDistance, double earthJupiterDistance, double phaseAngleDegrees);

// The whole computation for one instant, given as days from J2000.0 and
// Julian centuries from 1900 January 0.5 (both with ET minus UT applied), in
// the order the quantities depend on one another.
EphemerisResult computeEphemeris(double daysFromJ2000, double centuriesFrom1900, RotationElements& elements);

}  // namespace jupiter::ephemeris
