// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "console/Failures.h"

namespace jupiter::console {
namespace {

// Checks the conversions between numbers and text in both directions. formatUsing fits a value
// into a picture of # places, formatNumber writes it in free format, and toNumber reads the number
// at the start of a text. The closing tests chain the last two, so a change to the digits or
// exponent form of one must still suit the other.
struct UsingCase {
    const char* picture;
    double value;
    const char* expected;
};

class PrintUsing : public ::testing::TestWithParam<UsingCase> {};

TEST_P(PrintUsing, FormatsThroughThePicture) {
    EXPECT_EQ(formatUsing(GetParam().picture, GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(ReportPictures, PrintUsing, ::testing::Values(
    UsingCase{"###.##", 360, "360.00"},
    UsingCase{"###.##", -3.02, " -3.02"},
    UsingCase{"###.##", -0.003, " -0.00"},         // the sign survives rounding to zero
    UsingCase{"###.###", 0.99642, "  0.996"},
    UsingCase{"###.###", 0.99951, "  1.000"},
    UsingCase{"###.#", -2.25, " -2.3"},            // halves away from zero
    UsingCase{"###.#", -2.24, " -2.2"},
    UsingCase{"###.#", 0.05, "  0.1"},             // rounded from its exact binary value
    UsingCase{"###.##", 5.5, "  5.50"},
    UsingCase{"#.#", 0.5, "0.5"},
    UsingCase{".##", 0.5, ".50"},                  // no integer place for the 0
    UsingCase{"###.##", 999.995, "%1000.00"},      // too wide: in full after "%"
    UsingCase{"###.##", 12345.678, "%12345.68"},
    UsingCase{"###.##", 1e10, "%1E+10"},           // far too wide: exponent form
    UsingCase{"P.A. of axis:       ###.##", 359.999, "P.A. of axis:       360.00"},
    UsingCase{"Decl. of Earth:     ###.##", -90, "Decl. of Earth:     -90.00"},
    UsingCase{"Phase:              ###.###", 1, "Phase:                1.000"}));

struct NumberCase {
    double value;
    const char* expected;
};

class PrintNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(PrintNumber, UsesTheShortestForm) { EXPECT_EQ(formatNumber(GetParam().value), GetParam().expected); }

// A space stands in for the sign of a value that is not negative, and another always follows the
// number. 1e15 is written out but 1e16 takes an exponent; at the small end 1e-7 is written out,
// while the double just below it is not.
INSTANTIATE_TEST_SUITE_P(FreeFormat, PrintNumber, ::testing::Values(
    NumberCase{1990, " 1990 "}, NumberCase{-3, "-3 "}, NumberCase{0, " 0 "}, NumberCase{0.5, " .5 "},
    NumberCase{-0.25, "-.25 "}, NumberCase{1.0 / 3, " .3333333333333333 "}, NumberCase{0.1 + 0.2, " .30000000000000004 "}, NumberCase{1e20, " 1E+20 "},
    NumberCase{1e-8, " 1E-08 "}, NumberCase{2.5e15, " 2500000000000000 "}, NumberCase{32, " 32 "},
    NumberCase{9.999999999999999e-05, " .00009999999999999999 "}, NumberCase{1e-7, " .0000001 "},
    NumberCase{9.999999999999998e-08, " 9.999999999999998E-08 "}, NumberCase{1e15, " 1000000000000000 "},
    NumberCase{1e16, " 1E+16 "}, NumberCase{1.5e-300, " 1.5E-300 "}));

TEST(PrintNumber, RefusesValuesThatAreNotFinite) {
    EXPECT_THROW(formatNumber(std::numeric_limits<double>::infinity()), ConsoleFailure);
    EXPECT_THROW(formatUsing("###.#", std::nan("")), ConsoleFailure);
}

struct TextCase {
    const char* text;
    double expected;
};

class ToNumber : public ::testing::TestWithParam<TextCase> {};

TEST_P(ToNumber, TakesTheLeadingNumber) { EXPECT_DOUBLE_EQ(toNumber(GetParam().text), GetParam().expected); }

// Reading stops at the first character that cannot continue the number, so 1e gives 1, and a text
// with no leading number gives 0 without failing. A sign must touch its digits, and D marks an
// exponent as E does.
INSTANTIATE_TEST_SUITE_P(Texts, ToNumber, ::testing::Values(
    TextCase{".70", 0.7}, TextCase{"5abc", 5}, TextCase{"abc", 0}, TextCase{"", 0}, TextCase{"  15", 15},
    TextCase{"  -12.5e2x", -1250}, TextCase{"1D2", 100}, TextCase{"+3", 3}, TextCase{"- 3", 0},
    TextCase{"1e", 1}, TextCase{"-.5", -0.5}, TextCase{"5,5", 5}));

// Only overflow fails; a number too small for a double quietly becomes 0.
TEST(ToNumber, ANumberBeyondDoubleRangeIsAnOverflow) {
    EXPECT_THROW(toNumber("1e999"), ConsoleFailure);
    EXPECT_DOUBLE_EQ(toNumber("1e-999"), 0);
}

// The list includes the smallest positive double and the largest finite one. This comparison
// allows a few units in the last place, whereas the next test demands equality.
TEST(ToNumber, ReadsBackWhatPrintNumberWrites) {
    for (double value : {1990.0, -0.25, 1.0 / 3, 0.1 + 0.2, 1e20, -1e-8, 123456.789, 2.5e15, 4.9e-324, 1.7976931348623157e308})
        EXPECT_DOUBLE_EQ(toNumber(formatNumber(value)), value) << value;
}

TEST(ToNumber, ReadsBackExactlyWhatPrintNumberWritesOnEitherSideOfEveryPowerOfTen) {
    // Where the number of digits before or after the point changes, and where
    // the free format switches between written-out and exponent form.
    for (int exponent = -323; exponent <= 308; ++exponent) {
        // Parsing the decimal text gives the double nearest to the power, without the error
        // repeated multiplication could add.
        const double power = std::strtod(("1e" + std::to_string(exponent)).c_str(), nullptr);
        // The doubles just below and above a power often need many more digits than the power
        // itself. At -323 the lower neighbour is still above zero, and at 308 the upper one is
        // still finite, so formatNumber accepts them all.
        for (double value : {std::nextafter(power, 0.0), power, std::nextafter(power, HUGE_VAL)}) {
            EXPECT_EQ(toNumber(formatNumber(value)), value) << formatNumber(value);
            EXPECT_EQ(toNumber(formatNumber(-value)), -value) << formatNumber(-value);
        }
    }
}

}  // namespace
}  // namespace jupiter::console
