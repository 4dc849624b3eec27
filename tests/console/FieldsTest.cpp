// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/Fields.h"

#include <gtest/gtest.h>

#include <array>

#include "console/Failures.h"
#include "console/TextReader.h"
#include "support/ScriptedRun.h"

namespace jupiter::console {
namespace {

// Splits typed answers and file text at commas and checks which are accepted. parseFields takes a
// line with the kinds of field expected and returns nothing when they do not match; the console
// tests show that such an answer makes the prompt appear again. TextReader applies similar
// splitting to a whole text, one field per call.
constexpr std::array oneText{FieldKind::text};
constexpr std::array threeNumbers{FieldKind::number, FieldKind::number, FieldKind::number};

struct TextAnswer {
    const char* line;
    const char* expected;  // nullptr: asked again
};

class OneTextField : public ::testing::TestWithParam<TextAnswer> {};

TEST_P(OneTextField, SplitsLikeTheKeyboard) {
    auto fields = parseFields(GetParam().line, oneText);
    if (!GetParam().expected) {
        EXPECT_FALSE(fields);
    } else {
        ASSERT_TRUE(fields);
        EXPECT_EQ(fields->at(0).text, GetParam().expected);
    }
}

// Quotes protect commas and outer spaces, which are otherwise split on or trimmed. An empty line
// is one empty field and is accepted, while a single comma already makes two fields and is
// refused.
INSTANTIATE_TEST_SUITE_P(Answers, OneTextField, ::testing::Values(
    TextAnswer{"", ""}, TextAnswer{"  n  ", "n"}, TextAnswer{"yes please", "yes please"},
    TextAnswer{"\"5,5\"", "5,5"}, TextAnswer{"  \" quoted \"  ", " quoted "}, TextAnswer{"\"unmatched", "unmatched"},
    TextAnswer{"a,b", nullptr}, TextAnswer{",", nullptr}, TextAnswer{",,,,", nullptr}));

struct NumberAnswer {
    const char* line;
    bool accepted;
    std::array<double, 3> expected;
};

class ThreeNumberFields : public ::testing::TestWithParam<NumberAnswer> {};

TEST_P(ThreeNumberFields, NeedExactlyThreeNumbers) {
    auto fields = parseFields(GetParam().line, threeNumbers);
    ASSERT_EQ(fields.has_value(), GetParam().accepted);
    // A refused line has no fields to read, and its expected numbers are unused.
    if (!fields) return;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(fields->at(i).number, GetParam().expected[i]);
}

// An empty field between commas counts as 0, but an empty line is one field rather than three and
// is refused. Spaces may surround a number, not divide it.
INSTANTIATE_TEST_SUITE_P(Answers, ThreeNumberFields, ::testing::Values(
    NumberAnswer{"1990,9,15", true, {1990, 9, 15}}, NumberAnswer{" 1990 , 9 , 15 ", true, {1990, 9, 15}},
    NumberAnswer{"1990,,15", true, {1990, 0, 15}}, NumberAnswer{"-1e5,+2.5,1E-1", true, {-1e5, 2.5, 0.1}},
    NumberAnswer{"1990,9", false, {}}, NumberAnswer{"1990,9,15,1", false, {}}, NumberAnswer{"1990,x,15", false, {}},
    NumberAnswer{"19 90,9,15", false, {}}, NumberAnswer{"", false, {}}));

// The refused line's numbers are dropped, so the second answer must give all three again.
TEST(InputFields, WritesRedoFromStartAndAsksAgain) {
    testing::ScriptedConsole scripted("1990,9\n1990,9,15\n");
    auto date = scripted.console.inputThreeNumbers("YR,MO,DAY  ");
    EXPECT_EQ(date, (std::array<double, 3>{1990, 9, 15}));
    EXPECT_EQ(scripted.output.str(), "YR,MO,DAY  ? 1990,9\nRedo from start\nYR,MO,DAY  ? 1990,9,15\n");
}

// The short answer forces a second read, which finds no more input. It must throw rather than
// prompt forever or return partial numbers.
TEST(InputFields, TheEndOfInputIsNotAnAnswer) {
    testing::ScriptedConsole scripted("1990,9\n");
    EXPECT_THROW(scripted.console.inputThreeNumbers("YR,MO,DAY  "), InputEnded);
}

TEST(InputFields, ANumberBeyondDoubleRangeIsAFailure) {
    testing::ScriptedConsole scripted("1e999,1,1\n");
    EXPECT_THROW(scripted.console.inputThreeNumbers("YR,MO,DAY  "), ConsoleFailure);
}

// The order of reads matters, since each continues where the last stopped. A line read keeps its
// comma, while a field read ends at one, so 5,5 takes two calls. A blank line is an empty field,
// distinct from the nullopt at the end of the text.
TEST(FileFields, FollowTheFieldRules) {
    TextReader reader("header, with comma\r\n  15  \r\n5,5\r\n\"a,b\"\r\n\r\nlast");
    EXPECT_EQ(reader.readLine(), "header, with comma");
    EXPECT_EQ(reader.readField(), "15");
    EXPECT_EQ(reader.readField(), "5");
    EXPECT_EQ(reader.readField(), "5");
    EXPECT_EQ(reader.readField(), "a,b");
    EXPECT_EQ(reader.readField(), "");
    EXPECT_EQ(reader.readField(), "last");  // no final line end
    EXPECT_EQ(reader.readField(), std::nullopt);
}

TEST(FileFields, AnyLineEndEndsALine) {
    // A carriage return with its line feed must count as one line end, or an empty field would
    // appear between 1 and 2.
    for (const char* text : {"h\n1\n2\n", "h\r1\r2\r", "h\r\n1\r\n2\r\n"}) {
        TextReader reader(text);
        EXPECT_EQ(reader.readLine(), "h") << text;
        EXPECT_EQ(reader.readField(), "1") << text;
        EXPECT_EQ(reader.readField(), "2") << text;
        EXPECT_EQ(reader.readField(), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace jupiter::console
