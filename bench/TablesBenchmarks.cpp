// SPDX-License-Identifier: GPL-3.0-or-later
// What one row of jupiter-tables costs: the computation for one instant with
// each position source, and beside each the floor of the maths-library calls
// it makes; the same row written as CSV into a block; and the transits of one
// longitude over a year.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string_view>

#include "MathsFloor.h"
#include "ephemeris/orientation/RotationModels.h"
#include "events/TransitSearch.h"
#include "tables/Columns.h"
#include "tables/EphemerisChoice.h"
#include "tables/TableWriter.h"

namespace {

using namespace jupiter::tables;

constexpr std::int64_t minute = 60'000;
const UtcInstant start = jupiter::timekeeping::parseInstant("2026-01-01T00:00Z");
const UtcInstant end = jupiter::timekeeping::parseInstant("2027-01-01T00:00Z");

// The rows of a table at one-minute steps from the start of 2026, each source
// on the thread that runs the benchmarks, computed as a thread of the program
// computes them.
struct Sources {
    EphemerisSources sources;
    mutable jupiter::timekeeping::deltat::TerrestrialTimeByDay terrestrialTimeByDay;
    Ephemeris ephemeris;
    explicit Sources(EphemerisName name)
        : sources(name, std::cerr),
          ephemeris{sources.positions(),
                    jupiter::ephemeris::orientation::rotationModelFor(sources.positions().frame()),
                    std::nullopt,
                    {},
                    nullptr,
                    nullptr,
                    nullptr,
                    &terrestrialTimeByDay} {}
    EphemerisRow rowOfMinute(std::int64_t i) const {
        return computeEphemerisRow(UtcInstant{start.millisecondsFromUnixEpoch + i * minute}, ephemeris);
    }
};

const Sources& shortSeries() {
    static const Sources sources(EphemerisName::shortSeries);
    return sources;
}
const Sources& jpl() {
    static const Sources sources(EphemerisName::jpl);
    return sources;
}

void tableRow(benchmark::State& state, const Sources& sources) {
    std::int64_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(sources.rowOfMinute(i++));
}
BENCHMARK_CAPTURE(tableRow, short, shortSeries());
BENCHMARK_CAPTURE(tableRow, jpl, jpl());

void tableRowFloor(benchmark::State& state, const char* variable) { jupiter::bench::mathsFloor(state, variable); }
BENCHMARK_CAPTURE(tableRowFloor, short, "JUPITER_MATHS_CALLS_SHORT");
BENCHMARK_CAPTURE(tableRowFloor, jpl, "JUPITER_MATHS_CALLS_JPL");

// Rows of the default columns, those of the year's table, formatted into a
// block, which is emptied every 1000 rows as a worker's is once the main
// thread has written it.
void csvRow(benchmark::State& state) {
    const auto columns = defaultEphemerisColumns();
    RowWriter<EphemerisRow> writer(OutputFormat::csv, {columns.begin(), columns.end()});
    const EphemerisRow row = shortSeries().rowOfMinute(0);
    Block block;
    std::size_t rows = 0;
    for (auto _ : state) {
        if (rows++ % 1000 == 0) block.clear();
        writer.writeRow(block, row);
    }
}
BENCHMARK(csvRow);

void transitsOfAYear(benchmark::State& state) {
    jupiter::events::TransitQuery query;
    query.longitudeDegrees = 62;
    query.fromMilliseconds = static_cast<double>(start.millisecondsFromUnixEpoch);
    query.toMilliseconds = static_cast<double>(end.millisecondsFromUnixEpoch);
    const auto meridian = [](double t) { return centralMeridianAt(t, MeridianSystem::II, shortSeries().ephemeris); };
    std::size_t found = 0;
    for (auto _ : state) found = jupiter::events::findTransits(query, meridian).size();
    state.counters["transits"] = static_cast<double>(found);
}
BENCHMARK(transitsOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace

// With JUPITER_COUNTED_RUNS set, the rows of that many minutes with the
// source JUPITER_COUNTED_SOURCE names (short or jpl), for the counter of the
// maths calls, and nothing else.
int main(int argc, char** argv) {
    const char* source = std::getenv("JUPITER_COUNTED_SOURCE");
    const Sources& counted = source && std::string_view(source) == "jpl" ? jpl() : shortSeries();
    if (jupiter::bench::runCountedRuns([&](long i) { benchmark::DoNotOptimize(counted.rowOfMinute(i)); })) return 0;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
