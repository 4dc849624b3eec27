// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/swisseph/GalileanMoons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>
#include <numbers>

#include "DataFolder.h"
#include "ephemeris/swisseph/SegmentedMoons.h"

namespace jupiter::ephemeris::swisseph {
namespace {

constexpr double kmPerAu = 149597870.7;
constexpr double secondsPerDay = 86400;
constexpr double radiansPerDegree = std::numbers::pi / 180;

// Jupiter's GM, km^3/s^2 (JPL's JUP310 solution, R. A. Jacobson 2013), and the
// moons' mean semi-major axes, km, with their GMs (JPL Solar System Dynamics,
// "Planetary Satellite Mean Elements" and "Planetary Satellite Physical Parameters").
constexpr double jupiterGm = 126686531.9;
struct MoonFacts {
    double semiMajorAxisKm, gm;
};
constexpr MoonFacts facts[] = {{421800, 5959.9}, {671100, 3202.7}, {1070400, 9887.8}, {1882700, 7179.3}};

// Jupiter's north pole on the ICRF at J2000 (IAU WGCCRE 2015), a unit vector.
Vector3 jupitersPole() {
    const double ra = 268.056595 * radiansPerDegree;
    const double dec = 64.495303 * radiansPerDegree;
    return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}

double largestComponent(Vector3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

class GalileanMoonsTest : public ::testing::Test, private testing::WithoutLibraryPathVariable {
protected:
    Library library;
};

// The states read as orbits about Jupiter: vis-viva gives each moon's
// semi-major axis (within 0.3%: the osculating orbit breathes with Jupiter's
// oblateness and the resonance), and the orbits lie within 1 degree of
// Jupiter's equator. Units and frame both show here.
TEST_F(GalileanMoonsTest, AreOrbitsInJupitersEquator) {
    for (const double t : {2378500.5, 2415020.5, 2451545.0, 2488069.5, 2524500.25}) {
        const GalileanMoonsAnswer answer = galileanMoons(library, t);
        ASSERT_TRUE(std::holds_alternative<GalileanMoonStates>(answer)) << t;
        const GalileanMoonStates& moons = std::get<GalileanMoonStates>(answer);
        EXPECT_EQ(moons.source, Source::jplSatelliteEphemeris);
        for (std::size_t moon = 0; moon < 4; ++moon) {
            const State& s = moons.jovicentric[moon];
            const double r = length(s.position) * kmPerAu;
            const double v = length(s.velocity) * kmPerAu / secondsPerDay;
            const double semiMajorAxis = 1 / (2 / r - v * v / (jupiterGm + facts[moon].gm));
            EXPECT_NEAR(semiMajorAxis / facts[moon].semiMajorAxisKm, 1, 3e-3) << "moon " << moon << " at " << t;
            const Vector3 normal = cross(s.position, s.velocity);
            const double tilt = std::acos(dot(normal, jupitersPole()) / length(normal)) / radiansPerDegree;
            EXPECT_LT(tilt, 1.0) << "moon " << moon << " at " << t;
        }
    }
}

TEST_F(GalileanMoonsTest, OutsideTheFilesTheyAreNotAvailable) {
    for (const double t : {2378400.5, 2524700.5}) {  // 1799 and 2200
        const GalileanMoonsAnswer answer = galileanMoons(library, t);
        ASSERT_TRUE(std::holds_alternative<MoonsNotAvailable>(answer)) << t;
        EXPECT_NE(std::get<MoonsNotAvailable>(answer).reason.find("outside the satellite files"), std::string::npos);
    }
}

// Three days at five-minute steps across the half days, single instants over
// the four centuries, and the ends of the files.
TEST_F(GalileanMoonsTest, FittedHalfDaysAgreeWithTheDirectAnswers) {
    std::vector<double> instants;
    for (int step = 0; step < 864; ++step) instants.push_back(2460676.3 + step / 288.0);
    for (int i = 0; i < 100; ++i) instants.push_back(2378500.1 + i * 1461.0 + std::fmod(i * 0.1373, 1.0));
    const TimeSpan span = *library.satelliteFileSpan();
    for (int hour = -15; hour <= 15; ++hour) {
        instants.push_back(span.firstTtJd + hour / 24.0);
        instants.push_back(span.lastTtJd + hour / 24.0);
    }
    SegmentedMoons segmented(library);
    double position = 0, velocity = 0;
    bool sameAvailability = true;
    for (const double t : instants) {
        const GalileanMoonsAnswer direct = galileanMoons(library, t);
        const GalileanMoonsAnswer fitted = segmented.at(t);
        sameAvailability = sameAvailability && direct.index() == fitted.index();
        if (direct.index() != 0 || fitted.index() != 0) continue;
        for (std::size_t moon = 0; moon < 4; ++moon) {
            const State& a = std::get<GalileanMoonStates>(direct).jovicentric[moon];
            const State& b = std::get<GalileanMoonStates>(fitted).jovicentric[moon];
            position = std::max(position, largestComponent(a.position - b.position));
            velocity = std::max(velocity, largestComponent(a.velocity - b.velocity));
        }
    }
    std::printf("largest differences over %zu instants: %.1e AU, %.1e AU/day\n", instants.size(), position, velocity);
    EXPECT_TRUE(sameAvailability);
    EXPECT_LT(position, 1e-9);
    EXPECT_LT(velocity, 1e-8);  // the library's own velocities stray near its steps
}

}  // namespace
}  // namespace jupiter::ephemeris::swisseph
