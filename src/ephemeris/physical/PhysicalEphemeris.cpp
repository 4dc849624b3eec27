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

// The arcsine by way of the arctangent: s = 0.5 gives atan(0.5 / 0.8660) = 30 degrees. The
// argument must lie within -1 to 1, or the square root is not a number.
double arcsineDegrees(double s) { return std::atan(s / std::sqrt(1 - s * s)) * degreesPerRadian; }

}  // namespace

DirectionAngles directionAngles(double a, double d, double a0, double d0) {
    return directionAngles(a, d, a0, sineCosine(d0));
}

// The formulas below rely on the sense of h, the pole's right ascension less Jupiter's; swapping
// the two would flip the sign of sin(h), and with it the node angle and the position angle. All
// angles are in radians.
DirectionAngles directionAngles(double a, double d, double a0, SineCosine d0) {
    const double h = a0 - a;
    return {sin(d), cos(d), d0.sin, d0.cos, sin(h), cos(h)};
}

// The result runs from -90 to 270 degrees and is left unreduced, since
// unroundedCentralMeridianDegrees subtracts it from W before reducing.
double subEarthNodeAngle(const DirectionAngles& t) {
    const double den = t.cosDeclination * t.sinHourAngle;
    const double num = t.sinPoleDeclination * t.cosDeclination * t.cosHourAngle - t.cosPoleDeclination * t.sinDeclination;
    double angle = std::atan(num / den) * degreesPerRadian;
    // The arctangent of a quotient cannot tell opposite quadrants apart; the sign of the
    // denominator can. With num = 1 and den = -1 it gives -45, and adding 180 gives the true 135.
    if (den < 0) angle = angle + 180;
    return angle;
}

double subEarthNodeAngle(double a, double d, double a0, double d0) {
    return subEarthNodeAngle(directionAngles(a, d, a0, d0));
}

double unroundedCentralMeridianDegrees(const PrimeMeridian& meridian, double daysFromJ2000, double lightTimeDays,
                                       double centuriesFromJ2000, double nodeAngleDegrees) {
    // The rotation is dated back by the light time from Jupiter to the Earth.
    const double w = (daysFromJ2000 - lightTimeDays) * meridian.dailyRateDegreesPerDay + meridian.epochAngleDegrees +
                     meridian.centuryTermDegreesPerCentury * centuriesFromJ2000;
    // One reduction at the end is enough for the many turns in W. At 877.9 degrees a day, a light
    // time of 0.03 day has already taken 26.337 degrees off it.
    return reduceDegrees(w - nodeAngleDegrees);
}

// Halves round up. The result is not reduced again, so 359.996 becomes 360, not 0.
double roundedToHundredths(double degrees) { return std::floor(degrees * 100 + 0.5) / 100; }

double centralMeridian(const PrimeMeridian& meridian, double daysFromJ2000, double lightTimeDays,
                       double centuriesFromJ2000, double nodeAngleDegrees) {
    return roundedToHundredths(
        unroundedCentralMeridianDegrees(meridian, daysFromJ2000, lightTimeDays, centuriesFromJ2000, nodeAngleDegrees));
}

double earthDeclination(const DirectionAngles& t) {
    // This is minus the scalar product of the pole and the direction from the Earth to Jupiter.
    // The minus sign turns that direction round, to point from Jupiter to the Earth, so the result
    // is positive when the north pole is tilted towards the Earth.
    const double s = -t.sinPoleDeclination * t.sinDeclination - t.cosPoleDeclination * t.cosDeclination * t.cosHourAngle;
    return arcsineDegrees(s);
}

double earthDeclination(double a, double d, double a0, double d0) {
    return earthDeclination(directionAngles(a, d, a0, d0));
}

double axisPositionAngle(const DirectionAngles& t) {
    const double num = t.cosPoleDeclination * t.sinHourAngle;
    const double den = t.sinPoleDeclination * t.cosDeclination - t.cosPoleDeclination * t.sinDeclination * t.cosHourAngle;
    double p = std::atan(num / den) * degreesPerRadian;
    // The first step picks the half circle and the second lifts what is still negative: num = -1
    // gives 225 with den = -1, and 315 with den = 1.
    if (den < 0) p = p + 180;
    if (p < 0) p = p + 360;
    // A tiny negative angle plus 360 can round to exactly 360, which this brings back to 0.
    if (p >= 360) p = p - 360;
    return p;
}

double axisPositionAngle(double a, double d, double a0, double d0) {
    return axisPositionAngle(directionAngles(a, d, a0, d0));
}

double angularDiameter(double earthJupiterDistanceAu) { return diameterAtOneAuArcSeconds / earthJupiterDistanceAu; }

// Equals (1 + cos i) / 2, with cos i from the triangle of Sun, Jupiter and Earth. For r = 5.2,
// delta = 5.1 and bigR = 1 it is 105.09 / 106.08 = 0.9907.
double phase(double r, double delta, double bigR) {
    return ((r + delta) * (r + delta) - bigR * bigR) / (r * delta * 4);
}

double phaseAngle(double r, double delta, double bigR) {
    const double c = (r * r + (delta * delta - bigR * bigR)) / (delta * r * 2);
    return std::atan(std::sqrt(1 - c * c) / c) * degreesPerRadian;
}

// The angle is in degrees, as phaseAngle returns it. At r = 5.2, delta = 4.2 and zero phase: 5
// log10(21.84) - 9.395 = -2.70.
double magnitude(double r, double delta, double phaseAngleDegrees) {
    const double i = phaseAngleDegrees;
    return 5 * std::log10(r * delta) + magnitudeAtUnitDistances + linearPhaseCoefficient * i +
           squarePhaseCoefficient * i * i;
}

namespace {

// The pole carried to the true equator of date and measured against the
// apparent direction there (Meeus 43, steps 6 to 8).
double apparentAxisPositionAngle(const positions::ApparentPlace& apparent, const PoleDirection& pole,
                                 SineCosine poleDeclination) {
    const SineCosine a0 = sineCosine(pole.rightAscension);
    // The pole becomes a unit vector so that the matrix of the apparent place can rotate it; its
    // two angles are then read back from the rotated vector.
    const Vector3 poleInFrame{poleDeclination.cos * a0.cos, poleDeclination.cos * a0.sin, poleDeclination.sin};
    const Vector3 poleOfDate = apparent.fromFrame * poleInFrame;
    return axisPositionAngle(apparent.rightAscension, apparent.declination, longitudeOf(poleOfDate),
                             latitudeOf(poleOfDate));
}

}  // namespace

// Does not compare the frames of the two arguments; callers do so themselves or leave it to
// formReport.
SubEarthGeometry subEarthGeometry(const Places& places, const PoleDirection& pole) {
    SubEarthGeometry geometry;
    geometry.angles =
        directionAngles(places.jupiterRightAscension, places.jupiterDeclination, pole.rightAscension, pole.declination);
    geometry.nodeAngleDegrees = subEarthNodeAngle(geometry.angles);
    return geometry;
}

// The days come from the instant but the centuries from the pole, so the pole must have been
// formed for the same instant.
EphemerisResult formReport(const Places& places, const PoleDirection& pole, const PrimeMeridian& systemI,
                           const PrimeMeridian& systemII, const timekeeping::DayCounts& instant) {
    const SubEarthGeometry geometry = subEarthGeometry(places, pole);
    const double days = instant.daysFromJ2000, centuries = pole.centuriesFromJ2000;
    const double nodeAngle = geometry.nodeAngleDegrees;
    return formReport(places, pole, geometry,
                      {unroundedCentralMeridianDegrees(systemI, days, places.lightTimeDays, centuries, nodeAngle),
                       unroundedCentralMeridianDegrees(systemII, days, places.lightTimeDays, centuries, nodeAngle)});
}

// The geometry must come from these same places and this pole, which is not checked here. The
// meridians are expected unrounded, since they are rounded below.
EphemerisResult formReport(const Places& places, const PoleDirection& pole, const SubEarthGeometry& geometry,
                           const UnroundedMeridians& meridians) {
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

    const DirectionAngles& angles = geometry.angles;
    result.centralMeridianI = roundedToHundredths(meridians.systemIDegrees);
    result.centralMeridianII = roundedToHundredths(meridians.systemIIDegrees);

    result.earthDeclination = earthDeclination(angles);
    // With an apparent place, only the position angle is measured on its equator; the Earth's
    // declination and the meridians stay in the frame of the places.
    result.axisPositionAngle =
        places.apparent ? apparentAxisPositionAngle(*places.apparent, pole, {angles.sinPoleDeclination,
                                                                             angles.cosPoleDeclination})
                        : axisPositionAngle(angles);
    result.angularDiameter = angularDiameter(result.earthJupiterDistance);
    const double r = result.sunJupiterDistance, delta = result.earthJupiterDistance;
    const double bigR = result.sunEarthDistance;
    result.phase = phase(r, delta, bigR);
    // Formed before the magnitude, which takes it as an argument.
    result.phaseAngle = phaseAngle(r, delta, bigR);
    result.magnitude = magnitude(r, delta, result.phaseAngle);
    return result;
}

}  // namespace jupiter::ephemeris::physical
