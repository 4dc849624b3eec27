#pragma once
// Ctrl-C. The handler only notes the request; the blocking read in progress
// is interrupted and throws Interrupted, so the stack unwinds normally
// (temporary files removed, the terminal's colours reset).
namespace jupiter::console {

void installInterruptHandler();
bool interruptRequested();
// Throws Interrupted when Ctrl-C was pressed.
void throwIfInterrupted();

}  // namespace jupiter::console
