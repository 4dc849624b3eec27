// SPDX-License-Identifier: GPL-3.0-or-later
// What the Galilean moons cost for one instant: the L1.2 series for the four
// moons, the same from a Chebyshev table fitted to them, and the whole
// geometry (places, shadows and the four event measures of each moon, the
// source evaluated once inside) on either; and the table's fit, a day of it.
#include <benchmark/benchmark.h>

#include "ephemeris/moons/ChebyshevMoons.h"
#include "ephemeris/moons/L12Theory.h"
#include "ephemeris/moons/MoonGeometry.h"

namespace {

using namespace jupiter::ephemeris::moons;

constexpr double startTt = 2461041.5;    // 2026 January 1
constexpr double stepDays = 1.0 / 1440;  // a minute, as a scan would step

void l12FourMoons(benchmark::State& state) {
    double tt = startTt;
    for (auto _ : state) {
        benchmark::DoNotOptimize(l12States(tt));
        tt += stepDays;
    }
}
BENCHMARK(l12FourMoons);

// Jupiter on 2026 January 1, eight days before opposition (VSOP87, from
// tests/ephemeris/moons/jupiter_from_vsop87.mjs); held fixed, which changes nothing of the cost.
JupiterView jupiterOn20260101() {
    return {.ttJulianDate = startTt,
            .earthToJupiter = {-1.5195, 3.6274, 1.5917},
            .lightTimeDays = 0.0245,
            .sunToJupiter = {-1.6938, 4.5153, 1.9766},
            .jupiterVelocity = {-0.00723, -0.00200, -0.000679},
            .northPole = {-0.0145, -0.4303, 0.9026}};
}

constexpr double tableDays = 400;  // room for the benchmark's minutes

void tableFourMoons(benchmark::State& state) {
    const ChebyshevMoons table(L12Theory(), startTt - 1, startTt + tableDays);
    double tt = startTt;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.states(tt));
        tt += stepDays;
        if (tt > startTt + tableDays) tt = startTt;
    }
}
BENCHMARK(tableFourMoons);

void geometry(benchmark::State& state, const MoonSource& source) {
    JupiterView jupiter = jupiterOn20260101();
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewMoons(jupiter, source));
        jupiter.ttJulianDate += stepDays;
        if (jupiter.ttJulianDate > startTt + tableDays) jupiter.ttJulianDate = startTt;
    }
}

void geometryOnL12(benchmark::State& state) { geometry(state, L12Theory()); }
BENCHMARK(geometryOnL12);

void geometryOnTable(benchmark::State& state) {
    geometry(state, ChebyshevMoons(L12Theory(), startTt - 1, startTt + tableDays));
}
BENCHMARK(geometryOnTable);

void tableFitOfADay(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ChebyshevMoons(L12Theory(), startTt, startTt + 1));
}
BENCHMARK(tableFitOfADay);

}  // namespace

BENCHMARK_MAIN();
