// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/Interrupt.h"

#include <csignal>

#include "console/Failures.h"

namespace jupiter::console {
namespace {

// The one record a signal handler may write.
volatile std::sig_atomic_t noted = 0;

void noteSignal(int signalNumber) {
    if (noted == 0) noted = signalNumber;
}

constexpr int interruptingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Whoever starts the program with one of these ignored means it to stay so:
// nohup ignores hang-ups, so that the program outlives its terminal, and a
// shell without job control starts a script's background commands with
// Ctrl-C ignored (and SIGQUIT, which the program leaves alone anyway), so
// that a Ctrl-C meant for the script's foreground command spares them.
// SIGTERM, the request to end, is always handled.
bool keptIgnored(int signalNumber) {
    if (signalNumber != SIGINT && signalNumber != SIGHUP) return false;
    struct sigaction previous {};
    return sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN;
}

}  // namespace

void installInterruptHandler() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocking read returns EINTR
    for (int signalNumber : interruptingSignals)
        if (!keptIgnored(signalNumber)) sigaction(signalNumber, &action, nullptr);
}

bool interruptRequested() { return noted != 0; }

int interruptSignal() { return noted; }

void throwIfInterrupted() {
    if (interruptRequested()) throw Interrupted(interruptSignal());
}

void clearInterrupt() { noted = 0; }

}  // namespace jupiter::console
