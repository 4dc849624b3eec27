// SPDX-License-Identifier: GPL-3.0-or-later
// What jupiter-tables makes of its command line: times, steps, the choice of
// rows and columns, the three formats, the refusals, and the ways a run ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include "events/TransitSearch.h"
#include "ephemeris/orientation/RotationModels.h"
#include "ephemeris/positions/ShortSeries.h"
#include "formatting/FixedDecimals.h"
#include "formatting/OutputFailed.h"
#include "tables/Arguments.h"
#include "tables/EphemerisChoice.h"
#include "tables/ListingOutput.h"
#include "tables/TableWriter.h"
#include "tables/TablesProgram.h"
#include "TablesRun.h"

namespace jupiter::tables {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using harness::lines;
using harness::Result;
using harness::run;
using harness::someNow;

// Each refusal: status 2, a message that says what is wrong, and nothing on
// standard output.
TEST(CommandLine, RefusesBadUsageWithAMessageAndNoOutput) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* message;
    };
    // The cases hold string_views, so this string has to be declared before them and outlive them.
    // The other arguments are literals, which last as long as the program.
    const std::string longColumns(120'000, 'x');
    // Some of the limits worked out: 2026 and 2027 hold 730 days of 1440 minutes, so a step of 1m
    // makes 1,051,201 rows with both ends counted. 1.0004s is 1000.4 ms and 0.0005s is half a
    // millisecond, neither a whole number. The literal before "2J" is split because \x9b would
    // otherwise take the 2 as another hexadecimal digit. Its two bytes are the UTF-8 form of
    // U+009B and are escaped as one character, while \xff\xfe is not valid UTF-8 and is escaped
    // byte by byte.
    const std::vector<Case> cases = {
        {{"--at", "2026-12-23T21:30"}, "--at: '2026-12-23T21:30': the time has no zone"},
        {{"--at", "yesterday"}, "ISO 8601"},
        {{"--from", "2026-12-24T00:00Z", "--to", "2026-12-23T00:00Z"}, "is before --from"},
        {{"--from", "2026-12-23T00:00Z", "--to", "2026-12-24T00:00Z", "--step", "0m"}, "must be positive"},
        {{"--from", "2026-12-23T00:00Z", "--to", "2026-12-24T00:00Z", "--step", "-10m"}, "must be positive"},
        {{"--from", "now", "--to", "now", "--step", "1.0004s"}, "a whole number of milliseconds"},
        {{"--from", "now", "--to", "now", "--step", "0.0005s"}, "a whole number of milliseconds"},
        {{"--from", "now", "--to", "now", "--step", "10"}, "a unit s, m, h or d"},
        {{"--from", "now", "--to", "now", "--step", "1e400s"}, "a unit s, m, h or d"},
        {{"--from", "now", "--to", "now", "--step", "1e8d"}, "too long"},
        {{"--from", "2026-01-01T00:00Z", "--to", "2028-01-01T00:00Z", "--step", "1m"}, "more than the 1000000"},
        // A million rows are allowed, one more is not.
        {{"--from", "2026-01-01T00:00Z", "--to", "2026-01-01T00:16:40Z", "--step", "0.001s"}, "up to 1000001 rows"},
        {{"--from", "2026-12-23T00:00Z"}, "needs --to"},
        {{"--columns", "utc,cm2,cm4"}, "unknown column 'cm4'"},
        {{"--columns", "utc,longitude"}, "belongs to a transit listing"},
        {{"--columns", "utc,cm2,utc"}, "'utc' is named twice"},
        {{"--columns", ""}, "unknown column ''"},
        {{"--transit", "nan", "--from", "now", "--to", "now"}, "not a finite number"},
        {{"--transit", "ten", "--from", "now", "--to", "now"}, "--transit: 'ten': not a number"},
        {{"--transit", "361", "--from", "now", "--to", "now"}, "from 0 to 360"},
        {{"--transit", "10", "--from", "now"}, "needs --to"},
        {{"--transit", "10", "--system", "IV", "--from", "now", "--to", "now"}, "expected I, II or III"},
        {{"--transit", "10", "--drift", "1", "--from", "now", "--to", "now"}, "--drift and --epoch go together"},
        {{"--transit", "10", "--from", "1900-01-01T00:00Z", "--to", "3000-01-01T00:00Z"}, "split the range"},
        {{"--at", "now", "--from", "now", "--to", "now"}, "--at does not go with"},
        {{"--step", "1h"}, "--step does not go with"},
        {{"--delta-t", "inf"}, "not a finite number"},
        {{"--delta-t", "1e308"}, "within 1000000 seconds"},
        {{"--delta-t", "-1000001"}, "within 1000000 seconds"},
        {{"--delta-t", "1e999"}, "too large"},
        {{"--csv", "--json"}, "exclude each other"},
        {{"--ephemeris", "vsop87"}, "--ephemeris: 'vsop87': expected short or jpl"},
        {{"--at"}, "--at needs a value"},
        {{"--at", "now", "--at", "now"}, "given twice"},
        {{"--frm", "now"}, "unknown option '--frm'"},
        {{"tonight"}, "unexpected argument"},
        {{"--csv=yes"}, "takes no value"},
        // Arguments are quoted with what a terminal would act on escaped.
        {{"--at", "2026\n\x1b[31mred\x7f"}, "--at: '2026\\n\\e[31mred\\x7f'"},
        {{"--columns", "\xc2\x9b" "2J"}, "unknown column '\\u009b2J'"},
        {{"--columns", "\xff\xfe"}, "unknown column '\\xff\\xfe'"},
        {{"--columns", "it's"}, "unknown column 'it\\'s'"},
        {{"--columns", longColumns}, "unknown column 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'..."},
    };
    for (const Case& c : cases) {
        // The expected message labels the failures below, since the arguments themselves are not
        // printed.
        const Result r = run(c.arguments);
        EXPECT_EQ(r.status, exitUsage) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_THAT(r.errors, HasSubstr(c.message));
        // rfind with position 0 can match only at the very start, so this tests the prefix without
        // searching the rest of the message.
        EXPECT_EQ(r.errors.rfind("jupiter-tables: ", 0), 0u) << r.errors;
        // The argument of 120,000 characters is what presses on this bound: a message that quoted
        // it in full would fail here.
        EXPECT_LT(r.errors.size(), 400u) << c.message;
        // The last character is left out because it is the newline that ends the message; a
        // control character anywhere before it would break the line or reach the terminal. The
        // cast is needed where char is signed: bytes from 0x80 up, as in UTF-8 text, would be
        // negative and count as below 0x20.
        for (char character : r.errors.substr(0, r.errors.size() - 1))
            EXPECT_FALSE(static_cast<unsigned char>(character) < 0x20 || character == 0x7f) << r.errors;
    }
}

// The largest table is exactly the limit.
TEST(CommandLine, AcceptsATableOfExactlyTheLargestRowCount) {
    // 16 min 39.999 s is 999,999 steps of a millisecond, and the row at --from makes 1,000,000.
    // The refused case above ends one millisecond later and so has one row more.
    const std::vector<std::string_view> arguments{"--from", "2026-01-01T00:00Z", "--to", "2026-01-01T00:16:39.999Z",
                                                  "--step", "0.001s"};
    // Only the parsing is tested, so that the test does not have to compute a million rows.
    EXPECT_NO_THROW(parseArguments(arguments, someNow));
}

TEST(CommandLine, ReadsNumbersWithASignAndNumbersTooSmallForADouble) {
    // 1e-400 is smaller than the least positive double and must be read as 0, not refused. The
    // opposite case, 1e999, is among the refusals above as too large.
    const Result tiny = run({"--at", "now", "--json", "--delta-t", "1e-400", "--columns", "delta_t,delta_t_source"});
    ASSERT_EQ(tiny.status, exitSuccess) << tiny.errors;
    EXPECT_EQ(tiny.out, "[\n{\"delta_t\":0,\"delta_t_source\":\"given\"}\n]\n");
    const Result plus = run({"--at", "now", "--json", "--delta-t", "+69.5", "--columns", "delta_t"});
    EXPECT_EQ(plus.out, "[\n{\"delta_t\":69.5}\n]\n");
    // One leading plus is accepted, but it must not let a second sign through after it.
    EXPECT_EQ(run({"--at", "now", "--delta-t", "+-1"}).status, exitUsage);
}

TEST(CommandLine, WritesATableFromFromToToAtTheStep) {
    // 1:10 is not a whole number of steps from 0:00, since the steps fall at 60 and 80 minutes.
    // The table therefore stops at 1:00, and --to adds no row of its own. The step is given here
    // in the joined form with an equals sign.
    const Result r = run({"--from", "2026-12-23T00:00Z", "--to", "2026-12-23T01:10Z", "--step=20m", "--columns", "utc,cm2"});
    ASSERT_EQ(r.status, exitSuccess) << r.errors;
    EXPECT_EQ(r.errors, "");
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 5u);  // the header and 0:00, 0:20, 0:40, 1:00
    // MatchesRegex has to match the whole string, so this also rules out spaces after the last
    // name.
    EXPECT_THAT(rows[0], ::testing::MatchesRegex(" +utc +cm2"));
    EXPECT_THAT(rows[1], HasSubstr("2026-12-23T00:00:00Z"));
    EXPECT_THAT(rows[4], HasSubstr("2026-12-23T01:00:00Z"));
    // Columns line up under their names.
    for (const auto& row : rows) EXPECT_EQ(row.size(), rows[0].size()) << row;
    // One instant when --from equals --to.
    EXPECT_EQ(lines(run({"--from", "now", "--to", "now"}).out).size(), 2u);
    // Steps of whole milliseconds in any unit.
    for (const char* step : {"90s", "1.5h", "0.25d", "0.001s"})
        EXPECT_EQ(run({"--from", "now", "--to", "now", "--step", step}).status, exitSuccess) << step;
}

TEST(CommandLine, WritesCsvWithOneHeaderRowAndCrLf) {
    const Result r = run({"--at", "2017-01-01T00:00Z", "--csv", "--columns", "utc,delta_t,delta_t_source,cm1"});
    ASSERT_EQ(r.status, exitSuccess) << r.errors;
    // lines() splits at the line feed alone, so each CSV row still carries its carriage return,
    // and the expected strings end in \r.
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "utc,delta_t,delta_t_source,cm1\r");
    // From the start of 2017 TAI is 37 s ahead of UTC, and TT is 32.184 s ahead of TAI, which
    // gives 69.184 s. The meridian is matched by its form only, with the two decimals that CSV
    // gives it.
    EXPECT_THAT(rows[1], ::testing::MatchesRegex("2017-01-01T00:00:00Z,69\\.184,leap-seconds,[0-9]+\\.[0-9][0-9]\r"));
}

TEST(CommandLine, WritesJsonWithUnroundedNumbersAndTheSourceOfTtMinusUt) {
    // 1960 lies before leap seconds began in 1972, so TT-UT has to come from another source, and
    // the row must name it.
    const Result r = run({"--at", "1960-06-01T00:00Z", "--json", "--columns", "utc,delta_t,delta_t_source,phase"});
    ASSERT_EQ(r.status, exitSuccess) << r.errors;
    // At least five digits after 0.99 show that the phase was not rounded to the decimals of a
    // text column.
    EXPECT_THAT(r.out, ::testing::MatchesRegex(
                           "\\[\n\\{\"utc\":\"1960-06-01T00:00:00Z\",\"delta_t\":33\\.[0-9]+,"
                           "\"delta_t_source\":\"espenak-meeus-2006\",\"phase\":0\\.99[0-9]{5,}\\}\n\\]\n"));
    // A value given on the command line replaces the estimate for the same instant, and the source
    // says so. The minus sign must not make -12.5 look like another option.
    const Result given = run({"--at", "1960-06-01T00:00Z", "--json", "--delta-t", "-12.5", "--columns", "delta_t,delta_t_source"});
    EXPECT_EQ(given.out, "[\n{\"delta_t\":-12.5,\"delta_t_source\":\"given\"}\n]\n");
    // A transit search that finds nothing is an empty array.
    const Result none = run({"--transit", "0", "--from", "now", "--to", "now", "--json"});
    EXPECT_EQ(none.out, "[]\n");
}

// Every meridian is written unrounded in JSON and rounded from that value in
// text and CSV, the report's own meridians included.
TEST(CommandLine, RoundsEveryNumberFromTheUnroundedValue) {
    // No column here holds text. The loop below takes a number after each colon, so a utc column,
    // whose times contain colons, would upset it.
    const std::string columns = "cm1,cm2,cm3,cm1_lit,cm2_lit,cm3_lit";
    for (const char* at : {"2026-12-23T21:30Z", "1992-12-16T00:00Z", "2031-05-01T03:17:41Z"}) {
        // Both formats are run with the same instant and the same TT-UT, so that their values can
        // differ only in how they are written.
        const Result json = run({"--at", at, "--json", "--delta-t", "69", "--columns", columns});
        const Result csv = run({"--at", at, "--csv", "--delta-t", "69", "--columns", columns});
        ASSERT_EQ(json.status, exitSuccess) << json.errors;
        std::vector<double> values;
        for (std::size_t colon = json.out.find(':'); colon != std::string::npos; colon = json.out.find(':', colon + 1)) {
            double value = 0;
            // from_chars stops at the first character that cannot belong to the number, here the
            // comma or the closing brace, so the end of the value need not be found first.
            std::from_chars(json.out.data() + colon + 1, json.out.data() + json.out.size(), value);
            values.push_back(value);
        }
        // This check comes before the comparison so that a missed or extra colon shows as a wrong
        // count and not as a puzzling difference in the row.
        ASSERT_EQ(values.size(), 6u);
        std::string expected;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i) expected += ',';
            // The expected CSV row is built from the JSON values, each rounded once to two
            // decimals. A program that rounded twice, or from another value, could differ in the
            // last digit.
            formatting::appendFixed(expected, values[i], 2);
            // More digits than the report's hundredths: the value was not rounded first.
            EXPECT_NE(values[i], std::floor(values[i] * 100 + 0.5) / 100) << at << " " << i;
        }
        EXPECT_EQ(lines(csv.out).at(1), expected + "\r") << at;
    }
}

TEST(CommandLine, AnswersHelpAndVersionOnStandardOutput) {
    const Result help = run({"--help"});
    EXPECT_EQ(help.status, exitSuccess);
    // Each text is looked for on its own, so the help can be laid out anew as long as it still
    // names these options, columns, sources and limits.
    for (const char* text : {"--transit", "Espenak", "eraDat", "1000000", "cm3_lit", "light_time", "128 +"})
        EXPECT_THAT(help.out, HasSubstr(text));
    EXPECT_THAT(run({"--version"}).out, ::testing::MatchesRegex("jupiter-tables [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

// Far from the present the short series' errors grow to degrees: a run that
// leaves the years it is vouched for says so in one line, and goes on.
TEST(CommandLine, WarnsOnceWhenTheListingLeavesTheVouchedYears) {
    struct Case {
        std::vector<std::string_view> arguments;
        bool warns;
    };
    // The cases sit close to both ends of the vouched years. The first instant of 1400 is inside
    // and the minute before it outside; a table that ends a millisecond before 2300 is inside and
    // one that runs an hour into it outside. A range that starts outside warns even if it ends
    // inside, as the transit search from 1390 shows.
    const std::vector<Case> cases = {
        {{"--at", "2026-12-23T21:30Z"}, false},
        {{"--at", "1400-01-01T00:00Z"}, false},
        {{"--at", "1399-12-31T23:59Z"}, true},
        {{"--at", "9500-06-01T00:00Z"}, true},
        {{"--from", "2299-12-31T22:00Z", "--to", "2300-01-01T01:00Z"}, true},
        {{"--from", "2299-12-31T22:00Z", "--to", "2299-12-31T23:59:59.999Z"}, false},
        {{"--transit", "10", "--from", "1390-01-01T00:00Z", "--to", "1400-01-02T00:00Z"}, true},
    };
    const std::string warning = "jupiter-tables: warning: the short-series positions are vouched for from 1400 to "
                                "2300; beyond, their errors grow to degrees (see jupiter-tables(1))\n";
    for (const Case& c : cases) {
        std::vector<std::string_view> arguments = c.arguments;
        // The series is named outright because a build with the precise ephemeris takes that one
        // by default, and its warning has other years.
        arguments.insert(arguments.end(), {"--ephemeris", "short"});
        const Result r = run(arguments);
        EXPECT_EQ(r.status, exitSuccess) << r.errors;
        EXPECT_FALSE(r.out.empty());
        // The whole of standard error is compared, so a second copy of the warning, or one for
        // each row, would fail.
        EXPECT_EQ(r.errors, c.warns ? warning : "");
    }
    if (hasPreciseEphemeris()) {  // JPL's integration as Debian carries it: 1800 to 2400
        // These runs name no ephemeris and so also check that the precise one is the default where
        // it is built in. 1850 lies inside its vouched years and 1750 before them.
        EXPECT_EQ(run({"--at", "1850-01-01T00:00Z"}).errors, "");
        EXPECT_THAT(run({"--at", "1750-01-01T00:00Z"}).errors, HasSubstr("the jpl positions are vouched for from 1800"));
    }
}

// Beyond DE431 the library's analytical theory answers, up to its own end in
// AD 3003: the warning says so, and a listing past it is refused before any
// row, where the short series still answers.
TEST(CommandLine, RefusesTheYearsThePreciseEphemerisCannotCompute) {
    if (!hasPreciseEphemeris()) GTEST_SKIP() << "built without the Swiss Ephemeris";
    const std::string refusal = "jupiter-tables: the jpl positions reach only the years 0 to 2999; --ephemeris short "
                                "reaches 0 to 9999\n";
    // The last two ranges begin in years that can be computed and only end in 3000. Their empty
    // output shows that the whole range is checked before the first row is written. Only the first
    // list names its type; the braced ones after it take theirs from it.
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"--at", "3000-01-01T00:00Z"},
          {"--from", "2999-12-31T00:00Z", "--to", "3000-01-01T00:00Z"},
          {"--transit", "10", "--from", "2999-12-01T00:00Z", "--to", "3000-02-01T00:00Z"}}) {
        const Result r = run(arguments);
        EXPECT_EQ(r.status, exitUsage) << r.errors;
        EXPECT_EQ(r.out, "");
        // Only the end is compared, so other messages may stand before the refusal.
        EXPECT_THAT(r.errors, ::testing::EndsWith(refusal));
    }
    // The last minute of 2999 is still answered, which fixes the limit to the minute, and
    // position_source shows which theory answered.
    const Result last = run({"--at", "2999-12-31T23:59Z", "--columns", "position_source"});
    EXPECT_EQ(last.status, exitSuccess);
    EXPECT_THAT(last.out, HasSubstr("moshier"));
    EXPECT_THAT(last.errors, HasSubstr("beyond, S. L. Moshier's analytical theory answers, not measured there"));
    // This is the first instant refused above, now with the short series: it gets its table and
    // only a warning.
    const Result shortSeries = run({"--at", "3000-01-01T00:00Z", "--ephemeris", "short"});
    EXPECT_EQ(shortSeries.status, exitSuccess);
    EXPECT_THAT(shortSeries.errors, HasSubstr("beyond, their errors grow to degrees"));
}

class FullDisk final : public OutputSink {
public:
    // Throwing at the first write stands for a disk that is full from the start, so not even the
    // header gets out.
    void write(std::string_view) override { throw formatting::OutputFailed(ENOSPC); }
};

TEST(CommandLine, FailsWithStatusOneAndTheReasonWhenTheOutputCannotBeWritten) {
    FullDisk out;
    std::ostringstream errors;
    const std::vector<std::string_view> arguments{"--at", "now"};
    // runTables is called directly because the test needs a sink of its own.
    EXPECT_EQ(runTables(arguments, someNow, out, errors), exitFailure);
    // The text after the colon is the Linux message for ENOSPC, the code that the exception
    // carries.
    EXPECT_EQ(errors.str(), "jupiter-tables: cannot write the output: No space left on device\n");
}

// A signal ends the listing after a whole row, with 128 + its number.
TEST(CommandLine, EndsAfterAWholeRowWhenASignalComes) {
    for (const char* format : {"--csv", "--json"}) {
        // The count starts afresh for each format, since the callback below counts its own calls:
        // it returns 0, for no signal, twice and SIGTERM the third time.
        int rows = 0;
        const Result r = run({"--from", "2026-01-01T00:00Z", "--to", "2026-12-31T00:00Z", format},
                             [&] { return ++rows == 3 ? SIGTERM : 0; });
        EXPECT_EQ(r.status, 128 + SIGTERM);
        const auto written = lines(r.out);
        // Three calls and three rows: the signal is asked for once per row, and the row that is
        // done when it comes is kept.
        ASSERT_EQ(written.size(), 4u) << r.out;  // the header (or "[") and three rows
        // No step is given, so the rows are an hour apart and the third is at 02:00.
        EXPECT_THAT(written.back(), HasSubstr("2026-01-01T02:00:00Z"));
        // CSV ends with a complete line. JSON ends at the brace of its last row, without the
        // closing bracket, so a reader can tell that the listing was cut short. Making one side a
        // std::string compares the characters and not the pointers.
        EXPECT_EQ(r.out.back(), format == std::string("--csv") ? '\n' : '}');
    }
}

// A value that is not a number never reaches the output, whatever the
// format; the rows before it stay whole.
TEST(TableWriter, RefusesANumberThatIsNotFinite) {
    // The value depends on the row's time: 1 at the Unix epoch and NaN at a later instant. One
    // column thus gives both a good row and a bad one.
    const Column<EphemerisRow> broken{"magnitude", "", ColumnKind::number, 1, 9,
                                      [](const EphemerisRow& row) {
                                          return row.utc.millisecondsFromUnixEpoch > 0 ? std::nan("") : 1.0;
                                      },
                                      nullptr};
    for (OutputFormat format : {OutputFormat::text, OutputFormat::csv, OutputFormat::json}) {
        StringSink out;
        RowWriter<EphemerisRow> writer(format, {broken});
        Block block;
        EphemerisRow row;
        writer.writeRow(block, row);
        // 86,400,000 ms is one day after the epoch, the 1970-01-02 that the message below names.
        row.utc = UtcInstant{86'400'000};
        try {
            writer.writeRow(block, row);
            ADD_FAILURE() << "wrote a NaN";
        } catch (const NonFiniteValue& error) {
            EXPECT_STREQ(error.what(), "the column magnitude is not a finite number at 1970-01-02T00:00:00Z");
            // The exception is kept in the block, as the failure that comes after its good rows,
            // so that writeBlock can raise it later. current_exception returns it only while the
            // handler is running.
            block.failure = std::current_exception();
        }
        // Only the first row has an end recorded; the row that failed must not count as whole.
        EXPECT_EQ(block.rowEnds.size(), 1u);
        ListingOutput output(out, format, headingsOf<EphemerisRow>({broken}), "");
        output.writeHeader();
        // writeBlock has to do both things in this order: write the rows that are whole, then
        // throw the failure kept in the block. The next check finds the first row in the output
        // although the call threw.
        EXPECT_THROW(output.writeBlock(block, [] { return 0; }), NonFiniteValue);
        EXPECT_THAT(out.text, HasSubstr(format == OutputFormat::json ? "\"magnitude\":1}" : "1.0"));
        EXPECT_THAT(out.text, Not(HasSubstr("nan")));
    }
}

// The exact time of a transit, for choosing ranges around it.
double exactTransit(double fromMilliseconds, double toMilliseconds) {
    // The models here have to agree with those of the run under test, which is given --ephemeris
    // short and --system I. The query sets only its range, so its other defaults must agree with
    // --transit 0.
    const ephemeris::positions::ShortSeries positions;
    const Ephemeris ephemeris{positions, ephemeris::orientation::meanEquatorOfDateRotation(), std::nullopt};
    events::TransitQuery query;
    query.fromMilliseconds = fromMilliseconds;
    query.toMilliseconds = toMilliseconds;
    const auto meridian = [&](double t) { return centralMeridianAt(t, MeridianSystem::I, ephemeris); };
    // at(0) throws if the range holds no transit, so a badly chosen range fails the test instead
    // of reading past the end of the list.
    return events::findTransits(query, meridian).at(0);
}

std::string at(double milliseconds) {
    // floor goes to the earlier millisecond on either side of 1970, where the cast alone would
    // round towards zero.
    return timekeeping::formatInstant(UtcInstant{static_cast<std::int64_t>(std::floor(milliseconds))});
}

// What is listed lies within the range as listed: a transit whose listed
// second falls outside the range is left out, one whose listed second is
// the range's end is kept even when the exact time lies just outside.
TEST(CommandLine, ListsTheTransitsWhoseListedSecondLiesInTheRange) {
    const double day = 86'400'000, start = 1'798'000'000'000;
    const auto listedBetween = [](const std::string& from, const std::string& to) {
        return run({"--transit", "0", "--system", "I", "--ephemeris", "short", "--csv", "--columns", "utc", "--from",
                    from, "--to", to})
            .out;
    };
    bool seenBelowHalf = false, seenAboveHalf = false;
    for (double from = start; !(seenBelowHalf && seenAboveHalf); from += day / 7) {
        const double transit = exactTransit(from, from + day);
        // A transit at 12:00:00.400 is listed as 12:00:00, and one at 12:00:00.600 as 12:00:01.
        const double second = std::floor((transit + 500) / 1000) * 1000;  // as listed
        // The far ends lie six hours from the transit, less than one rotation, so no other transit
        // comes into the range.
        const std::string listed = at(second), before = at(transit - day / 4), after = at(transit + day / 4);
        if (second < transit) {  // listed earlier than it happens
            seenBelowHalf = true;
            // With the transit at .400 the range starts at .401, after the listed 12:00:00, and
            // the row is left out. The next check ends the range at 12:00:00 exactly and keeps the
            // row, though the transit itself comes 0.4 s later.
            EXPECT_THAT(listedBetween(at(transit + 1), after), Not(HasSubstr(listed))) << listed;
            EXPECT_THAT(listedBetween(before, listed), HasSubstr(listed)) << listed;
        } else {  // listed later than it happens
            seenAboveHalf = true;
            // With the transit at .600 a range from 12:00:01 keeps it, though it happened 0.4 s
            // earlier. A range that ends at .599 leaves it out, because 12:00:01 lies beyond that
            // end.
            EXPECT_THAT(listedBetween(listed, after), HasSubstr(listed)) << listed;
            EXPECT_THAT(listedBetween(before, at(transit - 1)), Not(HasSubstr(listed))) << listed;
        }
    }
}

TEST(CommandLine, ListsTheLongitudeAndTheMeridianOfEachTransit) {
    const Result r = run({"--transit", "0", "--system", "III", "--from", "2026-12-23T00:00Z", "--to",
                          "2026-12-24T00:00Z", "--csv", "--columns", "utc,system,longitude,cm3"});
    ASSERT_EQ(r.status, exitSuccess) << r.errors;
    const auto rows = lines(r.out);
    EXPECT_EQ(rows.at(0), "utc,system,longitude,cm3\r");
    // longitude repeats the value asked for, while cm3 is the meridian at the listed second.
    // System III turns about 0.01 degrees a second, so rounding the time by up to half a second
    // moves it by up to 0.005 degrees, and it may print as 0.01 or 359.99.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_THAT(rows[i], ::testing::MatchesRegex("2026-12-2[34]T[0-9:]{8}Z,III,0\\.00,(0\\.0[01]|360\\.00|359\\.99)\r"))
            << rows[i];
    // One every 9 h 55 min 30 s: 2.42 a day.
    EXPECT_GE(rows.size(), 3u);
    // A day therefore holds two or three transits, and the header makes three or four lines.
    EXPECT_LE(rows.size(), 4u);
}

}  // namespace
}  // namespace jupiter::tables
