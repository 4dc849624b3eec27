// SPDX-License-Identifier: GPL-3.0-or-later
// The sky from a site: the sign conventions on cases worked by hand, the
// refraction, the parallax, and the sky carried through a day for a search.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "site/Horizon.h"

namespace jupiter::site {
namespace {

constexpr double degree = std::numbers::pi / 180;

// 2000 January 1, 12:00 UT, when the Greenwich mean sidereal time is
// 280.46061837 degrees (Meeus, Astronomical Algorithms, 2nd ed., eq. 12.4).
constexpr Moment noonOfJ2000{946728000000, 64};
constexpr double siderealTimeAtNoonOfJ2000 = 280.46061837;

// The vector towards a right ascension and declination of J2000.
AstrometricVector towards(double rightAscensionDegrees, double declinationDegrees, double au = 5) {
    const double a = rightAscensionDegrees * degree, d = declinationDegrees * degree;
    return {{au * std::cos(d) * std::cos(a), au * std::cos(d) * std::sin(a), au * std::sin(d)}};
}

double azimuthDifference(double a, double b) { return std::remainder(a - b, 360.0); }

// At J2000 the mean place of date is the place of J2000; the nutation and
// the aberration, up to 40" together, are what the tolerance allows for. A
// body on the meridian stands at 90 - |latitude - declination|, due south of
// the zenith when its declination is less than the latitude.
TEST(Horizon, PutsBodiesWhereTheSiderealTimeAndTheLatitudeSay) {
    struct Case {
        Site site;
        double hourAngleDegrees, declinationDegrees;  // west of the site's meridian
        double altitude, azimuth;
    };
    const Case cases[] = {
        {{52.5, 0, 0}, 0, 0, 37.5, 180},
        {{52.5, 0, 0}, 0, 70, 72.5, 0},        // north of the zenith
        {{-33.9, 0, 0}, 0, 0, 56.1, 0},        // south of the equator, the meridian is seen to the north
        {{-33.9, 0, 0}, 0, -60, 63.9, 180},
        {{52.5, 90, 0}, 0, 0, 37.5, 180},      // east longitudes add to the sidereal time
        {{52.5, -90, 0}, 0, 0, 37.5, 180},
        {{52.5, 0, 0}, -90, 0, 0, 90},         // six hours before the meridian: rising due east
        {{52.5, 0, 0}, 90, 0, 0, 270},         // and setting due west six hours after it
        {{-33.9, 151.2, 0}, 90, 0, 0, 270},
    };
    const Sky sky = skyAt(noonOfJ2000);
    for (const Case& c : cases) {
        const double localSiderealTime = siderealTimeAtNoonOfJ2000 + c.site.longitudeDegrees;
        const AstrometricVector body = towards(localSiderealTime - c.hourAngleDegrees, c.declinationDegrees);
        const HorizontalPlace place = geometricPlace(siteSkyAt(sky, c.site), body);
        EXPECT_NEAR(place.altitudeDegrees, c.altitude, 0.02) << c.site.latitudeDegrees << " " << c.hourAngleDegrees;
        EXPECT_NEAR(azimuthDifference(place.azimuthDegrees, c.azimuth), 0, 0.02) << c.site.latitudeDegrees;
        EXPECT_NEAR(place.hourAngleDegrees, c.hourAngleDegrees, 0.02) << c.site.latitudeDegrees;
    }
    // At the pole a body's altitude is its declination, at any hour.
    for (double hourAngle : {-150.0, 0.0, 100.0})
        EXPECT_NEAR(geometricPlace(siteSkyAt(sky, {90, 0, 0}), towards(hourAngle, 30)).altitudeDegrees, 30, 0.02);
}

// The refraction above 15 degrees of altitude by the Astronomical Almanac's
// formula, R = 0.00452 degrees P tan z / (273 + T), P in hPa and T in degrees C.
double almanacRefractionArcseconds(double zenithDistanceDegrees, double pressure, double temperatureCelsius) {
    return 0.00452 * 3600 * pressure * std::tan(zenithDistanceDegrees * degree) / (273 + temperatureCelsius);
}

TEST(Horizon, RaisesTheBodyByTheRefractionOfTheSitesAir) {
    const Sky sky = skyAt(noonOfJ2000);
    const AstrometricVector body = towards(siderealTimeAtNoonOfJ2000, 0);  // on the meridian, 37.5 degrees up
    const auto refractionArcseconds = [&](const Site& site) {
        const SiteSky seen = siteSkyAt(sky, site);
        return (observedPlace(seen, body).altitudeDegrees - geometricPlace(seen, body).altitudeDegrees) * 3600;
    };
    // The standard atmosphere: 1013.25 hPa and 15 degrees C at sea level,
    // 701.21 hPa and -4.49 degrees C at 3000 m.
    EXPECT_NEAR(refractionArcseconds({52.5, 0, 0}), almanacRefractionArcseconds(52.5, 1013.25, 15), 1);
    EXPECT_NEAR(refractionArcseconds({52.5, 0, 3000}), almanacRefractionArcseconds(52.5, 701.21, -4.49), 1);
    // The refraction lifts the body without turning it.
    const SiteSky seen = siteSkyAt(sky, {52.5, 0, 0});
    EXPECT_NEAR(observedPlace(seen, body).azimuthDegrees, geometricPlace(seen, body).azimuthDegrees, 1e-9);
}

// A body 0.01 AU away on the geocentric horizon is seen lower by the
// horizontal parallax, asin(rho / d), with rho = 6364.9 km, the distance of a
// site at 52.5 degrees from the Earth's centre on the WGS84 ellipsoid.
TEST(Horizon, SeesANearBodyFromTheSiteNotFromTheEarthsCentre) {
    const SiteSky seen = siteSkyAt(skyAt(noonOfJ2000), {52.5, 0, 0});
    const double rightAscension = siderealTimeAtNoonOfJ2000 + 90;
    const double far = geometricPlace(seen, towards(rightAscension, 0, 1000)).altitudeDegrees;
    const double near = geometricPlace(seen, towards(rightAscension, 0, 0.01)).altitudeDegrees;
    EXPECT_NEAR(near - far, -std::asin(6364.9 / 1495978.707) / degree, 0.002);
}

// The precession from J2000 to 2026 December 26 (26.98 Julian years) by
// Meeus eq. 21.1, with m = 3.07496 s, n = 1.33621 s = 20.0431" a year; 40"
// are left for the nutation and the aberration.
TEST(Sky, GivesTheApparentPlaceOfDate) {
    const Sky sky = skyAt({1798243200000, 69});
    const double years = 26.9829;
    for (const auto& [rightAscension, declination] : {std::pair{0.0, 0.0}, {270.0, -23.0}, {100.0, 60.0}}) {
        const double a = rightAscension * degree, d = declination * degree;
        const double shiftSeconds = (3.07496 + 1.33621 * std::sin(a) * std::tan(d)) * years;
        const double shiftArcseconds = 20.0431 * std::cos(a) * years;
        const EquatorialOfDate place = apparentPlace(sky, towards(rightAscension, declination));
        EXPECT_NEAR(std::remainder(place.rightAscensionHours * 3600 - rightAscension * 240, 86400), shiftSeconds,
                    40.0 / 15 / std::cos(d))
            << rightAscension;
        EXPECT_NEAR((place.declinationDegrees - declination) * 3600, shiftArcseconds, 40) << rightAscension;
    }
}

// East of the Sun is a greater ecliptic longitude: a body 10 degrees north of
// the Sun at the equinox stands 4 degrees east of it in longitude.
TEST(Sky, SignsTheElongationEastOfTheSunPositive) {
    struct Case {
        double rightAscension, declination, elongation;
    };
    const Case cases[] = {
        {90, 0, 90}, {270, 0, -90}, {30, 0, 30}, {0, 10, 10}, {0, -10, -10}, {179, 0, 179}, {181, 0, -179},
    };
    const Sky sky = skyAt(noonOfJ2000);
    const AstrometricVector sun = towards(0, 0, 0.983);
    for (const Case& c : cases)
        EXPECT_NEAR(elongationDegrees(sky, towards(c.rightAscension, c.declination), sun), c.elongation, 0.02)
            << c.rightAscension << " " << c.declination;
}

// Carried through a day from a reference, the sky keeps the places that a sky
// formed afresh gives to 0.5".
TEST(Sky, CarriedThroughADayKeepsThePlaces) {
    const Moment reference{1798243200000, 69};
    const Sky start = skyAt(reference);
    const Site site{69.65, 18.96, 10};
    const AstrometricVector jupiter = towards(101, 23, 4.2), sun = towards(275, -23.4, 0.984);
    for (double hours : {-12.0, -1.0, 0.5, 6.0, 12.0}) {
        const Moment moment{reference.universalMilliseconds + static_cast<std::int64_t>(hours * 3600000), 69};
        const Sky carried = skyNear(start, moment), fresh = skyAt(moment);
        for (const AstrometricVector& body : {jupiter, sun}) {
            const HorizontalPlace a = geometricPlace(siteSkyAt(carried, site), body);
            const HorizontalPlace b = geometricPlace(siteSkyAt(fresh, site), body);
            EXPECT_NEAR(a.altitudeDegrees, b.altitudeDegrees, 0.5 / 3600) << hours;
            EXPECT_NEAR(azimuthDifference(a.azimuthDegrees, b.azimuthDegrees) * std::cos(a.altitudeDegrees * degree), 0,
                        0.5 / 3600)
                << hours;
            EXPECT_NEAR(apparentPlace(carried, body).declinationDegrees, apparentPlace(fresh, body).declinationDegrees,
                        0.5 / 3600);
        }
    }
}

}  // namespace
}  // namespace jupiter::site
