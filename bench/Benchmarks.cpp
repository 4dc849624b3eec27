// SPDX-License-Identifier: GPL-3.0-or-later
// What one date costs: the computation from a typed date to every report
// value, the report's formatting, one globe, and a whole cycle through the
// piped display, alone and with the screen's pixels read afterwards as a
// window or a picture reads them; and, as the floor of the computation, the
// calls into the maths library that its optimised code makes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <sstream>

#include "MathsFloor.h"
#include "app/MainFlow.h"
#include "console/Console.h"
#include "console/Numbers.h"
#include "console/displays/PipedDisplay.h"
#include "app/Computation.h"
#include "app/UniversalTime.h"
#include "presentation/Disk.h"

namespace {

using namespace jupiter;

app::ObservationTime typedDate() {
    app::ObservationTime time;
    time.year = time.reportYear = 1990;
    time.month = time.reportMonth = 9;
    time.day = time.reportDay = 15;
    time.hour = 20;
    return time;
}

settings::Settings defaultSettings() {
    settings::Settings settings;
    settings.etMinusUtText = "57";
    settings.timeZone = 5;
    settings.latitudeGridInterval = settings.longitudeGridInterval = 15;
    settings.flatteningFactor = 0.70;
    return settings;
}

console::ClockReading fixedClock() { return {1990, 9, 15, 20, 0, 0}; }

ephemeris::physical::EphemerisResult computeOneDate(app::RotationElements& elements) {
    app::ObservationTime time = typedDate();
    app::toUniversalTime(5, time);
    app::computeDayCounts(57, time);
    elements.rewind();
    return app::computeEphemeris(time, elements);
}

void computation(benchmark::State& state) {
    app::RotationElements elements;
    for (auto _ : state) benchmark::DoNotOptimize(computeOneDate(elements));
}
BENCHMARK(computation);

// Its floor: the maths-library calls the optimised computation makes, one
// date's worth, as bench/maths_calls.py counts them (MathsFloor.h).
void mathsLibraryFloor(benchmark::State& state) { jupiter::bench::mathsFloor(state, "JUPITER_MATHS_CALLS_REPORT"); }
BENCHMARK(mathsLibraryFloor);

void reportFormatting(benchmark::State& state) {
    const char* pictures[] = {"System I  meridian: ###.##", "System II meridian: ###.##", "P.A. of axis:       ###.##",
                              "Decl. of Earth:     ###.##", "Angular diameter:   ###.#", "Phase:              ###.###",
                              "Magnitude:          ###.#"};
    const double values[] = {175.32, 131.49, 16.11, 0.83, 33.46, 0.995, -1.5};
    for (auto _ : state) {
        for (int i = 0; i < 7; ++i) benchmark::DoNotOptimize(console::formatUsing(pictures[i], values[i]));
        for (double v : {1990.0, 9.0, 16.0, 1.0, 0.0, 0.0}) benchmark::DoNotOptimize(console::formatNumber(v));
    }
}
BENCHMARK(reportFormatting);

// One globe at the default settings on a cleared screen, as a cycle draws
// it: its geometry and its line segments, which only a display that shows
// pixels paints.
void drawDisk(benchmark::State& state) {
    std::istringstream input;
    std::ostringstream output;
    console::PipedDisplay display(input, output);
    console::Console screen(display, fixedClock);
    ephemeris::physical::EphemerisResult result;
    result.earthJupiterDistance = 5.88;
    result.earthDeclination = 0.83;
    const settings::Settings settings = defaultSettings();
    for (auto _ : state) {
        screen.clearScreen();
        presentation::drawDisk(screen, settings, result);
    }
}
BENCHMARK(drawDisk);

// One date through the piped display as the program runs it: the dialog's
// answers in, the transcript out. The transcript is checked once, so that a
// cycle that stopped writing its report would not pass for a fast one.
struct PipedCycle {
    std::istringstream input;
    std::ostringstream output;
    console::PipedDisplay display{input, output};
    console::Console screen{display, fixedClock};
    app::ProgramRecords records;

    PipedCycle() { records.settings = defaultSettings(); }
    bool run() {
        input.clear();
        input.str("n\n1990,9,15\nn\n20,0,0\nY\n");
        output.str({});
        records.rotationElements.rewind();
        return app::runDateCycle(screen, records);
    }
    bool reportWritten() const { return output.str().find("System II meridian: 131.49") != std::string::npos; }
};

void wholeCycle(benchmark::State& state) {
    PipedCycle cycle;
    for (auto _ : state) benchmark::DoNotOptimize(cycle.run());
    if (!cycle.reportWritten()) state.SkipWithError("the cycle wrote no report");
}
BENCHMARK(wholeCycle)->Unit(benchmark::kMicrosecond);

// The same cycle, then the screen's pixels asked for, as the window, the
// picture and the terminal's braille cells ask for them after a cycle.
void wholeCycleThenPixels(benchmark::State& state) {
    PipedCycle cycle;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cycle.run());
        const auto& pixels = cycle.screen.screen().pixels();
        benchmark::DoNotOptimize(pixels[next++ % pixels.size()]);
    }
    if (!cycle.reportWritten()) state.SkipWithError("the cycle wrote no report");
}
BENCHMARK(wholeCycleThenPixels)->Unit(benchmark::kMicrosecond);

}  // namespace

// With JUPITER_COUNTED_RUNS set, the computation that many times, for the
// counter of the maths calls, and nothing else.
int main(int argc, char** argv) {
    app::RotationElements elements;
    if (jupiter::bench::runCountedRuns([&](long) { benchmark::DoNotOptimize(computeOneDate(elements)); })) return 0;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
