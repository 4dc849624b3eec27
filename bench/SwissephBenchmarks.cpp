// SPDX-License-Identifier: GPL-3.0-or-later
// What JPL's ephemerides through the Swiss Ephemeris cost: Jupiter from the
// Earth for one instant, asked directly and from the day's fitted series as a
// table at one-minute steps asks it, a whole such year, and the four moons,
// directly and from their fitted half days.
#include <benchmark/benchmark.h>

#include "ephemeris/swisseph/DirectSource.h"
#include "ephemeris/swisseph/GalileanMoons.h"
#include "ephemeris/swisseph/JupiterFromEarth.h"
#include "ephemeris/swisseph/SegmentedMoons.h"
#include "ephemeris/swisseph/SegmentedSource.h"

namespace {

using namespace jupiter::ephemeris::swisseph;

constexpr double start = 2461041.5;  // 2026 January 1, 0h TT
constexpr double minute = 1.0 / 1440;
constexpr double daysApart = 1.37;   // every instant needs new positions
constexpr int minutesInAYear = 525'600;

// compute(t) for one instant after another, stepDays apart.
template <class Compute>
void stepThroughTime(benchmark::State& state, double stepDays, Compute&& compute) {
    double t = start;
    for (auto _ : state) {
        benchmark::DoNotOptimize(compute(t));
        t += stepDays;
    }
}

template <class Source>
void jupiterFromEarthEvery(benchmark::State& state, double stepDays) {
    const Library library;
    Source positions(library);
    stepThroughTime(state, stepDays, [&positions](double t) { return jupiterFromEarth(positions, t); });
}

void jupiterDirectDaysApart(benchmark::State& state) { jupiterFromEarthEvery<DirectSource>(state, daysApart); }
BENCHMARK(jupiterDirectDaysApart)->Unit(benchmark::kMicrosecond);

void jupiterDirectMinuteByMinute(benchmark::State& state) { jupiterFromEarthEvery<DirectSource>(state, minute); }
BENCHMARK(jupiterDirectMinuteByMinute)->Unit(benchmark::kMicrosecond);

// The fits of each new day included.
void jupiterSegmentedMinuteByMinute(benchmark::State& state) { jupiterFromEarthEvery<SegmentedSource>(state, minute); }
BENCHMARK(jupiterSegmentedMinuteByMinute)->Unit(benchmark::kMicrosecond);

void jupiterSegmentedYearAtMinuteSteps(benchmark::State& state) {
    const Library library;
    for (auto _ : state) {
        SegmentedSource positions(library);
        for (int step = 0; step < minutesInAYear; ++step) {
            benchmark::DoNotOptimize(jupiterFromEarth(positions, start + step * minute));
        }
    }
    state.counters["instants"] = minutesInAYear;
}
BENCHMARK(jupiterSegmentedYearAtMinuteSteps)->Unit(benchmark::kMillisecond);

void galileanMoonsDirect(benchmark::State& state) {
    const Library library;
    stepThroughTime(state, minute, [&library](double t) { return galileanMoons(library, t); });
}
BENCHMARK(galileanMoonsDirect)->Unit(benchmark::kMicrosecond);

void galileanMoonsSegmentedMinuteByMinute(benchmark::State& state) {
    const Library library;
    SegmentedMoons moons(library);
    stepThroughTime(state, minute, [&moons](double t) { return moons.at(t); });
}
BENCHMARK(galileanMoonsSegmentedMinuteByMinute)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
