// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/PhysicalEphemeris.h"

#include <cmath>

#include "ephemeris/JupiterSize.h"
#include "ephemeris/Positions.h"

namespace jupiter::ephemeris {
namespace {

using std::cos;
using std::sin;

// Jupiter's visual magnitude, from A. Mallama and J. L. Hilton, "Computing
// apparent planetary magnitudes for The Astronomical Almanac", Astronomy and
// Computing 25, 10 (2018): V = 5 log10(r Delta) + V(1,0) + c1 i + c2 i^2, with
// i the phase angle in degrees. The paper fits it for i up to 12 degrees,
// which covers every angle Jupiter shows from the Earth. (The older law
// 5 log10(r Delta) - 9.09 + 0.016 i, with the phase term of Mars, made Jupiter
// 0.3 mag too faint at opposition and 0.4 mag near quadrature.)
constexpr double magnitudeAtUnitDistances = -9.395;  // V(1,0), mag
constexpr double linearPhaseCoefficient = -3.7e-4;   // mag per degree
constexpr double squarePhaseCoefficient = 6.16e-4;   // mag per square degree

double arcsineDegrees(double s) { return std::atan(s / std::sqrt(1 - s * s)) * degreesPerRadian; }

}  // namespace

PoleDirection poleDirection(double centuriesFrom1900, RotationElements& elements) {
    PoleDirection pole;
    pole.centuriesFromJ2000 = centuriesFrom1900 - 1;
    const double ra0 = elements.next(), raRate = elements.next();
    const double dec0 = elements.next(), decRate = elements.next();
    const double raDegrees = raRate * pole.centuriesFromJ2000 + ra0;
    const double decDegrees = decRate * pole.centuriesFromJ2000 + dec0;
    pole.rightAscension = reduceDegrees(raDegrees) * radiansPerDegree;
    pole.declination = reduceDegrees(decDegrees) * radiansPerDegree;
    return pole;
}

RotationSystem nextRotationSystem(RotationElements& elements) {
    RotationSystem system;
    system.epochAngle = elements.next();
    system.dailyRate = elements.next();
    system.centuryTerm = elements.next();
    return system;
}

// a, d: Jupiter's right ascension and declination; a0, d0: the pole's; all radians.
double subEarthNodeAngle(double a, double d, double a0, double d0) {
    const double h = a0 - a;
    const double den = cos(d) * sin(h);
    const double num = sin(d0) * cos(d) * cos(h) - cos(d0) * sin(d);
    double angle = std::atan(num / den) * degreesPerRadian;
    if (den < 0) angle = angle + 180;
    return angle;
}

double unroundedCentralMeridianDegrees(const RotationSystem& system, double daysFromJ2000,
                                       double earthJupiterDistanceAu, double centuriesFromJ2000,
                                       double nodeAngleDegrees) {
    // The rotation is dated back by the light time from Jupiter to the Earth.
    const double w = (daysFromJ2000 - lightDaysPerAu * earthJupiterDistanceAu) * system.dailyRate +
                     system.epochAngle + system.centuryTerm * centuriesFromJ2000;
    return reduceDegrees(w - nodeAngleDegrees);
}

double centralMeridian(const RotationSystem& system, double daysFromJ2000, double earthJupiterDistance,
                       double centuriesFromJ2000, double nodeAngleDegrees) {
    const double meridian = unroundedCentralMeridianDegrees(system, daysFromJ2000, earthJupiterDistance,
                                                            centuriesFromJ2000, nodeAngleDegrees);
    return std::floor(meridian * 100 + 0.5) / 100;
}

double earthDeclination(double a, double d, double a0, double d0) {
    const double s = -sin(d0) * sin(d) - cos(d0) * cos(d) * cos(a0 - a);
    return arcsineDegrees(s);
}

double axisPositionAngle(double a, double d, double a0, double d0) {
    const double num = cos(d0) * sin(a0 - a);
    const double den = sin(d0) * cos(d) - cos(d0) * sin(d) * cos(a0 - a);
    double p = std::atan(num / den) * degreesPerRadian;
    if (den < 0) p = p + 180;
    if (p < 0) p = p + 360;
    if (p >= 360) p = p - 360;
    return p;
}

double angularDiameter(double earthJupiterDistanceAu) { return diameterAtOneAuArcSeconds / earthJupiterDistanceAu; }

double phase(double r, double delta, double bigR) {
    return ((r + delta) * (r + delta) - bigR * bigR) / (r * delta * 4);
}

double phaseAngle(double r, double delta, double bigR) {
    const double c = (r * r + (delta * delta - bigR * bigR)) / (delta * r * 2);
    return std::atan(std::sqrt(1 - c * c) / c) * degreesPerRadian;
}

double magnitude(double r, double delta, double phaseAngleDegrees) {
    const double i = phaseAngleDegrees;
    return 5 * std::log10(r * delta) + magnitudeAtUnitDistances + linearPhaseCoefficient * i +
           squarePhaseCoefficient * i * i;
}

EphemerisResult formReport(const PositionSeries& positions, const PoleDirection& pole, const RotationSystem& systemI,
                           const RotationSystem& systemII, double daysFromJ2000) {
    EphemerisResult result;
    result.sunEarthDistance = positions.sunEarthDistance;
    result.sunJupiterDistance = positions.sunJupiterDistance;
    result.earthJupiterDistance = positions.earthJupiterDistance;
    result.jupiterRightAscension = positions.jupiterRightAscension;
    result.jupiterDeclination = positions.jupiterDeclination;
    result.centuriesFromJ2000 = pole.centuriesFromJ2000;
    result.poleRightAscension = pole.rightAscension;
    result.poleDeclination = pole.declination;

    const double a = result.jupiterRightAscension, d = result.jupiterDeclination;
    const double a0 = result.poleRightAscension, d0 = result.poleDeclination;
    const double nodeAngle = subEarthNodeAngle(a, d, a0, d0);
    result.centralMeridianI = centralMeridian(systemI, daysFromJ2000, result.earthJupiterDistance,
                                              result.centuriesFromJ2000, nodeAngle);
    result.centralMeridianII = centralMeridian(systemII, daysFromJ2000, result.earthJupiterDistance,
                                               result.centuriesFromJ2000, nodeAngle);

    result.earthDeclination = earthDeclination(a, d, a0, d0);
    result.axisPositionAngle = axisPositionAngle(a, d, a0, d0);
    result.angularDiameter = angularDiameter(result.earthJupiterDistance);
    const double r = result.sunJupiterDistance, delta = result.earthJupiterDistance;
    const double bigR = result.sunEarthDistance;
    result.phase = phase(r, delta, bigR);
    result.phaseAngle = phaseAngle(r, delta, bigR);
    result.magnitude = magnitude(r, delta, result.phaseAngle);
    return result;
}

EphemerisResult computeEphemeris(double daysFromJ2000, double centuriesFrom1900, RotationElements& elements) {
    const PositionSeries positions = computePositions(daysFromJ2000, centuriesFrom1900);
    // The table is read in its order: the pole, then System I, then System II.
    const PoleDirection pole = poleDirection(centuriesFrom1900, elements);
    const RotationSystem systemI = nextRotationSystem(elements);
    const RotationSystem systemII = nextRotationSystem(elements);
    return formReport(positions, pole, systemI, systemII, daysFromJ2000);
}

}  // namespace jupiter::ephemeris
