// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/Sky.h"

#include "site/Angles.h"
#include "timekeeping/TimeUnits.h"
#include "timekeeping/UtcInstant.h"

namespace jupiter::site {
namespace {

using timekeeping::julianDateOfUnixEpoch;
using timekeeping::millisecondsPerDay;
using timekeeping::secondsPerDay;

// A body's apparent place in the CIRS, radians: deflected by the Sun and
// aberrated by the observer's motion (ERFA's parameters say which observer).
// (ERFA's routines take their inputs through pointers to mutable data, which
// they leave as they were; the copies keep the callers' values const.)
struct CirsPlace {
    double rightAscension = 0, declination = 0;
};

CirsPlace apparentCirsPlace(eraASTROM parameters, AstrometricVector body) {
    double rightAscension = 0, declination = 0;
    eraC2s(body.au.data(), &rightAscension, &declination);
    CirsPlace place;
    eraAtciqz(rightAscension, declination, &parameters, &place.rightAscension, &place.declination);
    return place;
}

// UT1 and TT as ERFA's two-part Julian dates: the 0h of the day, then the
// fraction of the day.
struct JulianDates {
    double universal[2] = {0, 0};
    double terrestrial[2] = {0, 0};
};

JulianDates julianDatesOf(Moment moment) {
    const auto [days, rest] = timekeeping::splitIntoWholeDays(moment.universalMilliseconds);
    JulianDates dates;
    dates.universal[0] = dates.terrestrial[0] = julianDateOfUnixEpoch + static_cast<double>(days);
    dates.universal[1] = static_cast<double>(rest) / static_cast<double>(millisecondsPerDay);
    dates.terrestrial[1] = dates.universal[1] + moment.terrestrialMinusUniversalSeconds / secondsPerDay;
    return dates;
}

// The moment's Earth rotation angle and, with the orbit and the pole already
// in the sky, ERFA's parameters for the Earth's centre.
void turnAndParameterise(Sky& sky, const JulianDates& dates) {
    EarthAtMoment& earth = sky.earth;
    earth.terrestrialTime[0] = dates.terrestrial[0];
    earth.terrestrialTime[1] = dates.terrestrial[1];
    earth.earthRotationAngle = eraEra00(dates.universal[0], dates.universal[1]);
    eraApci(dates.terrestrial[0], dates.terrestrial[1], earth.orbit.barycentricPositionVelocity,
            earth.orbit.heliocentricPosition, earth.cipX, earth.cipY, earth.cioLocator, &sky.geocentric);
}

std::array<double, 3> unitVector(CirsPlace place) {
    std::array<double, 3> direction{};
    eraS2c(place.rightAscension, place.declination, direction.data());
    return direction;
}

// ERFA's ephemeris of the Earth at the dates.
EarthOrbit earthOrbitOn(const JulianDates& dates) {
    EarthOrbit orbit;
    double heliocentric[2][3];
    // The status only warns of a year outside 1900-2100.
    eraEpv00(dates.terrestrial[0], dates.terrestrial[1], heliocentric, orbit.barycentricPositionVelocity);
    eraCp(heliocentric[0], orbit.heliocentricPosition);
    return orbit;
}

// The sky at the dates, the Earth on the orbit given.
Sky skyOn(const JulianDates& dates, const EarthOrbit& orbit) {
    const double tt1 = dates.terrestrial[0], tt2 = dates.terrestrial[1];
    Sky sky;
    EarthAtMoment& earth = sky.earth;
    earth.orbit = orbit;

    // The celestial pole and the CIO (IAU 2000B, within 1 mas of 2000A).
    double precessionNutation[3][3];
    eraPnm00b(tt1, tt2, precessionNutation);
    eraBpn2xy(precessionNutation, &earth.cipX, &earth.cipY);
    earth.cioLocator = eraS00(tt1, tt2, earth.cipX, earth.cipY);
    earth.equationOfOrigins = eraEors(precessionNutation, earth.cioLocator);
    earth.tioLocator = eraSp00(tt1, tt2);
    turnAndParameterise(sky, dates);

    // The ecliptic pole of date: the third row of the GCRS-to-ecliptic matrix
    // (IAU 2006), carried to the CIRS.
    double toEcliptic[3][3];
    eraEcm06(tt1, tt2, toEcliptic);
    eraRxp(sky.geocentric.bpn, toEcliptic[2], sky.eclipticPoleCirs.data());
    return sky;
}

}  // namespace

EarthOrbit earthOrbitAt(Moment moment) { return earthOrbitOn(julianDatesOf(moment)); }

Sky skyAt(Moment moment) {
    const JulianDates dates = julianDatesOf(moment);
    return skyOn(dates, earthOrbitOn(dates));
}

Sky skyAt(Moment moment, const EarthOrbit& orbit) { return skyOn(julianDatesOf(moment), orbit); }

Sky skyNear(const Sky& reference, Moment moment) {
    const JulianDates dates = julianDatesOf(moment);
    Sky sky = reference;
    EarthOrbit& orbit = sky.earth.orbit;
    const double elapsedDays = (dates.terrestrial[0] - reference.earth.terrestrialTime[0]) +
                               (dates.terrestrial[1] - reference.earth.terrestrialTime[1]);
    for (int axis = 0; axis < 3; ++axis) {
        const double drift = orbit.barycentricPositionVelocity[1][axis] * elapsedDays;
        orbit.barycentricPositionVelocity[0][axis] += drift;
        orbit.heliocentricPosition[axis] += drift;
    }
    turnAndParameterise(sky, dates);
    return sky;
}

EquatorialOfDate apparentPlace(const Sky& sky, const AstrometricVector& body) {
    const CirsPlace place = apparentCirsPlace(sky.geocentric, body);
    // Right ascensions from the true equinox are those from the CIO less the
    // equation of the origins, ERA - GST.
    const double rightAscension = eraAnp(place.rightAscension - sky.earth.equationOfOrigins);
    return {rightAscension * hoursPerRadian, place.declination * degreesPerRadian};
}

double elongationDegrees(const Sky& sky, const AstrometricVector& body, const AstrometricVector& sun) {
    std::array<double, 3> towardsBody = unitVector(apparentCirsPlace(sky.geocentric, body));
    std::array<double, 3> towardsSun = unitVector(apparentCirsPlace(sky.geocentric, sun));
    std::array<double, 3> eclipticPole = sky.eclipticPoleCirs;
    const double separation = eraSepp(towardsSun.data(), towardsBody.data());
    // East of the Sun when the turn from the Sun to the body runs
    // anticlockwise about the ecliptic's north pole.
    double turn[3];
    eraPxp(towardsSun.data(), towardsBody.data(), turn);
    const bool east = eraPdp(turn, eclipticPole.data()) >= 0;
    return (east ? separation : -separation) * degreesPerRadian;
}

}  // namespace jupiter::site
