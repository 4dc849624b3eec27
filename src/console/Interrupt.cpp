#include "console/Interrupt.h"

#include <csignal>

#include "console/Failures.h"

namespace jupiter::console {
namespace {

volatile std::sig_atomic_t interruptFlag = 0;

void noteInterrupt(int) { interruptFlag = 1; }

}  // namespace

void installInterruptHandler() {
    struct sigaction action {};
    action.sa_handler = noteInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocking read returns EINTR
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool interruptRequested() { return interruptFlag != 0; }

void throwIfInterrupted() {
    if (interruptRequested()) throw Interrupted();
}

}  // namespace jupiter::console
