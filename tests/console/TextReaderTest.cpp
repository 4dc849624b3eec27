// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/TextReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/Failures.h"

namespace jupiter::console {
namespace {

struct PiecesCase {
    std::vector<std::string> pieces;
    bool complete;      // after the last piece
    std::string kept;
};

class LeadingLinesOfPieces : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(LeadingLinesOfPieces, KeepTheFirstThreeLinesWithTheirEnds) {
    LeadingLines lines(3, 8);
    bool complete = false;
    for (const std::string& piece : GetParam().pieces) complete = lines.add(piece);
    EXPECT_EQ(complete, GetParam().complete);
    EXPECT_EQ(lines.take(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Texts, LeadingLinesOfPieces, ::testing::Values(
    PiecesCase{{"a\r\nb\r\nc\r\nd\r\n"}, true, "a\r\nb\r\nc\r\n"},
    PiecesCase{{"a\r", "\nb\r", "\nc\r", "\nd"}, true, "a\r\nb\r\nc\r"},  // CR LF split between pieces is one end
    PiecesCase{{"a\r", "b\n", "c\rd"}, true, "a\rb\nc\r"},               // CR alone and LF alone end lines too
    PiecesCase{{"a\n", "\n", "\n", "never read"}, true, "a\n\n\n"},
    PiecesCase{{"a\nb"}, false, "a\nb"},                                  // the file ends first
    PiecesCase{{"12345678\r\n", "x\n", "y\n", "a line far longer than the cap"}, true, "12345678\r\nx\ny\n"},
    PiecesCase{{"12345678", "\r", "\nx\ny\n"}, true, "12345678\r\nx\ny\n"}));  // a line of the cap, its CR apart

TEST(LeadingLines, ALineLongerThanTheCapIsAFailureAsSoonAsItIsSeen) {
    LeadingLines complete(3, 8);
    EXPECT_THROW(complete.add("a\n123456789\n"), ConsoleFailure);
    LeadingLines unfinished(3, 8);
    EXPECT_FALSE(unfinished.add("a\n1234"));
    EXPECT_THROW(unfinished.add("56789"), ConsoleFailure);  // without waiting for a line end that may never come
}

}  // namespace
}  // namespace jupiter::console
