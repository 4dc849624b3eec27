// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the ephemeris computes for one instant.
namespace jupiter::ephemeris::physical {

struct EphemerisResult {
    double sunEarthDistance = 0;       // R, AU
    double sunJupiterDistance = 0;     // r, AU
    double earthJupiterDistance = 0;   // Delta, AU
    double jupiterRightAscension = 0;  // radians, -pi/2 to 3pi/2, not reduced
    double jupiterDeclination = 0;     // radians
    double centuriesFromJ2000 = 0;     // Julian centuries
    double poleRightAscension = 0;     // radians, 0 to 2 pi
    double poleDeclination = 0;        // radians
    double centralMeridianI = 0;       // degrees, 0 to 360 in steps of 0.01
    double centralMeridianII = 0;      // degrees
    double axisPositionAngle = 0;      // degrees, 0 to below 360
    double earthDeclination = 0;       // degrees, -90 to 90
    double phaseAngle = 0;             // degrees, Sun-Jupiter-Earth
    double angularDiameter = 0;        // equatorial, arc seconds
    double phase = 0;                  // illuminated fraction
    double magnitude = 0;              // visual
};

}  // namespace jupiter::ephemeris::physical
