// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sky at one moment, seen from the Earth's centre: a body's apparent
// right ascension and declination of date and its elongation from the Sun.
//
// The computation is ERFA's (the IAU's SOFA routines): the Earth's position
// and velocity (eraEpv00), the IAU 2000B precession-nutation (eraPnm00b, 1 mas),
// the Earth rotation angle (eraEra00) and, from these, its "star-independent
// astrometry parameters" (eraApci), after which each body costs only the light
// deflection by the Sun and the annual aberration (eraAtciqz). A Sky is built
// once for an instant and serves every body and every site (Horizon.h).
// Angles inside it are ERFA's: radians.
//
// IAU SOFA Board, "SOFA Astrometry Tools" (the cookbook of these routines).
#include <erfa.h>

#include <array>
#include <cstdint>

namespace jupiter::site {

// An instant as the sky takes it. The UTC instant stands in for UT1, from which
// it differs by less than 0.9 s (DUT1, which the program does not know): the
// hour angle is then off by at most 14", 0.004 degrees.
struct Moment {
    std::int64_t universalMilliseconds = 0;       // from 1970-01-01T00:00 UT, days of 86400 s
    double terrestrialMinusUniversalSeconds = 0;  // TT - UT
};

// A body's geocentric astrometric place: the vector from the Earth's centre to
// where the body was when the light now arriving left it (the light time
// applied; the aberration and the deflection of light not), on the axes of
// the ICRS (J2000), astronomical units.
struct AstrometricVector {
    std::array<double, 3> au{};
};

struct EquatorialOfDate {
    double rightAscensionHours = 0;  // from the true equinox of date, 0 to below 24
    double declinationDegrees = 0;   // from the true equator of date
};

// The Earth's place and motion in the solar system: what the aberration and
// the light deflection are formed from. The aberration needs the velocity to
// 1 part in 10 000 for 0.002"; any ephemeris of the Earth serves.
struct EarthOrbit {
    double barycentricPositionVelocity[2][3] = {};  // au and au/day, BCRS
    double heliocentricPosition[3] = {0, 0, 0};     // au, BCRS axes
};

// ERFA's own ephemeris of the Earth (eraEpv00, fitted to the VSOP2000
// planetary theory: 5 km and 5 mm/s over 1900-2100, and for aberration good
// far beyond). It takes about 30 us, most of what skyAt costs.
EarthOrbit earthOrbitAt(Moment moment);

// The Earth at one moment, as ERFA's astrometry routines take it.
struct EarthAtMoment {
    double terrestrialTime[2] = {0, 0};  // TT, Julian date in two parts
    EarthOrbit orbit;
    double cipX = 0, cipY = 0;       // the Celestial Intermediate Pole in the GCRS, radians
    double cioLocator = 0;           // s, radians
    double earthRotationAngle = 0;   // radians, from UT1
    double tioLocator = 0;           // s', radians
    double equationOfOrigins = 0;    // radians: the equinox's right ascension from the CIO
};

struct Sky {
    EarthAtMoment earth;
    eraASTROM geocentric{};                    // ERFA's parameters for an observer at the Earth's centre
    std::array<double, 3> eclipticPoleCirs{};  // the pole of the ecliptic of date, unit vector, CIRS
};

// The sky at a moment, with the Earth's orbit from ERFA or from the caller's
// ephemeris.
Sky skyAt(Moment moment);
Sky skyAt(Moment moment, const EarthOrbit& orbit);

// The sky at a moment within a day of `reference`, for the many evaluations of
// a search: the Earth turned to the moment's rotation angle and moved along
// its velocity, the precession-nutation and the velocity of the reference
// kept. In a day these move the places by less than 0.3" (0.21" at most over
// 2000-2030 at 69.65 degrees north); skyNear costs 0.1 us against skyAt's 30.
Sky skyNear(const Sky& reference, Moment moment);

// The apparent place of date, seen from the Earth's centre.
EquatorialOfDate apparentPlace(const Sky& sky, const AstrometricVector& body);

// The angle between the body and the Sun as seen from the Earth's centre,
// between their apparent places, degrees from -180 to 180: positive when the
// body stands east of the Sun (a greater ecliptic longitude: the evening sky),
// negative west of it.
double elongationDegrees(const Sky& sky, const AstrometricVector& body, const AstrometricVector& sun);

}  // namespace jupiter::site
