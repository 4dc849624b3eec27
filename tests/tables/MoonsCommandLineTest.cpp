// SPDX-License-Identifier: GPL-3.0-or-later
// What jupiter-tables makes of the moons: their columns and where they are
// computed, the events listing in each format, the radio source regions and
// their file, the chart's files, and the refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TablesRun.h"
#include "ephemeris/moons/L12Theory.h"
#include "ephemeris/orientation/RotationModels.h"
#include "ephemeris/positions/ShortSeries.h"
#include "tables/EphemerisChoice.h"
#include "tables/RadioSources.h"
#include "tables/Rows.h"

namespace jupiter::tables {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using harness::lines;
using harness::Result;
using harness::run;
using harness::someNow;

// Most tests here hand an argument list to harness::run and judge the Result it returns by exit
// status, output and error text, so one call exercises parsing, computation and formatting
// together. Three go below the command line: one gives computeEphemerisRow a moon source that
// counts its calls, and two use RadioSources directly. firstLine cuts a text at its first CR or
// LF, which lets a test compare a CSV header whatever the line ending. The tests share no
// variables, but two write under fixed names in the system's temporary directory and remove them
// at the end, so two simultaneous runs on one machine would disturb each other.
std::string firstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

// The message is matched as a substring, so each case quotes just the stretch that identifies its
// refusal. A case should break a single rule where possible; otherwise the message shown depends
// on which check comes first.
TEST(MoonsCommandLine, RefusesWhatDoesNotApplyWithAMessageAndNoOutput) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* message;
    };
    // Several cases sit right at a limit. From 1 January to 2 February is exactly 32 days, so the
    // one extra second in the chart's range is what gets it refused. An empty --moon is an unknown
    // name, not a way to ask for every moon.
    const std::vector<Case> cases = {
        {{"--events", "--from", "now", "--to", "now", "--moon", "titan"},
         "--moon: unknown name 'titan'; expected io, europa, ganymede or callisto"},
        {{"--events", "--from", "now", "--to", "now", "--moon", "io,io"}, "--moon: 'io' is named twice"},
        {{"--events", "--from", "now", "--to", "now", "--moon", ""}, "--moon: unknown name ''"},
        {{"--events", "--from", "now", "--to", "now", "--kind", "transits"},
         "--kind: unknown name 'transits'; expected transit, shadow, eclipse or occultation"},
        {{"--events", "--transit", "10", "--from", "now", "--to", "now"}, "--transit does not go with --events"},
        {{"--events", "--at", "now"}, "--at does not go with --events"},
        {{"--events", "--from", "now", "--to", "now", "--step", "1h"}, "--step does not go with --events"},
        {{"--events", "--from", "now", "--to", "now", "--moons"}, "--moons does not go with --events"},
        {{"--events", "--from", "now"}, "--events needs --to"},
        {{"--events", "--from", "1800-01-01T00:00Z", "--to", "2200-01-01T00:00Z"}, "split the range"},
        {{"--events", "--from", "now", "--to", "now", "--columns", "utc,cm2"}, "unknown column 'cm2'"},
        {{"--events", "--from", "now", "--to", "now", "--chart", "a.svg"}, "--chart does not go with --events"},
        {{"--columns", "utc,event"}, "unknown column 'event'"},
        {{"--kind", "transit"}, "--moon and --kind choose what --events lists"},
        {{"--transit", "10", "--from", "now", "--to", "now", "--moon", "io"}, "--moon and --kind choose"},
        {{"--radio-sources", "boxes.csv"}, "--radio-sources gives the boxes of the radio_source column, not asked"},
        {{"--columns", "utc,radio_source", "--radio-sources", "/nonexistent/boxes.csv"},
         "--radio-sources: '/nonexistent/boxes.csv': No such file or directory"},
        {{"--columns", "radio_source", "--radio-sources", "/"}, "--radio-sources: '/': is a directory"},
        {{"--chart", "moons.gif", "--from", "now", "--to", "now"}, "must end in .svg, .pdf or .png"},
        {{"--chart", "moons.svg", "--from", "2026-01-01T00:00Z", "--to", "2026-02-02T00:00:01Z"},
         "longer than the 32 days"},
        {{"--chart", "moons.svg", "--from", "now", "--to", "now", "--csv"}, "--csv does not go with --chart"},
        {{"--chart", "moons.svg", "--from", "now", "--to", "now", "--kind", "eclipse"}, "--kind does not go with"},
        {{"--chart", "moons.svg", "--from", "now", "--to", "now", "--columns", "utc"}, "--columns does not go with"},
        {{"--chart", "moons.svg", "--at", "now"}, "--at does not go with --chart"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.arguments);
        EXPECT_EQ(r.status, exitUsage) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_THAT(r.errors, HasSubstr(c.message));
        // This bounds the whole error text, so a refusal that buried its message in a long dump
        // would fail even though the substring is there.
        EXPECT_LT(r.errors.size(), 400u) << r.errors;
    }
}

// Before opposition (2027 February 11) Io enters Jupiter's shadow west of the
// disk, in view, then passes behind the disk while dark: its occultation
// starts unseen, its eclipse ends unseen behind the disk, and it comes out
// from behind the eastern limb in sunlight.
TEST(MoonsCommandLine, ListsTheEventsWithVisibleAsTrueOrFalse) {
    // The night is kept as a base list and copied before each use, so the JSON and the CSV run ask
    // for the same range and moon and differ only in what is appended.
    const std::vector<std::string_view> night = {"--events", "--from", "2026-12-02T03:00Z", "--to", "2026-12-02T08:00Z",
                                                 "--moon",   "io"};
    std::vector<std::string_view> json = night;
    json.push_back("--json");
    const Result r = run(json);
    ASSERT_EQ(r.status, exitSuccess) << r.errors;
    // The times overlap: Io is dark from 03:46:06 to 06:04:48 and behind the disk from 05:00:09 to
    // 07:18:50. The occultation's start therefore falls inside the eclipse, and the eclipse's end
    // inside the occultation, which makes those two invisible. The strings stop before the value
    // of moon_source, so they match as the beginnings of rows.
    const std::vector<std::string> expected = {
        R"({"utc":"2026-12-02T03:46:06Z","moon":"io","event":"eclipse_start","visible":true,"moon_source":)",
        R"({"utc":"2026-12-02T05:00:09Z","moon":"io","event":"occultation_start","visible":false,)",
        R"({"utc":"2026-12-02T06:04:48Z","moon":"io","event":"eclipse_end","visible":false,)",
        R"({"utc":"2026-12-02T07:18:50Z","moon":"io","event":"occultation_end","visible":true,)",
    };
    // Each search starts where the last one matched, so the rows must appear in this order and not
    // merely be present. Once one is missing, the position is npos and the searches after it fail
    // too.
    std::size_t at = 0;
    for (const std::string& row : expected) {
        at = r.out.find(row, at);
        EXPECT_NE(at, std::string::npos) << row << "\n" << r.out;
    }
    std::vector<std::string_view> csv = night;
    // A kind covers both its start and its end, so asking for occultation drops the two eclipse
    // rows and keeps a pair.
    csv.insert(csv.end(), {"--csv", "--kind", "occultation"});
    const Result listed = run(csv);
    // The whole output is compared, which also shows that nothing else was listed and that visible
    // is written as a bare true or false in CSV.
    EXPECT_EQ(listed.out,
              "utc,moon,event,visible,moon_source\r\n"
              "2026-12-02T05:00:09Z,io,occultation_start,false,jpl-satellites\r\n"
              "2026-12-02T07:18:50Z,io,occultation_end,true,jpl-satellites\r\n");
}

TEST(MoonsCommandLine, WritesTheMoonsOnlyWhenAskedAndMoonsAddsTheTwelve) {
    const Result plain = run({"--at", "2026-12-23T21:30Z", "--csv"});
    EXPECT_THAT(firstLine(plain.out), Not(HasSubstr("io_")));
    // europa_y is already named, so --moons leaves it in its place and appends the other eleven:
    // three named columns plus eleven make the fourteen expected. Adding all twelve blindly would
    // write europa_y twice.
    const Result some = run({"--at", "2026-12-23T21:30Z", "--csv", "--columns", "utc,europa_y,cm3", "--moons"});
    EXPECT_EQ(firstLine(some.out),
              "utc,europa_y,cm3,io_x,io_y,io_z,europa_x,europa_z,ganymede_x,ganymede_y,ganymede_z,callisto_x,"
              "callisto_y,callisto_z");
    // Transit listings take their own set of columns, so --moons is tried there as well.
    const Result transits = run({"--transit", "62", "--from", "2026-12-21T00:00Z", "--to", "2026-12-22T00:00Z",
                                 "--columns", "utc,longitude", "--moons", "--csv"});
    EXPECT_THAT(firstLine(transits.out), StartsWith("utc,longitude,io_x,io_y,io_z,europa_x"));
}

// With JPL's satellite ephemeris chosen, a listing that needs the moons
// beyond its files' span (1800 to 2200 as Debian carries them) says in one
// line that L1.2 answers, on any number of threads; a listing without the
// moons, or with the short series chosen, says nothing of them.
TEST(MoonsCommandLine, WarnsOnceWhenTheSatelliteEphemerisDoesNotAnswerTheMoons) {
    if (!hasPreciseEphemeris()) GTEST_SKIP() << "built without the Swiss Ephemeris";
    struct Case {
        std::vector<std::string_view> arguments;
        bool warns;
        const char* source;  // the moon_source of the last row, if written
    };
    // The second case starts within the span and ends two days past 2200-01-07, which is enough to
    // bring the warning. The third spreads more than 11,500 rows over four threads, where a
    // warning given per thread or per row would show up as repeats. The last two reach the same
    // years without a warning: one asks for no moons, the other chose the short series itself.
    const std::vector<Case> cases = {
        {{"--from", "2150-01-01T00:00Z", "--to", "2150-01-02T00:00Z", "--columns", "io_x,moon_source"}, false,
         "jpl-satellites"},
        {{"--from", "2200-01-01T00:00Z", "--to", "2200-01-09T00:00Z", "--columns", "io_x,moon_source"}, true,
         "L1.2"},
        {{"--from", "2250-01-01T00:00Z", "--to", "2250-01-09T00:00Z", "--step", "1m", "--columns",
          "io_x,moon_source", "--threads", "4"},
         true, "L1.2"},
        {{"--events", "--from", "2250-06-01T00:00Z", "--to", "2250-06-03T00:00Z", "--columns", "moon_source"}, true,
         "L1.2"},
        {{"--from", "2250-01-01T00:00Z", "--to", "2250-01-02T00:00Z", "--columns", "cm2"}, false, nullptr},
        {{"--from", "2250-01-01T00:00Z", "--to", "2250-01-02T00:00Z", "--columns", "io_x,moon_source",
          "--ephemeris", "short"},
         false, "L1.2"},
    };
    const std::string warning = "jupiter-tables: warning: JPL's satellite ephemeris answers from 1800-01-01 to "
                                "2200-01-07, not the whole listing; the moons come from the L1.2 theory (see jupiter-tables(1))\n";
    for (const Case& c : cases) {
        std::vector<std::string_view> arguments = c.arguments;
        arguments.push_back("--csv");
        const Result r = run(arguments);
        EXPECT_EQ(r.status, exitSuccess) << r.errors;
        // Equality rather than a substring is what proves that the warning comes once and that the
        // quiet cases print nothing at all.
        EXPECT_EQ(r.errors, c.warns ? warning : "") << c.arguments[1];
        if (c.source) {
            // moon_source is the last column in these cases, so the end of the output is the
            // source named by the last row.
            EXPECT_THAT(r.out, ::testing::EndsWith(std::string(c.source) + "\r\n")) << c.arguments[1];
        }
    }
}

// A source of the moons that counts how often it is asked.
class CountingMoons final : public ephemeris::moons::MoonSource {
public:
    // The count goes up before the real theory is asked, so the row gets genuine positions and the
    // test can still tell how often they were computed.
    ephemeris::moons::MoonStates states(double tt) const override {
        ++asked;
        return ephemeris::moons::l12States(tt);
    }
    std::string_view name() const override { return "counted"; }
    // Mutable because states is const in the interface. It is a plain int without synchronisation,
    // so this source suits a test on one thread only.
    mutable int asked = 0;
};

// The source is set in both calls and only parts.moons changes, so it is the flag, not the
// presence of a source, that decides. The count then rises by exactly one, so a single evaluation
// serves all four moons of a row.
TEST(MoonsCommandLine, ARowComputesTheMoonsOnlyForTheirColumns) {
    const ephemeris::positions::ShortSeries series;
    const CountingMoons moons;
    Ephemeris ephemeris{series, ephemeris::orientation::rotationModelFor(series.frame()), std::nullopt};
    // The ephemeris holds a bare pointer to the local source, which has to outlive it; the source
    // is declared first and so is destroyed later.
    ephemeris.moons = &moons;
    computeEphemerisRow(someNow, ephemeris);
    EXPECT_EQ(moons.asked, 0);
    ephemeris.parts.moons = true;
    const EphemerisRow row = computeEphemerisRow(someNow, ephemeris);
    EXPECT_EQ(moons.asked, 1);
    EXPECT_EQ(row.moonSource, "counted");
    EXPECT_NE(row.moons[0].x, 0);
}

// The boxes as the issue of the regions quotes them after Carr, Desch and
// Alexander (1983), from the file the program installs.
TEST(RadioSources, TheInstalledFileHoldsTheQuotedBoxes) {
    const RadioSources sources = RadioSources::read(JUPITER_SOURCE_DIR "/data/radio-sources.csv");
    struct Box {
        const char* name;
        DegreeRange meridian, phase;
    };
    // The order matters, since boxes are compared by position and an earlier box wins where two
    // overlap. A range whose start exceeds its end runs through 0: Io-C's {300, 20} covers 300 to
    // 360 and on to 20, which is 80 degrees. {0, 360} is the full circle.
    const Box quoted[] = {{"Io-A", {200, 270}, {205, 260}},
                          {"Io-B", {105, 185}, {80, 110}},
                          {"Io-C", {300, 20}, {225, 260}},
                          {"Io-D", {0, 200}, {95, 130}},
                          {"non-Io-A", {230, 280}, {0, 360}}};
    // This must stop the test on a mismatch, because the loop below indexes the boxes by the
    // length of the quoted list.
    ASSERT_EQ(sources.boxes().size(), std::size(quoted));
    for (std::size_t i = 0; i < std::size(quoted); ++i) {
        const RadioSourceBox& box = sources.boxes()[i];
        EXPECT_EQ(box.name, quoted[i].name);
        EXPECT_EQ(box.centralMeridian.from, quoted[i].meridian.from) << box.name;
        EXPECT_EQ(box.centralMeridian.to, quoted[i].meridian.to) << box.name;
        EXPECT_EQ(box.ioPhase.from, quoted[i].phase.from) << box.name;
        EXPECT_EQ(box.ioPhase.to, quoted[i].phase.to) << box.name;
    }

    struct Lookup {
        double meridian, phase;
        const char* region;
    };
    // At meridian 150, phase 100 lies in both Io-B (80 to 110) and Io-D (95 to 130) and gets the
    // first, while 120 is left to Io-D. At 199 and 131 the point is inside Io-D's meridians but
    // one degree past its phases, so the name is empty. Meridian 290 falls between non-Io-A's end
    // at 280 and Io-C's start at 300.
    const Lookup lookups[] = {
        {200, 205, "Io-A"},                        // the corner, ends included
        {240, 230, "Io-A"},                        // in non-Io-A's meridians too: the first box names it
        {275, 10, "non-Io-A"},                     // any phase
        {359.9, 230, "Io-C"},  {10, 259, "Io-C"},  // across 0
        {25, 259, ""},                             // past Io-C's meridians and Io-D's phases
        {150, 100, "Io-B"},    {150, 120, "Io-D"}, {199, 131, ""}, {290, 300, ""},
    };
    for (const Lookup& l : lookups)
        EXPECT_EQ(sources.regionAt(l.meridian, l.phase), l.region) << l.meridian << " " << l.phase;
}

TEST(RadioSources, RefusesAFileNotInTheirFormNamingTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"# nothing but a comment\n", "no header name,cml_from,cml_to,phase_from,phase_to"},
        {"name,from,to\n", "line 1: expected the header"},
        {"name,cml_from,cml_to,phase_from,phase_to\nIo-A,200,270,205\n", "line 2: expected 5 fields, found 4"},
        {"name,cml_from,cml_to,phase_from,phase_to\r\n#\r\nX,200,361,1,2\r\n", "line 3: '361' is not from 0 to 360"},
        {"name,cml_from,cml_to,phase_from,phase_to\nX,1,2,any,3\n", "line 2: \"any\" stands for both ends"},
        {"name,cml_from,cml_to,phase_from,phase_to\nX,ten,2,1,3\n", "line 2: 'ten' is not a number"},
        {"name,cml_from,cml_to,phase_from,phase_to\n\"Io\",1,2,1,3\n", "line 2: the name"},
        {"name,cml_from,cml_to,phase_from,phase_to\nIo A,1,2,1,3\n", "holds a space"},
    };
    for (const Case& c : cases) {
        try {
            // Parsing has to throw; the failure after it is reached only when the text was
            // accepted. An exception of another type is not caught here and fails the test as
            // well.
            RadioSources::parse(c.text);
            ADD_FAILURE() << c.text;
        } catch (const RadioSourcesError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST(RadioSources, AnotherFileReplacesTheBoxes) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "jupiter-radio-boxes-test.csv";
    // The stream is a temporary, closed and flushed at the end of the statement, so the program
    // reads a complete file. Naming the stream would leave it open during the run.
    std::ofstream(file) << "# one box that holds everything\nname,cml_from,cml_to,phase_from,phase_to\n"
                           "everywhere,any,any,any,any\n";
    const Result r =
        run({"--at", "2026-12-23T21:30Z", "--csv", "--columns", "radio_source", "--radio-sources", file.c_str()});
    EXPECT_EQ(r.out, "radio_source\r\neverywhere\r\n") << r.errors;
    // Opening the file again truncates it, so the broken text replaces the first instead of
    // following it.
    std::ofstream(file) << "name,cml_from,cml_to,phase_from,phase_to\nbroken,1,2\n";
    const Result broken = run({"--at", "now", "--columns", "radio_source", "--radio-sources", file.c_str()});
    EXPECT_EQ(broken.status, exitUsage);
    EXPECT_EQ(broken.out, "");
    EXPECT_THAT(broken.errors, HasSubstr("line 2: expected 5 fields, found 3"));
    std::filesystem::remove(file);
}

// Binary mode keeps the bytes as written, which the PNG check relies on. A file that cannot be
// opened gives an empty string.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(MoonChart, WritesEachFormatByItsExtensionAndNothingOnStandardOutput) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "jupiter-chart-test";
    std::filesystem::create_directories(folder);
    struct Case {
        const char* name;
        std::string_view magic;
    };
    // The upper-case extension in week.PDF shows that the format is chosen without regard to case.
    // Each file is then recognised by its leading bytes rather than by its name.
    for (const Case& c : {Case{"week.svg", "<?xml"}, Case{"week.PDF", "%PDF-"}, Case{"week.png", "\x89PNG"}}) {
        const std::string file = (folder / c.name).string();
        const Result r = run({"--chart", file, "--from", "2026-12-01T00:00Z", "--to", "2026-12-08T00:00Z"});
        EXPECT_EQ(r.status, exitSuccess) << r.errors;
        EXPECT_EQ(r.out, "");
        const std::string written = contentsOf(file);
        EXPECT_EQ(written.substr(0, c.magic.size()), c.magic) << c.name;
        if (c.magic == "\x89PNG") {
            // The IHDR chunk's width and height, big-endian: A4 at 144 pixels an inch.
            const auto word = [&](std::size_t at) {
                // Each byte shifts the earlier ones up by eight bits: 00 00 04 A6 gives 0, 0, 4
                // and then 4 * 256 + 166 = 1190. Without the cast to unsigned char, a byte such as
                // A6 would be sign-extended where char is signed and spoil the upper bits.
                unsigned value = 0;
                for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(written[at + i]);
                return value;
            };
            // The width starts at byte 16, after the 8-byte signature and the chunk's 4-byte
            // length and 4-byte type; the height follows at 20. A4 is 210 by 297 mm, which at this
            // scale is 1190.6 by 1683.8 pixels, rounded down.
            EXPECT_EQ(word(16), 1190u);
            EXPECT_EQ(word(20), 1683u);
        }
    }
    // Nothing is left of a chart that could not be written.
    const std::string unwritable = (folder / "missing" / "week.svg").string();
    // The folder "missing" is not created beforehand, and the program does not create it either.
    // The arguments are valid and the system refuses the write, so the status is exitFailure and
    // not exitUsage.
    const Result r = run({"--chart", unwritable, "--from", "2026-12-01T00:00Z", "--to", "2026-12-08T00:00Z"});
    EXPECT_EQ(r.status, exitFailure);
    EXPECT_EQ(r.errors, "jupiter-tables: cannot write the chart " + unwritable + ": No such file or directory\n");
    std::filesystem::remove_all(folder);
    EXPECT_EQ(std::filesystem::exists(folder), false);
}

}  // namespace
}  // namespace jupiter::tables
