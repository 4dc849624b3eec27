// SPDX-License-Identifier: GPL-3.0-or-later
// jupiter-tables on several threads: every listing the same bytes on one,
// two and many, an interrupt after a whole row, and the thread counts it
// refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "tables/EphemerisChoice.h"
#include "tables/TablesProgram.h"
#include "TablesRun.h"

namespace jupiter::tables {
namespace {

using ::testing::HasSubstr;

using harness::lines;
using harness::Result;
using harness::run;

constexpr std::string_view site = "--site=52.52,13.405,34";

// Each listing long enough for several blocks (a table's block holds some
// hundreds of rows, a transit listing's eight days, the events' four, the
// nights' eight), and with what makes a block depend on the ones before it
// in a single run: the sky carried from day to day, --visible, the moons'
// fits, the zone.
const std::vector<std::vector<std::string_view>> listings = {
    {"--from", "2026-12-20T00:00Z", "--to", "2026-12-24T00:00Z", "--step", "2m"},
    {"--from", "2026-12-20T00:00Z", "--to", "2026-12-23T00:00Z", "--step", "3m", "--columns", "all", site,
     "--moons"},
    {"--from", "2026-12-20T00:00Z", "--to", "2027-01-05T00:00Z", "--step", "5m", "--visible", site, "--columns",
     "utc,cm2,alt,az,sun_alt,ra,dec,elongation", "--zone", "Europe/Berlin"},
    {"--transit", "62", "--drift", "1.5", "--epoch", "2026-12-01T00:00Z", "--from", "2026-11-01T00:00Z", "--to",
     "2027-01-01T00:00Z"},
    {"--transit", "62", "--system", "I", "--from", "2026-12-01T00:00Z", "--to", "2027-01-01T00:00Z", "--visible",
     site, "--columns", "utc,cm1,alt,az"},
    {"--events", "--from", "2026-12-01T00:00Z", "--to", "2027-01-01T00:00Z", "--columns",
     "utc,moon,event,visible,moon_source,position_source"},
    {"--events", "--from", "2026-12-01T00:00Z", "--to", "2027-01-01T00:00Z", "--visible", site},
    {"--nights", site, "--from", "2026-12-01", "--to", "2027-01-20", "--zone", "Europe/Berlin"},
};

std::vector<std::string_view> sources() {
    if (hasPreciseEphemeris()) return {"short", "jpl"};
    return {"short"};
}

TEST(Threads, EveryListingWritesTheSameBytesOnOneTwoAndManyThreads) {
    for (const auto& listing : listings) {
        for (std::string_view format : {"--text", "--csv", "--json"}) {
            for (std::string_view source : sources()) {
                std::vector<std::string_view> arguments = listing;
                arguments.insert(arguments.end(), {"--ephemeris", source});
                if (format != "--text") arguments.push_back(format);
                std::string first;
                for (std::string_view threads : {"1", "2", "7"}) {
                    std::vector<std::string_view> withThreads = arguments;
                    withThreads.insert(withThreads.end(), {"--threads", threads});
                    const Result r = run(withThreads);
                    ASSERT_EQ(r.status, exitSuccess) << r.errors;
                    if (threads == "1") {
                        first = r.out;
                        EXPECT_GT(lines(first).size(), 20u) << listing[0];
                    } else {
                        EXPECT_TRUE(r.out == first) << listing[0] << " " << format << " " << source << " on "
                                                    << threads << " threads";
                    }
                }
            }
        }
    }
}

// The signal is looked at after each row as the main thread writes it, so
// that the listing ends after the row during which it came, however many
// threads compute the rows.
TEST(Threads, EndAfterAWholeRowWhenASignalComes) {
    for (std::string_view threads : {"1", "4"}) {
        int rows = 0;
        const Result r = run({"--from", "2026-01-01T00:00Z", "--to", "2026-12-31T00:00Z", "--step", "1m", "--csv",
                              "--threads", threads},
                             [&] { return ++rows == 1500 ? SIGINT : 0; });
        EXPECT_EQ(r.status, 128 + SIGINT);
        const auto written = lines(r.out);
        ASSERT_EQ(written.size(), 1501u) << threads;  // the header and 1500 rows
        EXPECT_THAT(written.back(), HasSubstr("2026-01-02T00:59:00Z"));
        EXPECT_EQ(r.out.substr(r.out.size() - 2), "\r\n");
    }
}

TEST(Threads, RefusesACountThatIsNotAPositiveWholeNumber) {
    const std::vector<std::string_view> table = {"--from", "2026-12-20T00:00Z", "--to", "2026-12-21T00:00Z"};
    for (std::string_view count : {"0", "-2", "1.5", "x", "", " 3", "3 ", "1025", "99999999999"}) {
        std::vector<std::string_view> arguments = table;
        arguments.insert(arguments.end(), {"--threads", count});
        const Result r = run(arguments);
        EXPECT_EQ(r.status, exitUsage) << "'" << count << "'";
        EXPECT_EQ(r.out, "");
        EXPECT_THAT(r.errors, HasSubstr("expected a whole number of threads from 1 to 1024"));
    }
    struct Case {
        std::vector<std::string_view> arguments;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"--at", "now", "--threads", "2"}, "--threads does not go with a single instant"},
        {{"--threads", "2"}, "--threads does not go with a single instant"},
        {{"--chart", "month.svg", "--from", "2026-12-01T00:00Z", "--to", "2026-12-31T00:00Z", "--threads", "2"},
         "--threads does not go with --chart"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.arguments);
        EXPECT_EQ(r.status, exitUsage);
        EXPECT_EQ(r.out, "");
        EXPECT_THAT(r.errors, HasSubstr(c.message));
    }
}

// JUPITER_THREADS gives the count when --threads does not, and is held to
// the same rules.
TEST(Threads, TakeTheEnvironmentWhenTheOptionIsNotGiven) {
    const std::vector<std::string_view> table = {"--from", "2026-12-20T00:00Z", "--to", "2026-12-21T00:00Z"};
    ProgramEnvironment environment;
    environment.threadsVariable = "many";
    const Result refused = run(table, [] { return 0; }, environment);
    EXPECT_EQ(refused.status, exitUsage);
    EXPECT_THAT(refused.errors, HasSubstr("JUPITER_THREADS: 'many': expected a whole number of threads"));

    std::vector<std::string_view> withOption = table;
    withOption.insert(withOption.end(), {"--threads", "3"});
    EXPECT_EQ(run(withOption, [] { return 0; }, environment).status, exitSuccess);
    environment.threadsVariable = "3";
    EXPECT_EQ(run(table, [] { return 0; }, environment).status, exitSuccess);
    // A single instant is one row on any count of threads.
    EXPECT_EQ(run({"--at", "now"}, [] { return 0; }, environment).status, exitSuccess);
}

}  // namespace
}  // namespace jupiter::tables
