// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedRun.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/MainFlow.h"

namespace jupiter::testing {

TemporaryDirectory::TemporaryDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "jupiter-test-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in pattern itself, so path_ is taken from
    // pattern only after the call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

TemporaryDirectory::~TemporaryDirectory() {
    // The working directory moves back first, so that it is not the one being removed.
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    // A test may have taken rights away from the directory, so the owner's are restored before the
    // removal. The error_code overloads keep a failure of either call from throwing out of the
    // destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Binary mode keeps "\r\n" as written. A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream file(path, std::ios::binary);
    file << contents;
}

console::ClockReading fixedClockReading() { return {1990, 9, 15, 20, 0, 0.0}; }

ProgramRun runProgramWith(const std::string& answers, console::ClockReading clock) {
    ScriptedConsole scripted(answers, clock);
    std::ostringstream errors;
    ProgramRun run;
    run.status = app::runProgram(scripted.console, errors);
    run.transcript = scripted.output.str();
    run.errors = errors.str();
    return run;
}

}  // namespace jupiter::testing
