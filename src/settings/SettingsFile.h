// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading, showing and confirming JUPITER.cfg, and the dialog that writes a new one.
#include "console/Console.h"
#include "settings/Settings.h"

namespace jupiter::settings {

inline constexpr const char* settingsFileName = "JUPITER.cfg";

// Reads and shows the file and asks whether to run with it. True when the
// values were accepted (`settings` is then complete); false after the dialog
// has written a new file, when the program must start over.
bool loadSettings(console::Console& console, Settings& settings);

// Asks for the five values with their defaults and writes a new file.
void runSettingsDialog(console::Console& console);

// The ET minus UT that a cycle adds to its day count, in seconds.
double etMinusUtApplied(const Settings& settings);

}  // namespace jupiter::settings
