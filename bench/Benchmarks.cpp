// What one date costs: the computation from a typed date to every report
// value, the report's formatting, one globe, and a whole cycle through the
// piped display; and, as the floor of the computation, the same number of
// sin, cos, atan and sqrt calls that it makes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>

#include "app/MainFlow.h"
#include "console/Console.h"
#include "console/Numbers.h"
#include "console/displays/PipedDisplay.h"
#include "ephemeris/PhysicalEphemeris.h"
#include "presentation/Disk.h"
#include "timekeeping/JulianDay.h"

namespace {

using namespace jupiter;

timekeeping::ObservationTime typedDate() {
    timekeeping::ObservationTime time;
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

void computation(benchmark::State& state) {
    ephemeris::RotationElements elements;
    for (auto _ : state) {
        timekeeping::ObservationTime time = typedDate();
        timekeeping::toUniversalTime(5, time);
        timekeeping::computeDayCounts(57, time);
        elements.rewind();
        benchmark::DoNotOptimize(ephemeris::computeEphemeris(time.daysFromJ2000, time.centuriesFrom1900, elements));
    }
}
BENCHMARK(computation);

// The computation's calls: 30 sin, 29 cos, 8 atan and 5 sqrt (and one tan and
// two logarithms, left out of the floor).
void trigonometricFloor(benchmark::State& state) {
    double x = 0.3;
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 30; ++i) sum += std::sin(x + i);
        for (int i = 0; i < 29; ++i) sum += std::cos(x + i);
        for (int i = 0; i < 8; ++i) sum += std::atan(x + i);
        for (int i = 0; i < 5; ++i) sum += std::sqrt(x + i);
        benchmark::DoNotOptimize(sum);
        x += 1e-9;
    }
}
BENCHMARK(trigonometricFloor);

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

void drawDisk(benchmark::State& state) {
    std::istringstream input;
    std::ostringstream output;
    console::PipedDisplay display(input, output);
    console::Console screen(display, fixedClock);
    ephemeris::EphemerisResult result;
    result.earthJupiterDistance = 5.88;
    result.earthDeclination = 0.83;
    const settings::Settings settings = defaultSettings();
    for (auto _ : state) presentation::drawDisk(screen, settings, result);
}
BENCHMARK(drawDisk);

void wholeCycle(benchmark::State& state) {
    const std::string answers = "n\n1990,9,15\nn\n20,0,0\nY\n";
    std::istringstream input;
    std::ostringstream output;
    console::PipedDisplay display(input, output);
    console::Console screen(display, fixedClock);
    app::ProgramRecords records;
    records.settings = defaultSettings();
    for (auto _ : state) {
        input.clear();
        input.str(answers);
        output.str({});
        records.rotationElements.rewind();
        benchmark::DoNotOptimize(app::runDateCycle(screen, records));
    }
}
BENCHMARK(wholeCycle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
