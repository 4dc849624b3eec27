// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ways a console operation can stop the program's flow.
#include <csignal>
#include <stdexcept>
#include <string>

#include "formatting/OutputFailed.h"

namespace jupiter::console {

// A console operation that failed (a file not found or not writable, a number
// beyond double range, a pixel coordinate out of range). Unless its caller
// handles it, it ends the program through the failure report.
class ConsoleFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Input ended (end of a pipe, Ctrl-D, the window closed) while an answer was awaited.
class InputEnded : public std::runtime_error {
public:
    InputEnded() : std::runtime_error("input ended before an answer was given") {}
};

// The user closed the window: the way a window user quits, so it ends the
// program like a "no" to the next question. Code that knows only InputEnded
// still stops the flow at it.
class WindowClosed : public InputEnded {};

// A signal asked the program to end: Ctrl-C, SIGTERM or a hang-up.
class Interrupted : public std::runtime_error {
public:
    explicit Interrupted(int signalNumber = SIGINT) : std::runtime_error("interrupted"), signal_(signalNumber) {}
    int signalNumber() const { return signal_; }
    // As a shell reports a process that the signal ended: 130 for SIGINT.
    int exitStatus() const { return 128 + signal_; }

private:
    int signal_;
};

// Standard output could not be written (a full disk, a closed descriptor).
// The program ends at once: the failure report could not be seen either.
using OutputFailed = formatting::OutputFailed;

}  // namespace jupiter::console
