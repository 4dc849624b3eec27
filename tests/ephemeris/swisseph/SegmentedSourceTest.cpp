// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/swisseph/SegmentedSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "DataFolder.h"
#include "ephemeris/swisseph/JupiterFromEarth.h"

namespace jupiter::ephemeris::swisseph {
namespace {

double distance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }
double distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The largest differences between the fitted and the direct answers.
struct Differences {
    double positionAu = 0, velocityAuPerDay = 0, directionRadians = 0, rotation = 0;
    bool sameSources = true;

    void add(StateSource& direct, StateSource& segmented, double t) {
        for (const Body body : {Body::sun, Body::earth, Body::jupiter}) {
            const Theory theory = direct.theoryAt(t);
            const BodyState a = direct.state(body, t, theory);
            const BodyState b = segmented.state(body, t, theory);
            positionAu = std::max(positionAu, distance(a.state.position, b.state.position));
            velocityAuPerDay = std::max(velocityAuPerDay, distance(a.state.velocity, b.state.velocity));
            sameSources = sameSources && a.source == b.source;
        }
        const JupiterFromEarth a = jupiterFromEarth(direct, t);
        const JupiterFromEarth b = jupiterFromEarth(segmented, t);
        positionAu = std::max({positionAu, std::abs(a.distanceAu - b.distanceAu),
                               distance(a.sunToJupiterAu, b.sunToJupiterAu), distance(a.sunToEarthAu, b.sunToEarthAu)});
        directionRadians = std::max({directionRadians, distance(a.astrometricDirection, b.astrometricDirection),
                                     distance(a.apparentDirectionOfDate, b.apparentDirectionOfDate)});
        for (std::size_t row = 0; row < 3; ++row) {
            rotation = std::max(rotation, distance(a.celestialToTrueOfDate.rows[row], b.celestialToTrueOfDate.rows[row]));
        }
        sameSources = sameSources && a.jupiterSource == b.jupiterSource && a.earthSource == b.earthSource;
    }
};

class SegmentedSourceTest : public ::testing::Test, private testing::WithoutLibraryPathVariable {
protected:
    void expectAgreement(const std::vector<double>& instants) {
        Differences d;
        for (const double t : instants) d.add(direct, segmented, t);
        std::printf("largest differences over %zu instants: %.1e AU, %.1e AU/day, %.1e rad in direction, %.1e in the "
                    "rotation\n", instants.size(), d.positionAu, d.velocityAuPerDay, d.directionRadians, d.rotation);
        EXPECT_TRUE(d.sameSources);
        EXPECT_LT(d.positionAu, 1e-9);
        EXPECT_LT(d.velocityAuPerDay, 1e-8);  // the library's own velocities stray near its steps
        EXPECT_LT(d.directionRadians, 2.5e-10);  // 1e-9 AU across the line of sight at 4 AU
        EXPECT_LT(d.rotation, 1e-12);
    }

    Library library;
    DirectSource direct{library};
    SegmentedSource segmented{library};
};

// As a table steps: a day and a half at one-minute steps across 0h TT, where
// the light time reaches back into the day before, and across 2066 January 4,
// 3:25 TT, where the files' series of the Sun step by 1.1e-8 AU (found by a
// scan of 1900-2100 at six-hour steps; such steps come about once a year).
TEST_F(SegmentedSourceTest, AgreesWithTheDirectAnswersMinuteByMinute) {
    std::vector<double> instants;
    for (int minute = 0; minute < 2160; ++minute) instants.push_back(2475654.0 + minute / 1440.0);
    expectAgreement(instants);
}

// Single instants over two centuries, at odd times of day.
TEST_F(SegmentedSourceTest, AgreesWithTheDirectAnswersOverTwoCenturies) {
    std::vector<double> instants;
    for (int i = 0; i < 200; ++i) instants.push_back(2415020.5 + i * 365.2422 + std::fmod(i * 0.1373, 1.0));
    expectAgreement(instants);
}

// Days that the files do not cover whole, or over which Jupiter's source
// changes, answered directly; the analytical theory before the files.
TEST_F(SegmentedSourceTest, AgreesWithTheDirectAnswersAtTheEdgesOfTheFiles) {
    const double planetsFirst = library.planetFileSpan()->firstTtJd;
    const double planetsLast = library.planetFileSpan()->lastTtJd;
    const double satellitesLast = library.satelliteFileSpan()->lastTtJd;
    std::vector<double> instants;
    for (const double edge : {planetsFirst, planetsLast, satellitesLast}) {
        for (int hour = -30; hour <= 30; ++hour) instants.push_back(edge + hour / 24.0);
    }
    expectAgreement(instants);
}

}  // namespace
}  // namespace jupiter::ephemeris::swisseph
