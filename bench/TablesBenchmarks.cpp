// SPDX-License-Identifier: GPL-3.0-or-later
// What one row of jupiter-tables costs: the computation for one instant, the
// same row written as CSV, and the transits of one longitude over a year.
#include <benchmark/benchmark.h>

#include "ephemeris/orientation/RotationModels.h"
#include "ephemeris/positions/ShortSeries.h"
#include "events/TransitSearch.h"
#include "tables/Columns.h"
#include "tables/TableWriter.h"

namespace {

using namespace jupiter::tables;

constexpr std::int64_t minute = 60'000;
const UtcInstant start = jupiter::timekeeping::parseInstant("2026-01-01T00:00Z");
const UtcInstant end = jupiter::timekeeping::parseInstant("2027-01-01T00:00Z");
const jupiter::ephemeris::positions::ShortSeries shortSeries;
const Ephemeris ephemeris{shortSeries, jupiter::ephemeris::orientation::meanEquatorOfDateRotation(), std::nullopt};

void tableRow(benchmark::State& state) {
    std::int64_t t = start.millisecondsFromUnixEpoch;
    for (auto _ : state) {
        benchmark::DoNotOptimize(computeEphemerisRow(UtcInstant{t}, ephemeris));
        t += minute;
    }
}
BENCHMARK(tableRow);

// Rows gathered into the writer's buffer, written out every 64 KiB to a sink
// that keeps nothing.
class Discard final : public OutputSink {
public:
    void write(std::string_view bytes) override { benchmark::DoNotOptimize(bytes.data()); }
};

void csvRow(benchmark::State& state) {
    Discard out;
    const auto columns = ephemerisColumns();
    TableWriter<EphemerisRow> writer(out, OutputFormat::csv, {columns.begin(), columns.end()});
    const EphemerisRow row = computeEphemerisRow(start, ephemeris);
    for (auto _ : state) writer.writeRow(row);
}
BENCHMARK(csvRow);

void transitsOfAYear(benchmark::State& state) {
    jupiter::events::TransitQuery query;
    query.longitudeDegrees = 62;
    query.fromMilliseconds = static_cast<double>(start.millisecondsFromUnixEpoch);
    query.toMilliseconds = static_cast<double>(end.millisecondsFromUnixEpoch);
    const auto meridian = [](double t) { return centralMeridianAt(t, MeridianSystem::II, ephemeris); };
    std::size_t found = 0;
    for (auto _ : state) found = jupiter::events::findTransits(query, meridian).size();
    state.counters["transits"] = static_cast<double>(found);
}
BENCHMARK(transitsOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
