// SPDX-License-Identifier: GPL-3.0-or-later
// The moons' geometry on hand-made cases: the Earth looks along +x at Jupiter
// 5 AU away, Jupiter's pole is +z, so that on the sky north is +z and west is
// -y (east, the direction of increasing right ascension, is +y). The Sun lies
// east of Jupiter, as before opposition: shadows fall to the west.
#include "ephemeris/moons/MoonGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jupiter::ephemeris::moons {
namespace {

constexpr double radius = 71492 / 149597870.7;  // Jupiter's equatorial radius, AU
constexpr double kmPerSecond = 86400 / 149597870.7;  // AU/day
constexpr double jd = 2460000.5;

// A source that puts every moon at one given state and remembers when it was asked.
class OneState final : public MoonSource {
public:
    explicit OneState(State s) : state_(s) {}
    MoonStates states(double ttJulianDate) const override {
        askedAt = ttJulianDate;
        return {state_, state_, state_, state_};
    }
    std::string_view name() const override { return "fixed"; }
    mutable double askedAt = 0;

private:
    State state_;
};

JupiterView beforeOpposition() {
    return {.ttJulianDate = jd,
            .earthToJupiter = {5, 0, 0},
            .lightTimeDays = 5 / 173.1446,
            // The Sun at 0.9 AU east of the Earth: a phase angle of 10.2 deg.
            .sunToJupiter = {5, -0.9, 0},
            .jupiterVelocity = {},
            .northPole = {0, 0, 1}};
}

MoonView seenAt(Vector3 positionInRadii, Vector3 velocity = {}, JupiterView jupiter = beforeOpposition()) {
    return viewMoons(jupiter, OneState({positionInRadii * radius, velocity}))[index(Moon::io)];
}

TEST(MoonGeometry, AxesPointWestNorthAndAway) {
    const MoonView west = seenAt({0, -6, 0});
    EXPECT_NEAR(west.x, 6, 1e-9);
    EXPECT_NEAR(west.y, 0, 1e-12);
    EXPECT_NEAR(west.z, 0, 1e-12);
    EXPECT_NEAR(seenAt({0, 0, 2}).y, 2, 1e-9);
    EXPECT_NEAR(seenAt({7, 0, 0}).z, 7, 1e-12);
    EXPECT_NEAR(seenAt({-7, 0, 0}).z, -7, 1e-12);
}

TEST(MoonGeometry, AxesFollowAnInclinedPole) {
    // The pole tipped 30 deg towards the Earth and 20 deg towards the east
    // (position angle 20 deg): north on the sky is that tilt, the X axis across it.
    const double pa = 20 * std::numbers::pi / 180, tilt = 30 * std::numbers::pi / 180;
    const Vector3 pole{-std::sin(tilt), std::cos(tilt) * std::sin(pa), std::cos(tilt) * std::cos(pa)};
    const ViewAxes axes = viewAxes({1, 0, 0}, pole);
    EXPECT_NEAR(axes.north.y, std::sin(pa), 1e-12);
    EXPECT_NEAR(axes.north.z, std::cos(pa), 1e-12);
    EXPECT_NEAR(axes.west.y, -std::cos(pa), 1e-12);
    EXPECT_NEAR(axes.west.z, std::sin(pa), 1e-12);
}

TEST(MoonGeometry, SourceIsAskedAtJupitersLightTime) {
    OneState source({});
    viewMoons(beforeOpposition(), source);
    EXPECT_DOUBLE_EQ(source.askedAt, jd - 5 / 173.1446);
}

TEST(MoonGeometry, NearMoonLooksFartherFromTheCentre) {
    // 26 radii in front of Jupiter, at 5 AU: the Earth is 0.25 % nearer to it
    // (Meeus's perspective factor).
    const double magnification = 1 / (1 - 26 * 71492 / (5 * 149597870.7));
    EXPECT_NEAR(seenAt({-26, -1, 0}).x, magnification, 1e-9);
    EXPECT_NEAR(seenAt({26, -1, 0}).x, 1 / (1 + 26 * 71492 / (5 * 149597870.7)), 1e-9);
}

TEST(MoonGeometry, MoonIsSeenWhereItWasItsLightTimeAgo) {
    // 26 radii behind Jupiter its light takes 26 * 71492 / 299792.458 = 6.20 s
    // longer, over which the moon at 8 km/s and Jupiter at 13 km/s, both
    // towards the west, move 130 km (129.9 km as seen, 26 radii farther off).
    const double delay = 26 * 71492 / 299792.458;
    JupiterView moving = beforeOpposition();
    moving.jupiterVelocity = Vector3{0, -13, 0} * kmPerSecond;
    const MoonView seen = seenAt({26, 0, 0}, Vector3{0, -8, 0} * kmPerSecond, moving);
    const double perspective = 1 / (1 + 26 * 71492 / (5 * 149597870.7));
    EXPECT_NEAR(seen.x, -(8 + 13) * delay / 71492 * perspective, 1e-6);
    EXPECT_NEAR(seen.x * 71492, -129.9, 0.1);
}

TEST(MoonGeometry, PhaseCountsFromBehindJupiterTowardsTheEast) {
    // Behind, at eastern elongation (east is +y), in front, at western elongation.
    EXPECT_NEAR(seenAt({6, 0, 0}).phaseDegrees, 0, 1e-9);
    EXPECT_NEAR(seenAt({0, 6, 0}).phaseDegrees, 90, 1e-9);
    EXPECT_NEAR(seenAt({-6, 0, 0}).phaseDegrees, 180, 1e-9);
    EXPECT_NEAR(seenAt({0, -6, 0}).phaseDegrees, 270, 1e-9);
    // Seen from 3 degrees above the equator, a moon 30 degrees past superior
    // conjunction in the equator is still at 30 degrees: the phase is its
    // longitude on the equator, not the angle on the sky.
    const double tilt = 3 * std::numbers::pi / 180, phase = 30 * std::numbers::pi / 180;
    JupiterView fromAbove = beforeOpposition();
    fromAbove.northPole = {-std::sin(tilt), 0, std::cos(tilt)};
    const Vector3 behind{std::cos(tilt), 0, std::sin(tilt)};  // away from the Earth along the equator
    const Vector3 onTheEquator = 6 * (std::cos(phase) * behind + std::sin(phase) * Vector3{0, 1, 0});
    EXPECT_NEAR(seenAt(onTheEquator, {}, fromAbove).phaseDegrees, 30, 1e-6);
}

struct DiskCase {
    const char* where;
    Vector3 position;  // equatorial radii
    bool transit, occultation;
};

class OnTheDisk : public ::testing::TestWithParam<DiskCase> {};

TEST_P(OnTheDisk, TransitInFrontOccultationBehind) {
    const DiskCase& c = GetParam();
    const EventMeasures m = seenAt(c.position).measures;
    EXPECT_EQ(m.transit < 0, c.transit) << c.where << ": " << m.transit;
    EXPECT_EQ(m.occultation < 0, c.occultation) << c.where << ": " << m.occultation;
}

// The polar semi-axis seen from the equator is 66854 / 71492 = 0.9351 radii.
INSTANTIATE_TEST_SUITE_P(Places, OnTheDisk, ::testing::Values(
    DiskCase{"in front of the centre", {-6, 0, 0}, true, false},
    DiskCase{"behind the centre", {6, 0, 0}, false, true},
    DiskCase{"in front, inside the western limb", {-6, -0.99, 0}, true, false},
    DiskCase{"in front, outside the western limb", {-6, -1.01, 0}, false, false},
    DiskCase{"behind, inside the eastern limb", {6, 0.99, 0}, false, true},
    DiskCase{"in front, inside the north pole", {-6, 0, 0.93}, true, false},
    DiskCase{"in front, beyond the north pole", {-6, 0, 0.94}, false, false},
    DiskCase{"behind, beyond the south pole", {6, 0, -0.94}, false, false},
    DiskCase{"at western elongation", {0, -6, 0}, false, false},
    // 26 radii nearer, the moon looks 0.25 % farther out: off the disk.
    DiskCase{"26 radii in front, 0.999 radii west", {-26, -0.999, 0}, false, false},
    DiskCase{"26 radii in front, 0.997 radii west", {-26, -0.997, 0}, true, false}));

TEST(OnTheDisk, MeasureIsTheOutlineDistanceNearTheLimb) {
    // Close to the plane across the line of sight (no perspective) the
    // measure is the distance from the limb, so that a root finder's linear
    // interpolation lands on the crossing.
    for (const double offset : {-0.01, -0.001, 0.001, 0.01}) {
        EXPECT_NEAR(seenAt({-1e-3, -(1 + offset), 0}).measures.transit, offset, 1e-6) << offset;
        EXPECT_NEAR(seenAt({1e-3, 1 + offset, 0}).measures.occultation, offset, 1e-6) << offset;
    }
}

TEST(Shadows, FallWestOfTheMoonBeforeOpposition) {
    // The anti-solar direction at Jupiter, (5, -0.9, 0), runs 0.18 AU west
    // for each AU away from the Earth: the shadow of a moon 6 radii in front
    // falls 1.08 radii west of it on the plane through Jupiter's centre.
    const MoonView inFront = seenAt({-6, 1.08, 0});  // 1.08 radii east
    EXPECT_NEAR(inFront.shadowX, 0, 1e-3);
    EXPECT_NEAR(inFront.shadowY, 0, 1e-9);
    EXPECT_GT(inFront.measures.transit, 0);  // the moon itself beside the disk
    EXPECT_NEAR(inFront.measures.shadowTransit, -1, 1e-3);

    const MoonView farEast = seenAt({-6, 2.5, 0});
    EXPECT_NEAR(farEast.shadowX, -2.5 + 1.08, 1e-3);
    EXPECT_GT(farEast.measures.shadowTransit, 0);
}

TEST(Shadows, CastWhereTheMoonWasWhenTheSunlightPassedIt) {
    // At opposition the sunlight passes a moon 6 radii in front of Jupiter
    // 6 * 71492 / 299792.458 = 1.43 s before it reaches the plane through
    // Jupiter's centre. The moon moves 17 km/s west and Jupiter 13 km/s east,
    // so the moon was 4 km/s x 1.43 s = 5.7 km east of its place then.
    JupiterView opposition = beforeOpposition();
    opposition.sunToJupiter = {6, 0, 0};
    opposition.jupiterVelocity = Vector3{0, 13, 0} * kmPerSecond;
    const MoonView view = seenAt({-6, 0, 0}, Vector3{0, -17, 0} * kmPerSecond, opposition);
    const double delay = 6 * 71492 / 299792.458;
    EXPECT_NEAR(view.shadowX * 71492, -4 * delay, 0.01);
    EXPECT_NEAR(view.shadowX * 71492, -5.7, 0.05);
}

TEST(Shadows, NoShadowOnTheDiskFromBehind) {
    // A moon behind Jupiter in line with the Sun casts no shadow on the disk:
    // it is in Jupiter's shadow itself.
    const MoonView behind = seenAt({6, -1.08, 0});
    EXPECT_GT(behind.measures.shadowTransit, 0);
    EXPECT_LT(behind.measures.eclipse, 0);
}

TEST(Eclipses, WestOfTheDiskBeforeOpposition) {
    // Jupiter's shadow leaves the planet towards the west: a moon 6 radii
    // behind and 1.08 radii west of the centre is in its middle and in view,
    // one as far east is in sunlight behind the limb.
    const MoonView west = seenAt({6, -1.08, 0});
    EXPECT_NEAR(west.measures.eclipse, -1, 1e-3);
    EXPECT_GT(west.measures.occultation, 0);

    const MoonView east = seenAt({6, 1.08, 0});
    EXPECT_GT(east.measures.eclipse, 0);
    EXPECT_GT(east.measures.occultation, 0);

    const MoonView hiddenInShadow = seenAt({6, -0.9, 0});
    EXPECT_LT(hiddenInShadow.measures.eclipse, 0);
    EXPECT_LT(hiddenInShadow.measures.occultation, 0);

    const MoonView inFront = seenAt({-6, -1.08, 0});  // on the sunward side: lit
    EXPECT_GT(inFront.measures.eclipse, 0);
}

TEST(Eclipses, ShadowTrailsJupitersMotion) {
    // At opposition, with Jupiter moving 13 km/s east: sunlight takes
    // 6 * 71492 / 299792.458 = 1.43 s from Jupiter to a moon 6 radii behind
    // it, so the shadow there is centred where Jupiter was 1.43 s before,
    // 18.6 km west. Its eastern edge lies that much west of the eastern limb.
    JupiterView opposition = beforeOpposition();
    opposition.sunToJupiter = {5, 0, 0};
    opposition.jupiterVelocity = Vector3{0, 13, 0} * kmPerSecond;
    const double trail = 13 * 6 * 71492 / 299792.458 / 71492;  // radii
    EXPECT_NEAR(trail * 71492, 18.6, 0.1);
    EXPECT_GT(seenAt({6, 1 - trail + 0.0005, 0}, {}, opposition).measures.eclipse, 0);
    EXPECT_LT(seenAt({6, 1 - trail - 0.0005, 0}, {}, opposition).measures.eclipse, 0);
}

TEST(Outline, PolarSemiAxisIsTheSpheroidsExtent) {
    // The farthest point north on the sky of the meridian that faces the
    // observer, (a cos phi, b sin phi) seen from declination D, sampled.
    const double a = 71492, b = 66854;
    for (const double declinationDegrees : {0.0, 3.0, 30.0, 90.0}) {
        const double d = declinationDegrees * std::numbers::pi / 180;
        double extent = 0;
        for (double phi = 0; phi <= std::numbers::pi / 2; phi += 1e-5) {
            extent = std::max(extent, a * std::cos(phi) * std::sin(d) + b * std::sin(phi) * std::cos(d));
        }
        EXPECT_NEAR(outlinePolarSemiAxis(std::sin(d)), extent / a, 1e-9) << declinationDegrees;
        EXPECT_NEAR(outlinePolarSemiAxis(-std::sin(d)), extent / a, 1e-9) << -declinationDegrees;
    }
}

TEST(Outline, DistanceIsZeroOnTheEllipse) {
    const double b = outlinePolarSemiAxis(0);
    EXPECT_NEAR(b, 66854.0 / 71492, 1e-12);
    EXPECT_NEAR(outlinePolarSemiAxis(1), 1, 1e-12);  // seen from above the pole: a circle
    EXPECT_NEAR(outlineDistance(1, 0, b), 0, 1e-15);
    EXPECT_NEAR(outlineDistance(0, -b, b), 0, 1e-15);
    EXPECT_NEAR(outlineDistance(std::sqrt(0.5), b * std::sqrt(0.5), b), 0, 1e-15);
    EXPECT_NEAR(outlineDistance(0, 0, b), -1, 1e-15);
    EXPECT_NEAR(outlineDistance(3, 0, b), 2, 1e-15);
}

}  // namespace
}  // namespace jupiter::ephemeris::moons
