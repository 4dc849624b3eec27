// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's screen for the page's tests: runs the main flow on
// answers from standard input, as a piped run does, and writes the screen
// model as it stands at each question: PREFIX.ppm the pixels and PREFIX.txt
// the 80 x 25 text grid, so that the files hold at the end the screen of the
// last question asked, and PREFIX.questions the cursor's row at each
// question, one a line.
// Usage: native_screen PREFIX < answers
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

void checkWritten(std::ofstream& file, const std::string& path) {
    if (!file.flush()) throw ConsoleFailure(path + ": write error");
}

void writePpm(const ScreenModel& screen, const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << "P6\n" << screenWidth << ' ' << screenHeight << "\n255\n";
    for (const std::uint8_t colour : screen.pixels()) {
        const Rgb& c = egaPalette[colour];
        file.put(static_cast<char>(c.red)).put(static_cast<char>(c.green)).put(static_cast<char>(c.blue));
    }
    checkWritten(file, path);
}

void writeText(const ScreenModel& screen, const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (int row = 1; row <= textRows; ++row) file << screen.rowText(row, textColumns) << '\n';
    checkWritten(file, path);
}

class ScreenAtEachQuestion : public Display {
public:
    explicit ScreenAtEachQuestion(const std::string& prefix)
        : prefix_(prefix), questions_(prefix + ".questions", std::ios::binary | std::ios::trunc) {}
    std::optional<std::string> readLine(ScreenModel& screen) override {
        write(screen);
        return piped_.readLine(screen);
    }
    void waitForKey(ScreenModel& screen) override {
        write(screen);
        piped_.waitForKey(screen);
    }
    void finish(ScreenModel& screen) override { piped_.finish(screen); }

private:
    void write(const ScreenModel& screen) {
        writePpm(screen, prefix_ + ".ppm");
        writeText(screen, prefix_ + ".txt");
        questions_ << screen.rowText(screen.cursorRow()) << '\n';
        checkWritten(questions_, prefix_ + ".questions");
    }

    std::string prefix_;
    std::ofstream questions_;
    PipedDisplay piped_{std::cin, std::cout};
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: native_screen PREFIX < answers\n";
        return 2;
    }
    ScreenAtEachQuestion display(argv[1]);
    Console console(display, readLocalClock);
    return jupiter::app::runProgram(console, std::cerr);
}
