// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/physical/PhysicalEphemeris.h"

#include <cmath>
#include <stdexcept>

#include "ephemeris/AngleConstants.h"
#include "ephemeris/Vector3.h"
#include "ephemeris/physical/JupiterSize.h"

namespace jupiter::ephemeris::physical {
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

// a, d: Jupiter's right ascension and declination; a0, d0: the pole's; all radians.
double subEarthNodeAngle(double a, double d, double a0, double d0) {
    const double h = a0 - a;
    const double den = cos(d) * sin(h);
    const double num = sin(d0) * cos(d) * cos(h) - cos(d0) * sin(d);
    double angle = std::atan(num / den) * degreesPerRadian;
    if (den < 0) angle = angle + 180;
    return angle;
}

double unroundedCentralMeridianDegrees(const PrimeMeridian& meridian, double daysFromJ2000, double lightTimeDays,
                                       double centuriesFromJ2000, double nodeAngleDegrees) {
    // The rotation is dated back by the light time from Jupiter to the Earth.
    const double w = (daysFromJ2000 - lightTimeDays) * meridian.dailyRateDegreesPerDay + meridian.epochAngleDegrees +
                     meridian.centuryTermDegreesPerCentury * centuriesFromJ2000;
    return reduceDegrees(w - nodeAngleDegrees);
}

double centralMeridian(const PrimeMeridian& meridian, double daysFromJ2000, double lightTimeDays,
                       double centuriesFromJ2000, double nodeAngleDegrees) {
    const double degrees =
        unroundedCentralMeridianDegrees(meridian, daysFromJ2000, lightTimeDays, centuriesFromJ2000, nodeAngleDegrees);
    return std::floor(degrees * 100 + 0.5) / 100;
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

namespace {

// The pole carried to the true equator of date and measured against the
// apparent direction there (Meeus 43, steps 6 to 8).
double apparentAxisPositionAngle(const positions::ApparentPlace& apparent, const PoleDirection& pole) {
    const Vector3 poleOfDate = apparent.fromFrame * unitVector(pole.rightAscension, pole.declination);
    return axisPositionAngle(apparent.rightAscension, apparent.declination, longitudeOf(poleOfDate),
                             latitudeOf(poleOfDate));
}

}  // namespace

EphemerisResult formReport(const Places& places, const PoleDirection& pole, const PrimeMeridian& systemI,
                           const PrimeMeridian& systemII, const timekeeping::DayCounts& instant) {
    if (places.frame != pole.frame) throw std::invalid_argument("the positions and the pole are in different frames");
    EphemerisResult result;
    result.sunEarthDistance = places.sunEarthDistanceAu;
    result.sunJupiterDistance = places.sunJupiterDistanceAu;
    result.earthJupiterDistance = places.earthJupiterDistanceAu;
    result.jupiterRightAscension = places.jupiterRightAscension;
    result.jupiterDeclination = places.jupiterDeclination;
    result.centuriesFromJ2000 = pole.centuriesFromJ2000;
    result.poleRightAscension = pole.rightAscension;
    result.poleDeclination = pole.declination;

    const double a = result.jupiterRightAscension, d = result.jupiterDeclination;
    const double a0 = result.poleRightAscension, d0 = result.poleDeclination;
    const double nodeAngle = subEarthNodeAngle(a, d, a0, d0);
    const double days = instant.daysFromJ2000, centuries = result.centuriesFromJ2000;
    result.centralMeridianI = centralMeridian(systemI, days, places.lightTimeDays, centuries, nodeAngle);
    result.centralMeridianII = centralMeridian(systemII, days, places.lightTimeDays, centuries, nodeAngle);

    result.earthDeclination = earthDeclination(a, d, a0, d0);
    result.axisPositionAngle = places.apparent ? apparentAxisPositionAngle(*places.apparent, pole)
                                               : axisPositionAngle(a, d, a0, d0);
    result.angularDiameter = angularDiameter(result.earthJupiterDistance);
    const double r = result.sunJupiterDistance, delta = result.earthJupiterDistance;
    const double bigR = result.sunEarthDistance;
    result.phase = phase(r, delta, bigR);
    result.phaseAngle = phaseAngle(r, delta, bigR);
    result.magnitude = magnitude(r, delta, result.phaseAngle);
    return result;
}

}  // namespace jupiter::ephemeris::physical
