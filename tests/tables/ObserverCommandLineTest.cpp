// SPDX-License-Identifier: GPL-3.0-or-later
// jupiter-tables at the observer's site and on the observer's clock: the
// site and its columns, --visible, --nights, --zone, --digits, the short
// table of a terminal, and what each refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "tables/TablesProgram.h"
#include "TablesRun.h"

namespace jupiter::tables {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;

using harness::lines;
using harness::Result;
// Runs the program with a made-up environment and compares what it prints with literal text,
// patterns, or another run of the same listing. The local run passes a ProgramEnvironment holding
// the site variable, the TZ variable and whether output is a terminal, so a test sets these as
// plain fields. Several tests take a base argument list, copy it and append options, so that two
// runs differ in one respect only. Where no fixed text would do, the expectation is built from a
// second run, as when the rows kept by --visible are recomputed from the unfiltered listing.
constexpr const char* berlin = "52.52,13.405,34";

// Wraps the harness with a callable that returns 0 and, by default, an empty environment: no site,
// no TZ and no terminal. The list is taken by value and moved on, so a caller's own list stays
// usable for the next run.
Result run(std::vector<std::string_view> arguments, const ProgramEnvironment& environment = {}) {
    return harness::run(std::move(arguments), [] { return 0; }, environment);
}

// Differs from the default environment only in the terminal flag, so a difference between a run
// with it and one without comes from that flag alone.
ProgramEnvironment terminal() {
    ProgramEnvironment environment;
    environment.outputIsTerminal = true;
    return environment;
}

TEST(ObserverCommandLine, RefusesBadUsageWithAMessageAndNoOutput) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* message;
        // Unset and empty are distinct states here: nullopt means that the variable does not
        // exist. Most cases leave it so, and those about a missing site depend on that.
        std::optional<std::string> siteVariable = std::nullopt;
    };
    const std::vector<std::string_view> week{"--from", "2026-12-24T00:00Z", "--to", "2026-12-31T00:00Z"};
    // Appends a range to the arguments because --visible is also refused for a single instant.
    // Without the range, these cases could meet that refusal instead of the one they are about.
    const auto withWeek = [&](std::vector<std::string_view> arguments) {
        arguments.insert(arguments.end(), week.begin(), week.end());
        return arguments;
    };
    // Berlin's clocks jump from 02:00 to 03:00 on 29 March 2026, so 02:30 never occurs that day.
    // On 25 October they go back from 03:00 to 02:00, so 02:30 comes twice and a time without an
    // offset is ambiguous. The case with "52.5 N" shows that a malformed variable is refused
    // although no option on the command line mentions a site.
    const std::vector<Case> cases = {
        {{"--site", "91,0", "--columns", "alt"}, "--site: '91,0': latitude 91 is outside -90 to 90 degrees"},
        {{"--site", "0,-180.5"}, "longitude -180.5 is outside -180 to 180 degrees"},
        {{"--site", "0,0,-600"}, "height -600 is outside -500 to 10000 metres"},
        {{"--site", "52.5"}, "expected LAT,LON[,HEIGHT]"},
        {{"--at", "now"}, "JUPITER_SITE: '52.5 N': expected LAT,LON", "52.5 N"},
        {{"--columns", "utc,alt"}, "--columns: 'alt' needs the observer's site: give --site"},
        {withWeek({"--visible"}), "--visible needs the observer's site"},
        {{"--visible", "--site", berlin}, "--visible does not go with a single instant"},
        {withWeek({"--visible", "95", "--site", berlin}), "MIN_ALT must lie within -90 to 90 degrees"},
        {withWeek({"--visible", "10,-91", "--site", berlin}), "MAX_SUN_ALT must lie within -90 to 90 degrees"},
        {withWeek({"--visible", "ten", "--site", berlin}), "--visible: 'ten': not a number"},
        {withWeek({"--visible=10,-6,0", "--site", berlin}), "expected MIN_ALT[,MAX_SUN_ALT]"},
        {{"--zone", "Mars/Olympus_Mons"}, "--zone: unknown time zone 'Mars/Olympus_Mons'"},
        {{"--zone", "europe/berlin"}, "did you mean Europe/Berlin?"},
        {{"--at", "2026-03-29T02:30", "--zone", "Europe/Berlin"},
         "--at: '2026-03-29T02:30': 2026-03-29T02:30:00 does not exist in Europe/Berlin"},
        {{"--at", "2026-10-25T02:30", "--zone", "Europe/Berlin"}, "occurs twice in Europe/Berlin"},
        {{"--at", "2026-12-23T21:30"}, "the time has no zone; add Z for UTC or an offset such as +01:00, or name"},
        {{"--digits", "-1"}, "--digits: '-1': expected a whole number of decimals from 0 to 15"},
        {{"--digits", "2.5"}, "expected a whole number of decimals"},
        {{"--digits", "16"}, "expected a whole number of decimals"},
        {{"--digits", "3", "--json"}, "--digits does not go with --json"},
        {{"--nights", "--from", "2026-12-24", "--to", "2026-12-25"}, "--nights needs the observer's site"},
        {{"--nights", "--site", berlin, "--from", "2026-12-24"}, "--nights needs --to"},
        {{"--nights", "--site", berlin, "--from", "2026-02-30", "--to", "2026-03-02"}, "--from: '2026-02-30': no such date"},
        {{"--nights", "--site", berlin, "--from", "2026-12-25", "--to", "2026-12-24"}, "before the night of --from"},
        {{"--nights", "--site", berlin, "--from", "0001-01-01", "--to", "9999-12-31"}, "split the range"},
        {{"--nights", "--site", berlin, "--from", "2026-12-24", "--to", "2026-12-25", "--moons"}, "--moons does not go with --nights"},
        {{"--nights", "--site", berlin, "--from", "2026-12-24", "--to", "2026-12-25", "--step", "1h"},
         "--step does not go with --nights"},
        {{"--nights", "--site", berlin, "--from", "2026-12-24", "--to", "2026-12-25", "--digits", "1"},
         "--digits does not go with --nights"},
        {{"--nights", "--site", berlin, "--from", "2026-12-24", "--to", "2026-12-25", "--columns", "night,cm2"},
         "unknown column 'cm2' of --nights"},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so a site set by one does not reach the next.
        ProgramEnvironment environment;
        environment.siteVariable = c.siteVariable;
        const Result r = run(c.arguments, environment);
        EXPECT_EQ(r.status, exitUsage) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_THAT(r.errors, HasSubstr(c.message));
    }
}

// The option wins over the variable, which serves when the option is absent.
TEST(ObserverCommandLine, TakesTheSiteFromTheOptionOrElseFromJupiterSite) {
    const std::vector<std::string_view> altitude{"--at", "2026-12-24T00:00Z", "--csv", "--columns", "alt"};
    ProgramEnvironment tromso;
    tromso.siteVariable = "69.65,18.96,10";
    const Result fromVariable = run(altitude, tromso);
    ASSERT_EQ(fromVariable.status, exitSuccess) << fromVariable.errors;
    std::vector<std::string_view> withOption = altitude;
    withOption.insert(withOption.end(), {"--site", berlin});
    const Result fromOption = run(withOption, tromso);
    // The same option with and without the variable must give identical output, so nothing of the
    // variable's site leaks in.
    EXPECT_EQ(fromOption.out, run(withOption).out);
    // The two sites have to differ in the result; if they did not, the equality above would hold
    // even for a program that ignored the site.
    EXPECT_NE(fromOption.out, fromVariable.out);
    // An empty variable is no site.
    ProgramEnvironment empty;
    empty.siteVariable = "";
    // The alt column cannot be computed without a site, so the usage error shows that the empty
    // string was treated as absent rather than parsed and found malformed.
    EXPECT_EQ(run(altitude, empty).status, exitUsage);
}

// Output on the zone's clock with its offset, across Berlin's change of the
// clocks in March; times without an offset read on the zone's clock.
TEST(ObserverCommandLine, WritesAndReadsTimesInTheZone) {
    // The step counts elapsed time, not the clock's reading. The five instants are 30 minutes
    // apart in UTC, and the third, 01:00Z, is written 03:00+02:00, so the clock seems to jump by
    // an hour and a half after 01:30+01:00.
    const Result spring = run({"--from", "2026-03-29T00:00Z", "--to", "2026-03-29T02:00Z", "--step", "30m", "--zone",
                               "Europe/Berlin", "--csv", "--columns", "utc"});
    ASSERT_EQ(spring.status, exitSuccess) << spring.errors;
    EXPECT_EQ(spring.out,
              "utc\r\n2026-03-29T01:00:00+01:00\r\n2026-03-29T01:30:00+01:00\r\n2026-03-29T03:00:00+02:00\r\n"
              "2026-03-29T03:30:00+02:00\r\n2026-03-29T04:00:00+02:00\r\n");
    struct Case {
        const char* zone;
        const char* at;
        const char* written;
    };
    // In most of these the instant is 01:42:07Z seen from different zones, as in Kolkata, where
    // 07:12:07 less 5:30 gives it back. The offsets of 30 and 45 minutes catch code that handles
    // whole hours only. Negative St John's and the Chatham Islands' +13:45 test both ends, a
    // fraction is written back as given, and UTC ends in Z instead of +00:00.
    const Case cases[] = {
        {"Europe/Berlin", "2026-12-26T02:42:07", "2026-12-26T02:42:07+01:00"},
        {"Europe/Berlin", "2026-12-26T01:42:07Z", "2026-12-26T02:42:07+01:00"},  // an offset given is kept
        {"Asia/Kolkata", "2026-12-26T07:12:07", "2026-12-26T07:12:07+05:30"},
        {"America/St_Johns", "2026-07-15T09:30", "2026-07-15T09:30:00-02:30"},
        {"Pacific/Chatham", "2026-12-26T15:27:07.250", "2026-12-26T15:27:07.250+13:45"},
        {"UTC", "2026-12-26T01:42:07", "2026-12-26T01:42:07Z"},
    };
    for (const Case& c : cases) {
        const Result r = run({"--at", c.at, "--zone", c.zone, "--json", "--columns", "utc"});
        EXPECT_EQ(r.out, std::string("[\n{\"utc\":\"") + c.written + "\"}\n]\n") << c.zone << " " << r.errors;
    }
    // local: the zone that TZ names.
    ProgramEnvironment kolkata;
    // The zone comes from the environment passed in, and 01:42:07Z plus 5:30 is the 07:12:07
    // expected.
    kolkata.tzVariable = "Asia/Kolkata";
    EXPECT_THAT(run({"--at", "2026-12-26T01:42:07Z", "--zone", "local", "--columns", "utc"}, kolkata).out,
                HasSubstr("2026-12-26T07:12:07+05:30"));
}

TEST(ObserverCommandLine, SetsTheDecimalsOfEveryNumberInTextAndCsv) {
    // The list ends with --digits and no value; each use below has to append the number first,
    // before any other option.
    const std::vector<std::string_view> instant{"--at", "2026-12-24T00:00Z", "--columns", "cm2,diameter,ra",
                                                "--digits"};
    std::vector<std::string_view> csv = instant;
    csv.insert(csv.end(), {"4", "--csv"});
    // The pattern must match the entire line, so each field has exactly four decimals. It ends in
    // \r because lines splits at the line feed and leaves the carriage return of CSV in place.
    EXPECT_THAT(lines(run(csv).out).at(1), MatchesRegex("[0-9]+\\.[0-9]{4},[0-9]+\\.[0-9]{4},[0-9]+\\.[0-9]{4}\r"));
    std::vector<std::string_view> text = instant;
    text.push_back("0");
    // With 0 decimals the point disappears too, which the pattern of bare digits and spaces
    // requires.
    EXPECT_THAT(lines(run(text).out).at(1), MatchesRegex(" +[0-9]+ +[0-9]+ +[0-9]+"));
}

// Every line of a text table is as wide as its header, however its times
// are written.
TEST(ObserverCommandLine, KeepsTheTextTableAlignedWithMillisecondsAndOffsets) {
    // Each range makes the width of the time column hard to foresee. Steps of 0.75 s begin on a
    // whole second and need a fraction only from the second row on; in the third listing only the
    // end of the range has one. The last crosses 1 April 1893, when Berlin went from local mean
    // time, 53 minutes 28 seconds ahead of UTC, to a full hour, so the offset changes within the
    // table.
    const std::vector<std::vector<std::string_view>> listings = {
        {"--from", "2026-12-24T00:00Z", "--to", "2026-12-24T00:00:03Z", "--step", "0.75s"},
        {"--from", "2026-12-24T00:00:00.5Z", "--to", "2026-12-24T02:00Z"},
        {"--from", "2026-12-24T00:00Z", "--to", "2026-12-24T02:00:00.5Z", "--step", "30m"},
        {"--from", "2026-03-29T00:00Z", "--to", "2026-03-29T00:00:02Z", "--step", "0.5s", "--zone", "Europe/Berlin"},
        {"--from", "1893-03-31T22:00Z", "--to", "1893-04-01T01:00Z", "--zone", "Europe/Berlin"},
    };
    for (std::vector<std::string_view> arguments : listings) {
        arguments.insert(arguments.end(), {"--columns", "utc,cm1"});
        const auto rows = lines(run(arguments).out);
        // Stops the test on a short listing: the comparison needs a header in rows[0] and at least
        // two rows to measure against it.
        ASSERT_GT(rows.size(), 2u);
        for (const std::string& row : rows) EXPECT_EQ(row.size(), rows[0].size()) << row;
    }
}

// On a terminal the text table fits 80 characters and says how to see every
// column; piped, and in CSV, the columns stay those of every listing before.
TEST(ObserverCommandLine, FitsATerminalAndKeepsEveryColumnWhenPiped) {
    const std::vector<std::vector<std::string_view>> listings = {
        {"--from", "2026-12-24T00:00Z", "--to", "2026-12-24T02:00Z"},
        {"--from", "2026-12-24T00:00Z", "--to", "2026-12-24T00:00:01Z", "--step", "0.5s"},
        {"--transit", "60", "--from", "2026-12-24T00:00Z", "--to", "2026-12-25T00:00Z"},
        {"--at", "2026-12-24T00:00Z"},
    };
    for (const auto& listing : listings) {
        // Four listings with four sets of extra options make sixteen combinations. Both a site and
        // a zone can widen the table, since a zone lengthens each time by its offset, and the last
        // set asks for the two together.
        for (const std::vector<std::string_view>& extra :
             std::vector<std::vector<std::string_view>>{{}, {"--site", berlin}, {"--zone", "Asia/Kolkata"},
                                                        {"--site", "-33.87,151.21", "--zone", "Pacific/Chatham"}}) {
            std::vector<std::string_view> arguments = listing;
            arguments.insert(arguments.end(), extra.begin(), extra.end());
            const Result shown = run(arguments, terminal());
            ASSERT_EQ(shown.status, exitSuccess) << shown.errors;
            const auto rows = lines(shown.out);
            // The note takes the first line, which moves the header to the second. The note itself
            // has to fit the 80 characters as well, because the loop below measures every line.
            EXPECT_EQ(rows.at(0), "columns chosen for an 80-column terminal; --columns all lists every one");
            EXPECT_THAT(rows.at(1), MatchesRegex(" +utc +(cm1|system) .*"));
            for (const std::string& row : rows) EXPECT_LE(row.size(), 80u) << row;
            const auto piped = lines(run(arguments).out);
            EXPECT_THAT(piped.at(0), HasSubstr("delta_t_source"));
            // A site alone does not add its columns to a piped listing, so a script that reads
            // columns by position gets the same table with or without one.
            EXPECT_THAT(piped.at(0), Not(HasSubstr(" alt")));
        }
    }
    // Named columns, and CSV, are the same on a terminal.
    const std::vector<std::string_view> csv{"--at", "2026-12-24T00:00Z", "--csv"};
    EXPECT_EQ(run(csv, terminal()).out, run(csv).out);
    const std::vector<std::string_view> all{"--at", "2026-12-24T00:00Z", "--columns", "all", "--site", berlin};
    // Asking for all overrides the fitting, so the header is the first line again, with no note
    // above it, and the site's three columns come after light_time.
    EXPECT_THAT(lines(run(all, terminal()).out).at(0), HasSubstr("light_time     alt      az  sun_alt"));
}

// The rows and transits that --visible keeps are those whose Jupiter stands
// at least MIN_ALT up with the Sun below MAX_SUN_ALT, by the columns of the
// same listing.
TEST(ObserverCommandLine, KeepsOnlyWhatTheSiteSees) {
    const std::vector<std::string_view> listings[] = {
        {"--from", "2026-12-24T12:00Z", "--to", "2026-12-25T12:00Z", "--step", "2m"},
        {"--transit", "60", "--from", "2026-12-20T00:00Z", "--to", "2027-01-05T00:00Z"},
    };
    for (const auto& listing : listings) {
        // Pairs the text given to --visible with the limits it should stand for. An empty text
        // means the defaults of 10 and -6, "20" changes the altitude and keeps the Sun's default,
        // and "5,-12" sets both.
        for (const auto& [limits, lowest, highestSun] :
             {std::tuple{"", 10.0, -6.0}, {"20", 20.0, -6.0}, {"5,-12", 5.0, -12.0}}) {
            std::vector<std::string_view> all = listing;
            all.insert(all.end(), {"--site", berlin, "--csv", "--columns", "utc,alt,sun_alt"});
            std::vector<std::string_view> visible = all;
            visible.insert(visible.end(), {"--visible", limits});
            std::string expected = "utc,alt,sun_alt\r\n";
            std::size_t kept = 0, left = 0;
            bool undecided = false;
            for (const std::string& row : lines(run(all).out)) {
                if (row.starts_with("utc")) continue;
                double altitude = 0, sunAltitude = 0;
                // Reading starts after the first comma, which skips the time. A row that does not
                // yield two numbers ends the test, as its altitude would otherwise pass for 0.
                ASSERT_EQ(std::sscanf(row.c_str() + row.find(',') + 1, "%lf,%lf", &altitude, &sunAltitude), 2) << row;
                // Printed to two decimals, a value this close to a limit may lie on either side of it.
                undecided = undecided || std::fabs(altitude - lowest) < 0.006 || std::fabs(sunAltitude - highestSun) < 0.006;
                // The limits are not alike: Jupiter exactly at the lowest altitude counts as
                // visible, while the Sun exactly at its limit does not.
                if (altitude >= lowest && sunAltitude < highestSun) {
                    // Only the line feed is added back, since the row still carries its carriage
                    // return.
                    expected += row + "\n";
                    ++kept;
                } else {
                    ++left;
                }
            }
            // An altitude of 9.996 is printed as 10.00 and would be kept here although the program
            // drops it. One such row makes the expected text unreliable, so the comparison is left
            // out for that combination.
            if (!undecided) {
                EXPECT_EQ(run(visible).out, expected) << limits;
            }
            // Both counts must be above zero, so that each combination has rows to keep and rows
            // to drop. Otherwise a filter that did nothing, or dropped everything, could pass.
            EXPECT_GT(kept, 0u);
            EXPECT_GT(left, 0u);
        }
    }
}

// A night's events in each format, and those that do not happen: at 70
// degrees north in the polar night the Sun neither sets nor rises.
TEST(ObserverCommandLine, ListsTheNightsWithTheirEventsOrNoneWhereThereAreNone) {
    // The same date for --from and --to asks for one night, so the range includes both ends.
    const std::vector<std::string_view> polar{"--nights", "--site", "69.65,18.96", "--from", "2026-12-24", "--to",
                                              "2026-12-24", "--zone", "Europe/Oslo"};
    std::vector<std::string_view> json = polar;
    json.push_back("--json");
    // An event that does not happen is null in JSON, an empty field in CSV and a dash in the text
    // table, while Jupiter's rise on the same night has its time in all three.
    EXPECT_THAT(run(json).out, MatchesRegex("\\[\n\\{\"night\":\"2026-12-24\",\"sunset\":null,\"sunrise\":null,"
                                            "\"rise\":\"2026-12-24T[0-9:]{8}\\+01:00\",.*\\}\n\\]\n"));
    std::vector<std::string_view> csv = polar;
    csv.push_back("--csv");
    EXPECT_THAT(lines(run(csv).out).at(1), MatchesRegex("2026-12-24,,,2026-12-24T.*"));
    const auto text = lines(run(polar).out);
    EXPECT_EQ(text.at(0), "times HH:MM in Europe/Oslo; rise, transit, set: Jupiter's");
    EXPECT_EQ(text.at(1), "window: Jupiter 10 degrees up or higher, the Sun below -6 degrees");
    EXPECT_THAT(text.at(3), MatchesRegex("2026-12-24 +- +- +[0-9]{2}:[0-9]{2} .*"));
    for (const std::string& row : text) EXPECT_LE(row.size(), 80u) << row;
    // A night is named by its evening, from a date or from a time in it.
    const std::vector<std::string_view> morning{"--nights", "--site", berlin, "--from", "2026-12-25T03:00+01:00",
                                                "--to", "2026-12-25T13:00+01:00", "--csv", "--columns", "night"};
    EXPECT_EQ(run(morning).out, "night\r\n2026-12-24\r\n2026-12-25\r\n");
    // At midsummer no sky is dark enough at 69.65 degrees north: --visible keeps none of those nights.
    const std::vector<std::string_view> summer{"--nights", "--site", "69.65,18.96", "--from", "2026-06-10", "--to",
                                               "2026-06-12", "--visible", "--csv", "--columns", "night,window_start"};
    EXPECT_EQ(run(summer).out, "night,window_start\r\n");
}

TEST(ObserverCommandLine, ReadsMinusHAsHelpAndSaysWhichWayTheDriftGoes) {
    const Result help = run({"-h"});
    EXPECT_EQ(help.status, exitSuccess);
    for (const char* text : {"the longitude increases with time", "JUPITER_SITE", "--nights", "--zone", "ISO 6709"})
        EXPECT_THAT(help.out, HasSubstr(text));
    // The epoch is 23 days before the range begins, so a positive drift has already carried the
    // feature past 60 degrees, to a little over 61. With the opposite sign the longitude would
    // come out below 60.
    const Result drift = run({"--transit", "60", "--drift", "+1.5", "--epoch", "2026-12-01T00:00Z", "--from",
                              "2026-12-24T00:00Z", "--to", "2026-12-25T00:00Z", "--csv", "--columns", "longitude"});
    EXPECT_EQ(drift.status, exitSuccess) << drift.errors;
    EXPECT_THAT(drift.out, HasSubstr("61.1"));
}

}  // namespace
}  // namespace jupiter::tables
