// SPDX-License-Identifier: GPL-3.0-or-later
// What one row of jupiter-tables costs: the computation for one instant, the
// same row written as CSV, and the transits of one longitude over a year.
#include <benchmark/benchmark.h>

#include <sstream>

#include "tables/TableRow.h"
#include "tables/TableWriter.h"
#include "tables/TransitSearch.h"

namespace {

using namespace jupiter::tables;

constexpr std::int64_t minute = 60'000;
const UtcInstant start = parseInstant("2026-01-01T00:00Z", {}, "--from");

void tableRow(benchmark::State& state) {
    std::int64_t t = start.millisecondsFromUnixEpoch;
    for (auto _ : state) {
        benchmark::DoNotOptimize(computeRow(UtcInstant{t}, std::nullopt));
        t += minute;
    }
}
BENCHMARK(tableRow);

void csvRow(benchmark::State& state) {
    std::ostringstream out;
    const TableWriter writer(out, OutputFormat::csv, defaultColumns(false));
    const TableRow row = computeRow(start, std::nullopt);
    std::string line;
    for (auto _ : state) {
        line.clear();
        writer.appendRow(line, row);
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(csvRow);

void transitsOfAYear(benchmark::State& state) {
    TransitQuery query;
    query.system = jupiter::ephemeris::MeridianSystem::II;
    query.longitudeDegrees = 62;
    query.from = start;
    query.to = parseInstant("2027-01-01T00:00Z", {}, "--to");
    std::size_t found = 0;
    for (auto _ : state) found = findTransits(query).size();
    state.counters["transits"] = static_cast<double>(found);
}
BENCHMARK(transitsOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
