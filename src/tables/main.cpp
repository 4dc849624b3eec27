// SPDX-License-Identifier: GPL-3.0-or-later
// jupiter-tables: the physical ephemeris of Jupiter from the command line.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <thread>
#include <vector>

#include "tables/TablesProgram.h"

namespace {

// The signal that asked the program to end, set by the handler alone.
volatile std::sig_atomic_t pendingSignal = 0;

extern "C" void rememberSignal(int signalNumber) { pendingSignal = signalNumber; }

// SIGINT, SIGTERM and SIGHUP end the listing after its current row. A signal
// ignored when the program starts stays ignored: a shell's background job
// ignores SIGINT, and nohup ignores SIGHUP.
void catchEndingSignals() {
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous {};
        if (sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = rememberSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signalNumber, &action, nullptr);
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace std::chrono;
    catchEndingSignals();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    jupiter::tables::FileDescriptorSink out(STDOUT_FILENO);
    jupiter::tables::ProgramEnvironment environment;
    if (const char* site = std::getenv(jupiter::tables::siteVariableName)) environment.siteVariable = site;
    if (const char* tz = std::getenv(jupiter::tables::zoneVariableName)) environment.tzVariable = tz;
    environment.outputIsTerminal = isatty(STDOUT_FILENO) == 1;
    if (const char* threads = std::getenv(jupiter::tables::threadsVariableName)) environment.threadsVariable = threads;
    environment.hardwareThreads = std::thread::hardware_concurrency();
    return jupiter::tables::runTables(arguments, jupiter::timekeeping::UtcInstant{now}, out, std::cerr,
                                      [] { return static_cast<int>(pendingSignal); }, environment);
}
