// SPDX-License-Identifier: GPL-3.0-or-later
// What jupiter-tables makes of its command line: times, steps, the choice of
// rows and columns, the three formats, and the refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/Numbers.h"
#include "tables/Arguments.h"
#include "tables/Columns.h"
#include "tables/TablesProgram.h"
#include "tables/UsageError.h"
#include "tables/UtcInstant.h"

namespace jupiter::tables {
namespace {

using ::testing::HasSubstr;

// 2026-12-23T21:30:00Z.
constexpr UtcInstant someNow{1798061400000};

struct Result {
    int status;
    std::string out, errors;
};

Result run(std::vector<std::string_view> arguments) {
    std::ostringstream out, errors;
    const int status = runTables(arguments, someNow, out, errors);
    return {status, out.str(), errors.str()};
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

TEST(Instant, ReadsIsoTimesWithAZone) {
    struct Case {
        const char* text;
        const char* utc;
    };
    const Case cases[] = {
        {"2026-12-23T21:30Z", "2026-12-23T21:30:00Z"},
        {"2026-12-23T21:30:15z", "2026-12-23T21:30:15Z"},
        {"2026-12-23 22:30:00+01:00", "2026-12-23T21:30:00Z"},
        {"2026-12-23T16:30-0500", "2026-12-23T21:30:00Z"},
        {"2026-12-24T02:00+04:30", "2026-12-23T21:30:00Z"},
        {"2026-12-24T03:30+06", "2026-12-23T21:30:00Z"},
        {"2027-01-01T00:30+01:00", "2026-12-31T23:30:00Z"},   // back over the year's end
        {"2024-02-29T23:59:59.25Z", "2024-02-29T23:59:59.250Z"},
        {"1900-01-01T00:00Z", "1900-01-01T00:00:00Z"},
        {"now", "2026-12-23T21:30:00Z"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatInstant(parseInstant(c.text, someNow, "--at")), c.utc) << c.text;
}

TEST(Instant, RefusesMalformedTimesAndTimesWithoutAZone) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"2026-12-23T21:30", "has no zone"},
        {"2026-12-23T21:30:00", "has no zone"},
        {"2026-12-23", "a date alone"},
        {"2026-12-23T21Z", "ISO 8601"},
        {"2026-12-23T21:30Zjunk", "ISO 8601"},
        {"23.12.2026 21:30Z", "ISO 8601"},
        {"2026-02-29T00:00Z", "no such date"},
        {"2026-13-01T00:00Z", "no such date"},
        {"2026-12-23T24:00Z", "no such time"},
        {"2016-12-31T23:59:60Z", "leap seconds"},
        {"2026-12-23T21:30+24:00", "offset is out of range"},
        {"2026-12-23T21:30:00.1234Z", "milliseconds"},
        {"0000-01-01T00:30+01:00", "0000 to 9999"},
        {"", "ISO 8601"},
    };
    for (const Case& c : cases) {
        try {
            parseInstant(c.text, someNow, "--at");
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const UsageError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.text;
            EXPECT_THAT(error.what(), HasSubstr("--at")) << c.text;
        }
    }
}

TEST(Duration, IsANumberWithAUnit) {
    EXPECT_EQ(parseDurationMilliseconds("90s", "--step"), 90'000);
    EXPECT_EQ(parseDurationMilliseconds("10m", "--step"), 600'000);
    EXPECT_EQ(parseDurationMilliseconds("1.5h", "--step"), 5'400'000);
    EXPECT_EQ(parseDurationMilliseconds("1d", "--step"), 86'400'000);
    for (const char* bad : {"0m", "-5m", "10", "10x", "m", "", "nanm", "1e400s"})
        EXPECT_THROW(parseDurationMilliseconds(bad, "--step"), UsageError) << bad;
}

TEST(CommandLine, TakesATableOfExactlyTheLargestRowCount) {
    // 999,999 s at 1 s steps, both ends included; one second more is refused above.
    const std::vector<std::string_view> arguments{"--from", "2026-01-01T00:00Z", "--to", "2026-01-12T13:46:39Z",
                                                  "--step", "1s"};
    EXPECT_NO_THROW(parseArguments(arguments, someNow));
}

// Each refusal: status 2, a message that says what is wrong, and nothing on
// standard output.
TEST(CommandLine, RefusesBadUsageWithAMessageAndNoOutput) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"--at", "2026-12-23T21:30"}, "has no zone"},
        {{"--at", "yesterday"}, "ISO 8601"},
        {{"--from", "2026-12-24T00:00Z", "--to", "2026-12-23T00:00Z"}, "is before --from"},
        {{"--from", "2026-12-23T00:00Z", "--to", "2026-12-24T00:00Z", "--step", "0m"}, "must be positive"},
        {{"--from", "2026-12-23T00:00Z", "--to", "2026-12-24T00:00Z", "--step", "-10m"}, "must be positive"},
        {{"--from", "2026-01-01T00:00Z", "--to", "2028-01-01T00:00Z", "--step", "1m"}, "more than the 1000000"},
        {{"--from", "2026-01-01T00:00Z", "--to", "2026-01-12T13:46:40Z", "--step", "1s"}, "up to 1000001 rows"},
        {{"--from", "2026-12-23T00:00Z"}, "needs --to"},
        {{"--columns", "utc,cm2,cm4"}, "unknown column 'cm4'"},
        {{"--columns", "utc,longitude"}, "belongs to a transit listing"},
        {{"--columns", "utc,cm2,utc"}, "'utc' is named twice"},
        {{"--columns", ""}, "unknown column ''"},
        {{"--transit", "nan", "--from", "now", "--to", "now"}, "not a finite number"},
        {{"--transit", "361", "--from", "now", "--to", "now"}, "from 0 to 360"},
        {{"--transit", "10", "--from", "now"}, "needs --to"},
        {{"--transit", "10", "--system", "IV", "--from", "now", "--to", "now"}, "expected I, II or III"},
        {{"--transit", "10", "--drift", "1", "--from", "now", "--to", "now"}, "--drift and --epoch go together"},
        {{"--transit", "10", "--from", "1900-01-01T00:00Z", "--to", "3000-01-01T00:00Z"}, "split the range"},
        {{"--at", "now", "--from", "now", "--to", "now"}, "--at does not go with"},
        {{"--step", "1h"}, "--step does not go with"},
        {{"--delta-t", "inf"}, "not a finite number"},
        {{"--csv", "--json"}, "exclude each other"},
        {{"--at"}, "--at needs a value"},
        {{"--at", "now", "--at", "now"}, "given twice"},
        {{"--frm", "now"}, "unknown option '--frm'"},
        {{"tonight"}, "unexpected argument"},
        {{"--csv=yes"}, "takes no value"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.arguments);
        EXPECT_EQ(r.status, exitUsage) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_THAT(r.errors, HasSubstr(c.message));
        EXPECT_EQ(r.errors.rfind("jupiter-tables: ", 0), 0u) << r.errors;
    }
}

TEST(CommandLine, WritesATableFromFromToToAtTheStep) {
    const Result r = run({"--from", "2026-12-23T00:00Z", "--to", "2026-12-23T01:10Z", "--step=20m", "--columns", "utc,cm2"});
    ASSERT_EQ(r.status, exitSuccess) << r.errors;
    EXPECT_EQ(r.errors, "");
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 5u);  // the header and 0:00, 0:20, 0:40, 1:00
    EXPECT_THAT(rows[0], ::testing::MatchesRegex(" +utc +cm2"));
    EXPECT_THAT(rows[1], HasSubstr("2026-12-23T00:00:00Z"));
    EXPECT_THAT(rows[4], HasSubstr("2026-12-23T01:00:00Z"));
    // Columns line up under their names.
    for (const auto& row : rows) EXPECT_EQ(row.size(), rows[0].size()) << row;
    // One instant when --from equals --to.
    EXPECT_EQ(lines(run({"--from", "now", "--to", "now"}).out).size(), 2u);
}

TEST(CommandLine, WritesCsvWithOneHeaderRowAndCrLf) {
    const Result r = run({"--at", "2017-01-01T00:00Z", "--csv", "--columns", "utc,delta_t,delta_t_source,cm1"});
    ASSERT_EQ(r.status, exitSuccess) << r.errors;
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "utc,delta_t,delta_t_source,cm1\r");
    EXPECT_THAT(rows[1], ::testing::MatchesRegex("2017-01-01T00:00:00Z,69\\.184,leap-seconds,[0-9]+\\.[0-9][0-9]\r"));
}

TEST(CommandLine, WritesJsonWithUnroundedNumbersAndTheSourceOfTtMinusUt) {
    const Result r = run({"--at", "1960-06-01T00:00Z", "--json", "--columns", "utc,delta_t,delta_t_source,phase"});
    ASSERT_EQ(r.status, exitSuccess) << r.errors;
    EXPECT_THAT(r.out, ::testing::MatchesRegex(
                           "\\[\n\\{\"utc\":\"1960-06-01T00:00:00Z\",\"delta_t\":33\\.[0-9]+,"
                           "\"delta_t_source\":\"espenak-meeus-2006\",\"phase\":0\\.99[0-9]{5,}\\}\n\\]\n"));
    const Result given = run({"--at", "1960-06-01T00:00Z", "--json", "--delta-t", "-12.5", "--columns", "delta_t,delta_t_source"});
    EXPECT_EQ(given.out, "[\n{\"delta_t\":-12.5,\"delta_t_source\":\"given\"}\n]\n");
    // A transit search that finds nothing is an empty array.
    const Result none = run({"--transit", "0", "--from", "now", "--to", "now", "--json"});
    EXPECT_EQ(none.out, "[]\n");
}

// The fixed-decimal writer against the report's own pictures, so that a
// table prints the digits the report prints: the exact binary value rounded
// at the last decimal, halves away from zero (12.125 to 12.13, -2.25 to
// -2.3), over many magnitudes and near the ties that matter.
TEST(Columns, FixedDecimalsAreTheDigitsTheReportPrints) {
    std::mt19937_64 random(1979);
    std::uniform_real_distribution<double> exponent(-6, 14), mantissa(-1, 1);
    std::vector<double> values{0.005, 0.015, 359.995, 359.9949999999, 12.125, -0.001, -0.0, 0.0, 1e13, -2.25};
    for (int i = 0; i < 200000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (double value : values) {
        for (int decimals = 0; decimals <= 5; ++decimals) {
            std::string fast;
            appendFixed(fast, value, decimals);
            std::string picture(20, '#');
            if (decimals > 0) picture += "." + std::string(static_cast<std::size_t>(decimals), '#');
            std::string printed = console::formatUsing(picture, value);
            printed.erase(0, printed.find_first_not_of(' '));
            ASSERT_EQ(fast, printed) << value << " to " << decimals;
        }
    }
}

TEST(CommandLine, AnswersHelpAndVersionOnStandardOutput) {
    const Result help = run({"--help"});
    EXPECT_EQ(help.status, exitSuccess);
    for (const char* text : {"--transit", "Espenak", "eraDat", "1000000", "cm3_lit", "light_time"})
        EXPECT_THAT(help.out, HasSubstr(text));
    EXPECT_THAT(run({"--version"}).out, ::testing::MatchesRegex("jupiter-tables [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

TEST(CommandLine, FailsWithStatusOneWhenTheOutputCannotBeWritten) {
    std::ostringstream out, errors;
    out.setstate(std::ios::badbit);
    const std::vector<std::string_view> arguments{"--at", "now"};
    EXPECT_EQ(runTables(arguments, someNow, out, errors), exitFailure);
    EXPECT_THAT(errors.str(), HasSubstr("cannot write"));
}

}  // namespace
}  // namespace jupiter::tables
