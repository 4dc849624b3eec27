// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/swisseph/Library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <vector>

#include "DataFolder.h"
#include "ephemeris/swisseph/DirectSource.h"
#include "ephemeris/swisseph/GalileanMoons.h"
#include "ephemeris/swisseph/JupiterFromEarth.h"

namespace jupiter::ephemeris::swisseph {
namespace {

using testing::DataFolder;

constexpr double j2000 = 2451545.0;
// 0h TT on 1800, 2200 and 2400 January 1 (Gregorian).
constexpr double year1800 = 2378496.5;
constexpr double year2200 = 2524593.5;
constexpr double year2400 = 2597641.5;

// The fixture holds no Library, because a thread can have one at a time and the tests open theirs
// with different folders.
class LibraryTest : public ::testing::Test, private testing::WithoutLibraryPathVariable {};

TEST_F(LibraryTest, DebiansFilesCoverTheirCenturies) {
    const Library library;
    EXPECT_EQ(library.dataPath(), debianDataPath);
    ASSERT_TRUE(library.planetFileSpan().has_value());
    EXPECT_LE(library.planetFileSpan()->firstTtJd, year1800);
    EXPECT_GE(library.planetFileSpan()->lastTtJd, year2400);
    ASSERT_TRUE(library.satelliteFileSpan().has_value());
    EXPECT_LE(library.satelliteFileSpan()->firstTtJd, year1800);
    EXPECT_GE(library.satelliteFileSpan()->lastTtJd, year2200);
    // Bounds the end from above too: the tests of the moons count on TT 2524700.5, 107 days after
    // this date, being outside the files.
    EXPECT_LT(library.satelliteFileSpan()->lastTtJd, year2200 + 30);
}

// What a machine has with swe-basic-data alone, and with no data at all.
TEST_F(LibraryTest, WithoutTheSatelliteFilesJupiterIsItsSystemsBarycentreAndThereAreNoMoons) {
    // Declared before the library, so the links are removed after the library is gone. Without a
    // link to "sat" no satellite file can be found.
    const DataFolder planetsOnly({"sepl_18.se1", "semo_18.se1"});
    const Library library(planetsOnly.path());
    EXPECT_TRUE(library.planetFileSpan().has_value());
    EXPECT_FALSE(library.satelliteFileSpan().has_value());
    DirectSource positions(library);
    const JupiterFromEarth jupiter = jupiterFromEarth(positions, j2000);
    EXPECT_EQ(jupiter.earthSource, Source::de431);
    EXPECT_EQ(jupiter.jupiterSource, Source::de431SystemBarycentre);
    const auto moons = galileanMoons(library, j2000);
    ASSERT_TRUE(std::holds_alternative<MoonsNotAvailable>(moons));
    // The reason tells missing files apart from a date beyond them, which reads "outside the
    // satellite files".
    EXPECT_NE(std::get<MoonsNotAvailable>(moons).reason.find("not installed"), std::string::npos);
}

TEST_F(LibraryTest, WithoutAnyFilesTheAnalyticalTheoryAnswersThePlanets) {
    const DataFolder empty({});
    const Library library(empty.path());
    EXPECT_FALSE(library.planetFileSpan().has_value());
    EXPECT_FALSE(library.satelliteFileSpan().has_value());
    DirectSource positions(library);
    EXPECT_EQ(positions.theoryAt(j2000), Theory::analytical);
    const SolarSystemStates states = solarSystemStates(positions, j2000);
    EXPECT_EQ(states.theory, Theory::analytical);
    EXPECT_EQ(states.jupiter.source, Source::moshier);
    // Heliocentric: the Sun at the origin, the Earth about 1 AU from it.
    EXPECT_EQ(states.sun.state.position, (Vector3{0, 0, 0}));
    // Early in January the Earth is near perihelion, hence 0.9833 rather than 1.
    EXPECT_NEAR(std::hypot(states.earth.state.position.x, states.earth.state.position.y,
                           states.earth.state.position.z), 0.9833, 1e-3);
    // Asking for the files by name does not fall back to the analytical theory. Callers choose
    // with theoryAt first, as the check above does.
    EXPECT_THROW(positions.state(Body::earth, j2000, Theory::jplFiles), std::out_of_range);
    EXPECT_TRUE(std::holds_alternative<MoonsNotAvailable>(galileanMoons(library, j2000)));
}

TEST_F(LibraryTest, TheLibrarysOwnVariableWinsOverThePathGiven) {
    const DataFolder empty({});
    // Must be set before the library is constructed and cleared before the checks: the path is
    // settled at construction, and the variable belongs to the whole process.
    setenv("SE_EPHE_PATH", empty.path().c_str(), 1);
    const Library library;
    unsetenv("SE_EPHE_PATH");
    EXPECT_EQ(library.dataPath(), empty.path());
    EXPECT_FALSE(library.planetFileSpan().has_value());
}

TEST_F(LibraryTest, APathLongerThanTheLibrarysBufferIsRefused) {
    EXPECT_THROW(Library(std::string(300, 'a')), std::invalid_argument);
}

// The library's state is per thread: one owner on each.
TEST_F(LibraryTest, OneLibraryPerThread) {
    const Library library;
    // The first library is still alive here, so a second on this thread is refused.
    EXPECT_THROW(Library(), std::logic_error);

    DirectSource positions(library);
    // The async policy is needed: a deferred call would run inside get() on this thread, where the
    // library is at home, and nothing would be thrown. The exception crosses over in the future
    // and comes out of get().
    auto elsewhere = std::async(std::launch::async, [&positions] { return positions.state(Body::earth, j2000, Theory::jplFiles); });
    EXPECT_THROW(elsewhere.get(), std::logic_error);

    // Another thread opens its own, with files of its own choosing, and the
    // first thread's library keeps its files.
    const DataFolder empty({});
    // The library is opened, used and closed within the worker; just the source's name comes back.
    auto own = std::async(std::launch::async, [&empty] {
        const Library other(empty.path());
        DirectSource otherPositions(other);
        return jupiterFromEarth(otherPositions, j2000).jupiterSource;
    });
    EXPECT_EQ(own.get(), Source::moshier);
    // Asked after the worker has finished with its empty folder: had the two shared their files,
    // this would now be moshier.
    EXPECT_EQ(jupiterFromEarth(positions, j2000).jupiterSource, Source::de431);
}

// Workers that compute at once, each with its own library, get what one thread gets.
TEST_F(LibraryTest, ThreadsComputeAlongsideEachOther) {
    // The library is made inside the lambda so that it belongs to the thread that runs it. The 400
    // instants, 3.7 days apart, span 1476.3 days, about four years.
    const auto distances = [] {
        const Library library;
        DirectSource positions(library);
        std::vector<double> result;
        for (int day = 0; day < 400; ++day) result.push_back(jupiterFromEarth(positions, j2000 + day * 3.7).distanceAu);
        return result;
    };
    std::vector<std::future<std::vector<double>>> workers;
    for (int worker = 0; worker < 4; ++worker) workers.push_back(std::async(std::launch::async, distances));
    // Runs on the test's own thread, possibly while the workers are still computing; it may open a
    // library because this test holds no other.
    const std::vector<double> alone = distances();
    // Compared without a tolerance: the same instants must give equal doubles on each thread, so
    // even a slight influence of one library on another would show.
    for (auto& worker : workers) EXPECT_EQ(worker.get(), alone);
}

}  // namespace
}  // namespace jupiter::ephemeris::swisseph
