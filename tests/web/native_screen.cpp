// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's screen for the page's tests: runs the main flow on
// answers from standard input, as a piped run does, and writes the screen
// model as it stands at each question to a PPM file, so that what the file
// holds at the end is the screen of the last question asked.
// Usage: native_screen OUTPUT.ppm < answers
#include <fstream>
#include <iostream>

#include "app/MainFlow.h"
#include "console/Clock.h"
#include "console/Console.h"
#include "console/Failures.h"
#include "console/Palette.h"
#include "console/displays/PipedDisplay.h"

namespace {

using namespace jupiter::console;

void writePpm(const ScreenModel& screen, const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << "P6\n" << screenWidth << ' ' << screenHeight << "\n255\n";
    for (const std::uint8_t colour : screen.pixels()) {
        const Rgb& c = egaPalette[colour];
        file.put(static_cast<char>(c.red)).put(static_cast<char>(c.green)).put(static_cast<char>(c.blue));
    }
    if (!file.flush()) throw ConsoleFailure(path + ": write error");
}

class ScreenAtEachQuestion : public Display {
public:
    explicit ScreenAtEachQuestion(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> readLine(ScreenModel& screen) override {
        writePpm(screen, path_);
        return piped_.readLine(screen);
    }
    void waitForKey(ScreenModel& screen) override {
        writePpm(screen, path_);
        piped_.waitForKey(screen);
    }
    void finish(ScreenModel& screen) override { piped_.finish(screen); }

private:
    std::string path_;
    PipedDisplay piped_{std::cin, std::cout};
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: native_screen OUTPUT.ppm < answers\n";
        return 2;
    }
    ScreenAtEachQuestion display(argv[1]);
    Console console(display, readLocalClock);
    return jupiter::app::runProgram(console, std::cerr);
}
