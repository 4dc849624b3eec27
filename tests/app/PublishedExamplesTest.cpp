// SPDX-License-Identifier: GPL-3.0-or-later
// Worked examples published by others, replayed through the whole program:
// each instant is typed into the piped display, and the numbers printed on
// the report are read back and held against the published ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Computation.h"
#include "app/UniversalTime.h"
#include "support/ScriptedRun.h"

namespace jupiter::app {
namespace {

struct Published {
    const char* label;  // the report's row, up to its colon
    double value;
    double bound;       // for the printed value
};

struct WorkedExample {
    const char* source;
    int year, month, day, hour, minute;  // Universal Time
    const char* etMinusUtSeconds;        // as written in the settings file
    std::vector<Published> values;
    double unroundedMagnitudeBound = 0;  // 0: the row publishes no magnitude
};

constexpr const char* systemI = "System I  meridian:";
constexpr const char* systemII = "System II meridian:";
constexpr const char* positionAngle = "P.A. of axis:";
constexpr const char* earthDeclination = "Decl. of Earth:";
constexpr const char* diameter = "Angular diameter:";
constexpr const char* magnitude = "Magnitude:";

// The number printed after `label` on the (only) report in the transcript.
double printedValue(const std::string& transcript, const std::string& label) {
    const std::size_t at = transcript.find("\n" + label);
    if (at == std::string::npos) throw std::runtime_error("no row " + label);
    return std::stod(transcript.substr(at + 1 + label.size()));
}

// The computation behind the report, before the report's rounding.
ephemeris::physical::EphemerisResult unroundedResult(const WorkedExample& example) {
    ObservationTime time;
    time.year = time.reportYear = example.year;
    time.month = time.reportMonth = example.month;
    time.day = time.reportDay = example.day;
    time.hour = example.hour, time.minute = example.minute;
    toUniversalTime(0, time);
    computeDayCounts(std::stod(example.etMinusUtSeconds), time);
    RotationElements elements;
    return computeEphemeris(time, elements);
}

class PublishedExamples : public ::testing::TestWithParam<WorkedExample> {
protected:
    testing::TemporaryDirectory directory;
};

TEST_P(PublishedExamples, ArePrintedWithinTheirBounds) {
    const WorkedExample& example = GetParam();
    testing::writeFile("JUPITER.cfg", std::string("Published example\r\n") + example.etMinusUtSeconds +
                                          "\r\n0\r\n15\r\n15\r\n.70\r\n");
    const std::string date = std::to_string(example.year) + "," + std::to_string(example.month) + "," +
                             std::to_string(example.day);
    const std::string time = std::to_string(example.hour) + "," + std::to_string(example.minute) + ",0";
    const auto run = testing::runProgramWith("\n\nn\n" + date + "\nn\n" + time + "\nN\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    for (const Published& published : example.values) {
        const double printed = printedValue(run.transcript, published.label);
        EXPECT_NEAR(printed, published.value, published.bound) << example.source << ", " << published.label;
    }
    if (example.unroundedMagnitudeBound > 0) {
        const Published& published = example.values.back();
        EXPECT_NEAR(unroundedResult(example).magnitude, published.value, example.unroundedMagnitudeBound)
            << example.source;
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, PublishedExamples, ::testing::Values(
    // J. Meeus, Astronomical Algorithms, 2nd ed. (1998), Example 43.a: the
    // geometric central meridians, before the book's correction for phase,
    // and the diameter from its Delta = 5.6611 AU. The short position series
    // puts Jupiter 5' off on this date, hence 0.15 degrees for the meridians.
    WorkedExample{"Meeus, Example 43.a", 1992, 12, 16, 0, 0, "59",
                  {{systemI, 267.63, 0.15}, {systemII, 72.31, 0.15}, {positionAngle, 24.80, 0.02},
                   {earthDeclination, -2.48, 0.02}, {diameter, 197 / 5.6611, 0.1}}},
    // JPL Horizons, equatorial angular diameter at 0h UTC (Horizons' radius
    // gives 197.146" at 1 AU against the program's 197"), TT - UT 65.184 s.
    WorkedExample{"JPL Horizons", 2008, 5, 6, 0, 0, "65.184", {{diameter, 41.801, 0.1}}},
    WorkedExample{"JPL Horizons", 2008, 5, 21, 0, 0, "65.184", {{diameter, 43.719, 0.1}}},
    WorkedExample{"JPL Horizons", 2008, 6, 5, 0, 0, "65.184", {{diameter, 45.422, 0.1}}},
    // A. Mallama and J. L. Hilton, Astronomy and Computing 25, 10 (2018): the
    // magnitudes computed for The Astronomical Almanac, here with the
    // program's own distances and phase angle. A printed value within 0.05
    // of the published one is the right tenth.
    WorkedExample{"Mallama and Hilton (2018)", 2004, 9, 21, 0, 0, "64.65", {{magnitude, -1.667, 0.05}}, 0.02},
    WorkedExample{"Mallama and Hilton (2018)", 2010, 9, 21, 0, 0, "66.25", {{magnitude, -2.934, 0.05}}, 0.02}));

}  // namespace
}  // namespace jupiter::app
