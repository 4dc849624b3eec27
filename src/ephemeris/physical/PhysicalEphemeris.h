// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Jupiter as the observer sees it: the central meridians of System I and II,
// the declination of the Earth, the position angle of the axis, the apparent
// diameter, the phase and the magnitude, from the places of a position source
// and the pole and meridians of a rotation model in the same frame.
#include "ephemeris/SineCosine.h"
#include "ephemeris/orientation/Pole.h"
#include "ephemeris/orientation/RotationModel.h"
#include "ephemeris/physical/EphemerisResult.h"
#include "ephemeris/positions/Places.h"
#include "timekeeping/DayCounts.h"

namespace jupiter::ephemeris::physical {

using orientation::PoleDirection;
using orientation::PrimeMeridian;
using positions::Places;

// The sines and cosines of the three angles that the node, the declination
// of the Earth and the position angle are formed from, each taken once: the
// declinations of Jupiter (d) and of its pole (d0), and the pole's right
// ascension less Jupiter's (a0 - a), all radians.
struct DirectionAngles {
    double sinDeclination, cosDeclination;
    double sinPoleDeclination, cosPoleDeclination;
    double sinHourAngle, cosHourAngle;  // of a0 - a
};
DirectionAngles directionAngles(double jupiterRightAscensionRadians, double jupiterDeclinationRadians,
                                double poleRightAscensionRadians, double poleDeclinationRadians);
// The same, with the sine and cosine of the pole's declination at hand.
DirectionAngles directionAngles(double jupiterRightAscensionRadians, double jupiterDeclinationRadians,
                                double poleRightAscensionRadians, SineCosine poleDeclination);

// Angle in Jupiter's equator from the node on the Earth's equator to the
// direction of the Earth, degrees, -90 to 270.
double subEarthNodeAngle(const DirectionAngles& angles);
double subEarthNodeAngle(double jupiterRightAscensionRadians, double jupiterDeclinationRadians,
                         double poleRightAscensionRadians, double poleDeclinationRadians);
// The central meridian of a system at the instant the light left Jupiter,
// degrees, 0 to below 360.
double unroundedCentralMeridianDegrees(const PrimeMeridian& meridian, double daysFromJ2000, double lightTimeDays,
                                       double centuriesFromJ2000, double nodeAngleDegrees);
// The same, rounded to hundredths as the report shows it.
double centralMeridian(const PrimeMeridian& meridian, double daysFromJ2000, double lightTimeDays,
                       double centuriesFromJ2000, double nodeAngleDegrees);
// A central meridian in degrees rounded to hundredths, as the report shows it.
double roundedToHundredths(double degrees);

// Declination of the Earth above Jupiter's equator, degrees.
double earthDeclination(const DirectionAngles& angles);
double earthDeclination(double jupiterRightAscensionRadians, double jupiterDeclinationRadians,
                        double poleRightAscensionRadians, double poleDeclinationRadians);
// Position angle of the axis from north through east, degrees, 0 to below 360.
double axisPositionAngle(const DirectionAngles& angles);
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

// Every quantity of the report from the places, the pole and the prime
// meridians of System I and II, in the order they depend on one another.
// Throws std::invalid_argument when the places and the pole are referred to
// different frames.
EphemerisResult formReport(const Places& places, const PoleDirection& pole, const PrimeMeridian& systemI,
                           const PrimeMeridian& systemII, const timekeeping::DayCounts& instant);

// The angles and the node that every meridian shares, for one direction and pole.
struct SubEarthGeometry {
    DirectionAngles angles;
    double nodeAngleDegrees = 0;
};
SubEarthGeometry subEarthGeometry(const Places& places, const PoleDirection& pole);
// The report from those and System I's and II's unrounded meridians, where
// they are at hand: a table that lists every system's forms them once for
// both. The same refusal of places and a pole of different frames.
struct UnroundedMeridians {
    double systemIDegrees = 0, systemIIDegrees = 0;
};
EphemerisResult formReport(const Places& places, const PoleDirection& pole, const SubEarthGeometry& geometry,
                           const UnroundedMeridians& meridians);

}  // namespace jupiter::ephemeris::physical
