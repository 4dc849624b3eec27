// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the program, or parts of it, against typed answers in memory through
// the piped display, with a fixed clock and in a fresh working directory.
#include <filesystem>
#include <sstream>
#include <string>

#include "console/Clock.h"
#include "console/Console.h"
#include "console/displays/PipedDisplay.h"

namespace jupiter::testing {

// A fresh directory that is the working directory for as long as it lives.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& contents);

// 1990 September 15, 20:00:00 local.
console::ClockReading fixedClockReading();

struct ScriptedConsole {
    explicit ScriptedConsole(const std::string& answers, console::ClockReading clock = fixedClockReading())
        : input(answers), display(input, output), console(display, [clock] { return clock; }) {}
    std::istringstream input;
    std::ostringstream output;
    console::PipedDisplay display;
    console::Console console;
};

struct ProgramRun {
    int status = 0;
    std::string transcript;
    std::string errors;
};

// The whole program with these answers, one per line.
ProgramRun runProgramWith(const std::string& answers, console::ClockReading clock = fixedClockReading());

// The default settings file that the dialog writes.
inline const std::string defaultSettingsFile =
    "Configuration file for JUPITER Ephemeris\r\n57\r\n5\r\n15\r\n15\r\n.70\r\n";

}  // namespace jupiter::testing
