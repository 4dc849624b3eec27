// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion from equinoctial elements to a state, against what any
// Keplerian orbit must satisfy.
#include "ephemeris/moons/EquinoctialElements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace jupiter::ephemeris::moons {
namespace {

constexpr double degree = std::numbers::pi / 180;

TEST(KeplersEquation, MeeusExample30a) {
    // Meeus, Astronomical Algorithms, Example 30.a: e = 0.1, M = 5 deg gives
    // E = 5.554589 deg. With the pericentre at longitude 0, F = E and lambda = M.
    EXPECT_NEAR(eccentricLongitude(5 * degree, 0.1, 0) / degree, 5.554589, 1e-6);
}

TEST(KeplersEquation, SolvedForAnyPericentre) {
    for (const double lambda : {-3.0, 0.0, 1.0, 2.5, 6.0, 1000.0}) {
        for (const double varpi : {0.0, 1.2, 4.0}) {
            for (const double e : {0.0, 0.007, 0.3}) {
                const double k = e * std::cos(varpi), h = e * std::sin(varpi);
                const double f = eccentricLongitude(lambda, k, h);
                EXPECT_NEAR(f - k * std::sin(f) + h * std::cos(f), lambda, 1e-12)
                    << "lambda " << lambda << ", varpi " << varpi << ", e " << e;
            }
        }
    }
}

struct OrbitCase {
    double e, varpiDegrees, iDegrees, nodeDegrees, lambdaDegrees;
};

class KeplerOrbit : public ::testing::TestWithParam<OrbitCase> {};

// Energy (vis-viva), angular momentum and its direction, and the distance at
// the mean anomaly given: the state is a point of the orbit the elements name.
TEST_P(KeplerOrbit, StateLiesOnTheOrbitOfItsElements) {
    const auto [e, varpi, i, node, lambda] = GetParam();
    const double a = 0.0071566, mu = 2.825e-7;  // Ganymede's orbit: AU, AU^3/day^2
    const EquinoctialElements elements{.a = a,
                                       .meanLongitude = lambda * degree,
                                       .k = e * std::cos(varpi * degree),
                                       .h = e * std::sin(varpi * degree),
                                       .q = std::sin(i * degree / 2) * std::cos(node * degree),
                                       .p = std::sin(i * degree / 2) * std::sin(node * degree)};
    const State s = stateFromElements(elements, mu);
    const double r = length(s.position), v = length(s.velocity);
    EXPECT_NEAR(v * v, mu * (2 / r - 1 / a), 1e-12 * mu / a);

    const Vector3 momentum = cross(s.position, s.velocity);
    EXPECT_NEAR(length(momentum), std::sqrt(mu * a * (1 - e * e)), 1e-12 * std::sqrt(mu * a));
    const Vector3 normal = unit(momentum);
    EXPECT_NEAR(normal.x, std::sin(i * degree) * std::sin(node * degree), 1e-12);
    EXPECT_NEAR(normal.y, -std::sin(i * degree) * std::cos(node * degree), 1e-12);
    EXPECT_NEAR(normal.z, std::cos(i * degree), 1e-12);

    // r = a (1 - e cos E) with M = lambda - varpi.
    const double meanAnomaly = (lambda - varpi) * degree;
    double eccentricAnomaly = meanAnomaly;
    for (int step = 0; step < 50; ++step) eccentricAnomaly = meanAnomaly + e * std::sin(eccentricAnomaly);
    EXPECT_NEAR(r, a * (1 - e * std::cos(eccentricAnomaly)), 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Orbits, KeplerOrbit, ::testing::Values(
    OrbitCase{0, 0, 0, 0, 30},            // circular and equatorial
    OrbitCase{0.0015, 40, 0.2, 120, 250}, // a Galilean moon's
    OrbitCase{0.2, 300, 25, 70, 10},      // far from both, to show every term
    OrbitCase{0.2, 300, 25, 70, 300}));   // at the pericentre

TEST(KeplerOrbit, CircularEquatorialOrbitByHand) {
    const double a = 0.0028, mu = 2.825e-7;
    const State s = stateFromElements({.a = a, .meanLongitude = std::numbers::pi / 2}, mu);
    const double speed = std::sqrt(mu / a);
    EXPECT_NEAR(s.position.x, 0, 1e-18);
    EXPECT_NEAR(s.position.y, a, 1e-18);
    EXPECT_NEAR(s.velocity.x, -speed, 1e-15);  // prograde: towards -x at +y
    EXPECT_NEAR(s.velocity.y, 0, 1e-18);
    EXPECT_EQ(s.position.z, 0);
}

}  // namespace
}  // namespace jupiter::ephemeris::moons
