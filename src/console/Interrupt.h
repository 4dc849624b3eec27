// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Interrupts: Ctrl-C (SIGINT), SIGTERM and a hang-up (SIGHUP). The handler
// only notes the signal; the program notices it at its next cheap check (a
// read of input, a line drawn) and throws Interrupted, so the stack unwinds
// normally: the terminal is restored and no unfinished settings file
// replaces the old one. The program then ends with 128 + the signal's number,
// as a shell reports a process killed by it.
namespace jupiter::console {

// A hang-up (nohup) or a Ctrl-C (a script's background job) that was ignored
// when the program started stays ignored; SIGTERM is always handled.
void installInterruptHandler();
bool interruptRequested();
// The number of the first interrupting signal; 0 when none has come.
int interruptSignal();
// Throws Interrupted when a signal has come.
void throwIfInterrupted();
// Forgets a noted signal, for tests that raise one.
void clearInterrupt();

}  // namespace jupiter::console
