// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/swisseph/JupiterFromEarth.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "ephemeris/moons/Constants.h"


namespace jupiter::ephemeris::swisseph {
namespace {

using moons::lightSpeedAuPerDay;
static_assert(lightSpeedAuPerDay == ERFA_DC, "the speed of light in AU/day is ERFA's to the last bit");

// The light time is iterated until it changes by less than this, days (9 us:
// Jupiter moves 0.1 m meanwhile). Each step shrinks the error by the
// relative radial speed over c, some 1e-4, so four steps suffice.
constexpr double lightTimeToleranceDays = 1e-10;
constexpr int mostLightTimeSteps = 10;

// The Earth's apparent direction of Jupiter: annual aberration (eraAb), then
// the rotation to the true equator and equinox of date.
Vector3 apparentOfDate(const Vector3& astrometric, const State& earthBarycentric, double sunEarthAu,
                       const Matrix3& rotation) {
    double natural[3] = {astrometric.x, astrometric.y, astrometric.z};
    const Vector3 v = (1 / lightSpeedAuPerDay) * earthBarycentric.velocity;
    double velocityInC[3] = {v.x, v.y, v.z};
    const double inverseLorentz = std::sqrt(1 - dot(v, v));
    double aberrated[3];
    eraAb(natural, velocityInC, sunEarthAu, inverseLorentz, aberrated);
    return rotation * Vector3{aberrated[0], aberrated[1], aberrated[2]};
}

// The geometric part, and the Earth's barycentric state that the aberration takes.
struct Geometric {
    JupiterFromEarth result;
    State earth;
};

Geometric geometric(StateSource& positions, double ttJd) {
    JupiterFromEarth result;
    result.theory = positions.theoryAt(ttJd);
    const BodyState earth = positions.state(Body::earth, ttJd, result.theory);
    const BodyState sun = positions.position(Body::sun, ttJd, result.theory);
    result.earthSource = earth.source;

    // Each step needs Jupiter's position alone; its velocity is taken once,
    // at the instant the light left it.
    double departure = ttJd;
    BodyState jupiter = positions.position(Body::jupiter, departure, result.theory);
    Vector3 earthToJupiter = jupiter.state.position - earth.state.position;
    double lightTime = 0;
    for (int step = 0; step < mostLightTimeSteps; ++step) {
        const double next = length(earthToJupiter) / lightSpeedAuPerDay;
        const bool converged = std::abs(next - lightTime) < lightTimeToleranceDays;
        lightTime = next;
        if (converged) break;
        departure = ttJd - lightTime;
        jupiter = positions.position(Body::jupiter, departure, result.theory);
        earthToJupiter = jupiter.state.position - earth.state.position;
    }
    if (!jupiter.hasVelocity) jupiter = positions.state(Body::jupiter, departure, result.theory);
    result.jupiterSource = jupiter.source;
    result.distanceAu = length(earthToJupiter);
    result.lightTimeDays = result.distanceAu / lightSpeedAuPerDay;
    result.astrometricDirection = (1 / result.distanceAu) * earthToJupiter;

    const BodyState sunAtDeparture = positions.state(Body::sun, ttJd - result.lightTimeDays, result.theory);
    result.sunToJupiterAu = jupiter.state.position - sunAtDeparture.state.position;
    result.jupiterVelocityAuPerDay = jupiter.state.velocity - sunAtDeparture.state.velocity;
    result.sunToEarthAu = earth.state.position - sun.state.position;
    return {result, earth.state};
}

}  // namespace

SolarSystemStates solarSystemStates(StateSource& positions, double ttJd) {
    const Theory theory = positions.theoryAt(ttJd);
    return {theory, positions.state(Body::sun, ttJd, theory), positions.state(Body::earth, ttJd, theory),
            positions.state(Body::jupiter, ttJd, theory)};
}

JupiterFromEarth geometricJupiterFromEarth(StateSource& positions, double ttJd) {
    return geometric(positions, ttJd).result;
}

JupiterFromEarth jupiterFromEarth(StateSource& positions, double ttJd) {
    auto [result, earth] = geometric(positions, ttJd);
    result.celestialToTrueOfDate = positions.celestialToTrueOfDate(ttJd);
    result.apparentDirectionOfDate = apparentOfDate(result.astrometricDirection, earth, length(result.sunToEarthAu),
                                                    result.celestialToTrueOfDate);
    return result;
}

}  // namespace jupiter::ephemeris::swisseph
