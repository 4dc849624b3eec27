// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/positions/ShortSeries.h"

#include "timekeeping/TimeUnits.h"

#include <cmath>

#include "ephemeris/AngleConstants.h"
#include "ephemeris/EclipticEquator.h"

namespace jupiter::ephemeris::positions {
namespace {

// A fundamental argument: constant (revolutions) + rate (revolutions/day) x d,
// reduced to a fraction of a turn and expressed in radians.
double fundamentalArgument(double constant, double rate, double d) {
    double revolutions = rate * d + constant;
    return (revolutions - std::floor(revolutions)) * twoPi;
}

// The arcsine of z, formed as an arctangent.
double arcsine(double z) { return std::atan(z / std::sqrt(1 - z * z)); }

}  // namespace

PositionSeries computePositions(double d, double t) {
    using std::cos;
    using std::sin;
    PositionSeries p;
    const double ls = p.sunMeanLongitude = fundamentalArgument(singlePrecision(0.779072f), 0.00273790931, d);
    const double gs = p.sunMeanAnomaly = fundamentalArgument(singlePrecision(0.993126f), 0.0027377785, d);
    const double l5 = p.jupiterMeanLongitude = fundamentalArgument(singlePrecision(0.089608f), 0.00023080893, d);
    const double g5 = p.jupiterMeanAnomaly = fundamentalArgument(singlePrecision(0.056531f), 0.00023080893, d);
    const double g6 = p.saturnMeanAnomaly =
        fundamentalArgument(singlePrecision(0.882987f), singlePrecision(0.00009294371f), d);

    // The Sun: longitude sum S in arc seconds, distance R in AU.
    double s = 6910 * sin(gs);
    s = 72 * sin(2 * gs) + s;
    s = s - sin(gs) * t * 17;
    s = s - cos(gs - g5) * 7;
    double bigR = singlePrecision(1.00014f) - cos(gs) * singlePrecision(0.01675f);
    bigR = bigR - cos(2 * gs) * singlePrecision(0.00014f);
    const double lambdaS = p.sunLongitude = s / arcSecondsPerRadian + ls;

    // Jupiter's heliocentric longitude sum P, arc seconds. The leading term,
    // the equation of the centre, is 19934" sin G5 in Van Flandern and
    // Pulkkinen's table, and 19934" is right: it is 2 e with Jupiter's
    // eccentricity e = 0.0483. The 11934" of an earlier version puts Jupiter
    // up to 2.2 degrees off in longitude, which turns the central meridians
    // up to 2.8 degrees (1.5 degrees in the median) and the position angle up
    // to 1.3 degrees away from an independent ephemeris.
    double bigP = sin(g5) * 19934;
    bigP = t * 5023 + bigP + 2511;
    bigP = cos(2 * g5 - 5 * g6) * 1093 + bigP;
    bigP = sin(2 * g5) * 601 + bigP;
    bigP = bigP - sin(2 * g5 - 5 * g6) * 479;
    bigP = bigP - sin(2 * g5 - 2 * g6) * 185;
    bigP = sin(3 * g5 - 5 * g6) * 137 + bigP;
    bigP = bigP - sin(g5 - 2 * g6) * 131;

    // Jupiter's heliocentric latitude sum B, arc seconds.
    double bigB = cos(g5) * (-4692);
    bigB = sin(g5) * 259 + bigB;
    bigB = (227 - cos(2 * g5) * 227) + bigB;
    bigB = sin(g5) * t * 30 + bigB;

    // Jupiter's radius vector r, AU.
    double r = singlePrecision(5.20883f) - cos(g5) * singlePrecision(0.25122f);
    r = r - cos(2 * g5) * singlePrecision(0.00604f);
    r = cos(2 * g5 - 2 * g6) * singlePrecision(0.0026f) + r;
    r = r - cos(3 * g5 - 5 * g6) * singlePrecision(0.0017f);
    r = r - sin(2 * g5 - 2 * g6) * singlePrecision(0.00106f);
    r = r - sin(g5) * t * singlePrecision(0.00091f);
    r = r - cos(g5) * t * singlePrecision(0.00084f);

    // Heliocentric to geocentric, in the ecliptic of date.
    const double lambda = p.jupiterHeliocentricLongitude = bigP / arcSecondsPerRadian + l5;
    const double beta = p.jupiterHeliocentricLatitude = bigB / arcSecondsPerRadian;
    const SineCosine b = p.jupiterHeliocentricLatitudeSineCosine = sineCosine(beta);
    const double y = p.y = b.cos * sin(lambda - lambdaS) * r;
    const double x = p.x = b.cos * cos(lambda - lambdaS) * r + bigR;
    double elongation = std::atan(y / x);  // from the Sun's direction, -pi/2 to 3pi/2
    if (x < 0) elongation = elongation + pi;
    const double lambdaG = p.jupiterGeocentricLongitude = elongation + lambdaS;
    const double delta = std::sqrt(b.sin * b.sin * r * r + (y * y + x * x));
    const double betaG = p.jupiterGeocentricLatitude = arcsine(b.sin * r / delta);

    // Ecliptic to equator; the obliquity is 84428" at 1900, less 47" a century.
    const double epsilon = p.obliquity = (84428 - t * 47) / arcSecondsPerRadian;
    const SineCosine e = p.obliquitySineCosine = sineCosine(epsilon);
    const double numerator = sin(lambdaG) * e.cos - std::tan(betaG) * e.sin;
    const double denominator = cos(lambdaG);
    double alpha = std::atan(numerator / denominator);
    if (denominator < 0) alpha = alpha + pi;
    const double sinDelta = sin(betaG) * e.cos + cos(betaG) * e.sin * sin(lambdaG);

    p.sunEarthDistance = bigR;
    p.sunJupiterDistance = r;
    p.earthJupiterDistance = delta;
    p.jupiterRightAscension = alpha;
    p.jupiterDeclination = arcsine(sinDelta);
    return p;
}

Places placesFromSeries(const PositionSeries& series) {
    Places places;
    places.frame = Frame::meanEquatorOfDate;
    places.source = shortSeriesName;
    places.sunEarthDistanceAu = series.sunEarthDistance;
    places.sunJupiterDistanceAu = series.sunJupiterDistance;
    places.earthJupiterDistanceAu = series.earthJupiterDistance;
    places.lightTimeDays = lightDaysPerAu * series.earthJupiterDistance;
    places.jupiterRightAscension = series.jupiterRightAscension;
    places.jupiterDeclination = series.jupiterDeclination;
    places.jupiterHeliocentricLongitude = series.jupiterHeliocentricLongitude;
    places.jupiterHeliocentricLatitude = series.jupiterHeliocentricLatitude;
    places.earthHeliocentricLongitude = series.sunLongitude + pi;  // the Sun seen from the Earth, turned round
    places.obliquity = series.obliquity;
    places.jupiterHeliocentricLatitudeSineCosine = series.jupiterHeliocentricLatitudeSineCosine;
    places.obliquitySineCosine = series.obliquitySineCosine;
    return places;
}

namespace {

constexpr int lightTimeIterations = 3;
constexpr double velocityStepDays = 0.05;  // either way

timekeeping::DayCounts earlier(const timekeeping::DayCounts& instant, double days) {
    const double daysFromJ2000 = instant.daysFromJ2000 - days;
    return {daysFromJ2000, daysFromJ2000 / timekeeping::daysPerJulianCentury + 1};
}

Vector3 sunToJupiterEcliptic(const PositionSeries& series) {
    return series.sunJupiterDistance *
           unitVector(series.jupiterHeliocentricLongitude, series.jupiterHeliocentricLatitude);
}

Vector3 sunToEarthEcliptic(const PositionSeries& series) {
    return series.sunEarthDistance * unitVector(series.sunLongitude + pi, 0);
}

PositionSeries seriesAt(const timekeeping::DayCounts& instant) {
    return computePositions(instant.daysFromJ2000, instant.centuriesFrom1900);
}

}  // namespace

JupiterVectors ShortSeries::jupiterVectorsAt(const timekeeping::DayCounts& instant) const {
    const PositionSeries now = seriesAt(instant);
    const Vector3 sunToEarth = sunToEarthEcliptic(now);
    const auto lightTimeFrom = [&](const PositionSeries& jupiter) {
        return lightDaysPerAu * length(sunToJupiterEcliptic(jupiter) - sunToEarth);
    };
    // The first pass takes Jupiter where it is at the instant itself.
    PositionSeries retarded = now;
    double lightTime = lightTimeFrom(retarded);
    for (int i = 1; i < lightTimeIterations; ++i) {
        retarded = seriesAt(earlier(instant, lightTime));
        lightTime = lightTimeFrom(retarded);
    }
    const Vector3 before = sunToJupiterEcliptic(seriesAt(earlier(instant, lightTime + velocityStepDays)));
    const Vector3 after = sunToJupiterEcliptic(seriesAt(earlier(instant, lightTime - velocityStepDays)));
    // Ecliptic of date to the mean equator of date.
    const SineCosine obliquity = now.obliquitySineCosine;
    JupiterVectors vectors;
    vectors.lightTimeDays = lightTime;
    vectors.sunToJupiter = eclipticToEquator(sunToJupiterEcliptic(retarded), obliquity);
    vectors.sunToEarth = eclipticToEquator(sunToEarth, obliquity);
    vectors.earthToJupiter = vectors.sunToJupiter - vectors.sunToEarth;
    vectors.jupiterVelocity = eclipticToEquator((after - before) / (2 * velocityStepDays), obliquity);
    return vectors;
}

Places ShortSeries::placesAt(const timekeeping::DayCounts& instant) const {
    return placesFromSeries(computePositions(instant.daysFromJ2000, instant.centuriesFrom1900));
}

}  // namespace jupiter::ephemeris::positions
