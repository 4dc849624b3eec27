// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/swisseph/JupiterFromEarth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "DataFolder.h"
#include "ephemeris/swisseph/DirectSource.h"

namespace jupiter::ephemeris::swisseph {
namespace {

constexpr double arcsecondsPerRadian = 180 / 3.14159265358979323846 * 3600;
// The speed of light in AU a day, about 173.14, so 5.2 AU take about 0.030 days.
constexpr double lightAuPerDay = 299792458.0 * 86400 / 149597870700.0;

Vector3 minus(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double norm(const Vector3& v) { return std::hypot(v.x, v.y, v.z); }
// The angle between two directions of any length: the cross product gives |a||b| sin, the dot
// product |a||b| cos, and the lengths cancel in atan2. Unlike an arccosine, this keeps its digits
// at the tiny angles the tests bound, down to 1e-6 arcseconds.
double arcseconds(const Vector3& a, const Vector3& b) {
    const Vector3 c{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    return std::atan2(norm(c), a.x * b.x + a.y * b.y + a.z * b.z) * arcsecondsPerRadian;
}

// Instants 1900-2100 at changing elongations (TT Julian dates).
constexpr double instants[] = {2415020.5, 2421893.25, 2429000.75, 2436117.1, 2443210.6,
                               2451545.0, 2458849.5, 2465000.3, 2472345.9, 2488069.5};

class JupiterFromEarthTest : public ::testing::Test, private testing::WithoutLibraryPathVariable {
protected:
    Library library;
    // Built from library, so it must stay declared after it: members are constructed in order of
    // declaration.
    DirectSource positions{library};
};

// The light left Jupiter tau before it reached the Earth, and travelled c tau.
TEST_F(JupiterFromEarthTest, TheLightTimeSolvesItsEquation) {
    for (const double t : instants) {
        const JupiterFromEarth j = jupiterFromEarth(positions, t);
        // The Earth is taken when the light arrives, Jupiter and the Sun when it left Jupiter. All
        // three are asked of the theory the answer names, since differences between positions of
        // two theories would not share an origin.
        const Vector3 earth = positions.state(Body::earth, t, j.theory).state.position;
        const Vector3 jupiter = positions.state(Body::jupiter, t - j.lightTimeDays, j.theory).state.position;
        const Vector3 sun = positions.state(Body::sun, t - j.lightTimeDays, j.theory).state.position;
        EXPECT_NEAR(norm(minus(jupiter, earth)), lightAuPerDay * j.lightTimeDays, 1e-12) << t;
        EXPECT_NEAR(j.distanceAu, lightAuPerDay * j.lightTimeDays, 1e-12) << t;
        EXPECT_LT(arcseconds(j.astrometricDirection, minus(jupiter, earth)), 1e-6) << t;
        EXPECT_LT(norm(minus(j.sunToJupiterAu, minus(jupiter, sun))), 1e-12) << t;
    }
}

// A source that asks for the analytical theory where the files would answer.
class AnalyticalOnly final : public StateSource {
public:
    // Keeps a reference, so the wrapped source must outlive this one.
    explicit AnalyticalOnly(StateSource& positions) : positions_(positions) {}
    Theory theoryAt(double) const override { return Theory::analytical; }
    // The theory asked for is passed on unchanged. The wrapper works through theoryAt alone, so it
    // steers callers that take their theory from there.
    BodyState state(Body body, double ttJd, Theory theory) override { return positions_.state(body, ttJd, theory); }
    Matrix3 celestialToTrueOfDate(double ttJd) override { return positions_.celestialToTrueOfDate(ttJd); }

private:
    StateSource& positions_;
};

// Where the files are missing, Moshier's theory serves (about 1" and 1e-5 AU
// from DE431), heliocentric as it is.
TEST_F(JupiterFromEarthTest, TheAnalyticalTheoryComesCloseToDe431) {
    AnalyticalOnly analytical(positions);
    for (const double t : instants) {
        const JupiterFromEarth jpl = jupiterFromEarth(positions, t);
        const JupiterFromEarth theory = jupiterFromEarth(analytical, t);
        EXPECT_EQ(theory.jupiterSource, Source::moshier);
        EXPECT_LT(arcseconds(jpl.astrometricDirection, theory.astrometricDirection), 1.5) << t;
        EXPECT_LT(arcseconds(jpl.apparentDirectionOfDate, theory.apparentDirectionOfDate), 1.5) << t;
        EXPECT_NEAR(jpl.distanceAu, theory.distanceAu, 1.5e-5) << t;
        // Vectors between two bodies can be compared across the theories, because each theory's
        // own origin drops out of the difference.
        EXPECT_LT(norm(minus(jpl.sunToEarthAu, theory.sunToEarthAu)), 1e-5) << t;
        EXPECT_LT(norm(minus(jpl.sunToJupiterAu, theory.sunToJupiterAu)), 1.5e-5) << t;
    }
}

// Which ephemeris answers, by date: the light time must stay within the files too.
TEST_F(JupiterFromEarthTest, TheSourceFollowsTheFilesSpans) {
    struct Case {
        double ttJd;
        Theory theory;
        Source earth, jupiter;
    };
    // The spans come from the opened files, so the cases below sit at the real edges of whatever
    // is installed.
    const double fileStart = library.planetFileSpan()->firstTtJd;
    const double fileEnd = library.planetFileSpan()->lastTtJd;
    const double satellitesEnd = library.satelliteFileSpan()->lastTtJd;
    // At 3.9 to 6.5 AU the light time is 0.023 to 0.038 days. At fileStart + 0.01 the light left
    // Jupiter before the files begin, so the analytical theory serves the Earth as well; at
    // fileStart + 0.05 both instants lie inside. Past the satellite files but within the planet
    // files, Jupiter's place is that of its system's barycentre, while the Earth's source stays
    // the same.
    const Case cases[] = {
        {2360233.5, Theory::analytical, Source::moshier, Source::moshier},  // 1750
        {fileStart + 0.01, Theory::analytical, Source::moshier, Source::moshier},
        {fileStart + 0.05, Theory::jplFiles, Source::de431, Source::de431},
        {satellitesEnd, Theory::jplFiles, Source::de431, Source::de431},
        {satellitesEnd + 1, Theory::jplFiles, Source::de431, Source::de431SystemBarycentre},
        {fileEnd, Theory::jplFiles, Source::de431, Source::de431SystemBarycentre},
        {fileEnd + 1, Theory::analytical, Source::moshier, Source::moshier},
        {2634167.5, Theory::analytical, Source::moshier, Source::moshier},  // 2500
    };
    for (const Case& c : cases) {
        const JupiterFromEarth j = jupiterFromEarth(positions, c.ttJd);
        EXPECT_EQ(j.theory, c.theory) << c.ttJd;
        EXPECT_EQ(j.earthSource, c.earth) << c.ttJd;
        EXPECT_EQ(j.jupiterSource, c.jupiter) << c.ttJd;
        // Jupiter is about 4.95 to 5.46 AU from the Sun and the Earth about 1, so the distance
        // lies between 3.9 and 6.5 AU whichever source answers.
        EXPECT_NEAR(j.distanceAu, 5.2, 1.3) << c.ttJd;
    }
}

}  // namespace
}  // namespace jupiter::ephemeris::swisseph
