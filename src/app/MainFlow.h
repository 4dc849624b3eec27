// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's control flow: title screen, settings, and the per-date cycle.
#include <iosfwd>

#include "app/ProgramRecords.h"
#include "console/Console.h"

namespace jupiter::app {

// Writes the title screen and asks whether to go on.
bool showTitleScreen(console::Console& console);
// One date: entry, computation, report and globe, then the another-date question.
bool runDateCycle(console::Console& console, ProgramRecords& records);

// Runs the program to its end and returns the exit status: 0 for an ordinary
// end, 1 after a failure (the failure report), an input that ended too early
// or a failed write of the output, 128 + the signal's number after an
// interrupt. Nothing escapes it. The messages for an early end of input and
// for a failed write go to `errors`.
int runProgram(console::Console& console, std::ostream& errors);

}  // namespace jupiter::app
