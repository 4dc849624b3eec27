#pragma once
// The ways a console operation can stop the program's flow.
#include <stdexcept>
#include <string>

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

// The user pressed Ctrl-C.
class Interrupted : public std::runtime_error {
public:
    Interrupted() : std::runtime_error("interrupted") {}
};

}  // namespace jupiter::console
