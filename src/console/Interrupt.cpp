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

}  // namespace

void installInterruptHandler() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocking read returns EINTR
    for (int signalNumber : interruptingSignals) {
        // nohup starts a program with hang-ups ignored, so that it outlives
        // its terminal: that wish is kept.
        struct sigaction previous {};
        const bool hangUpIgnored = signalNumber == SIGHUP && sigaction(SIGHUP, nullptr, &previous) == 0 &&
                                   previous.sa_handler == SIG_IGN;
        if (!hangUpIgnored) sigaction(signalNumber, &action, nullptr);
    }
}

bool interruptRequested() { return noted != 0; }

int interruptSignal() { return noted; }

void throwIfInterrupted() {
    if (interruptRequested()) throw Interrupted(interruptSignal());
}

void clearInterrupt() { noted = 0; }

}  // namespace jupiter::console
