// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one way to the outside: the screen, the keyboard, the clock
// and text files. Everything above the console sees only this class; which
// display shows the screen is decided once, when the console is made.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/AtomicFile.h"
#include "console/Clock.h"
#include "console/Display.h"
#include "console/Drawing.h"
#include "console/Fields.h"
#include "console/ScreenModel.h"
#include "console/TextReader.h"

namespace jupiter::console {

class Console : public LineCanvas {
public:
    Console(Display& display, Clock clock);

    // Screen and text.
    void setGraphicsScreen();
    void clearScreen();
    void locate(int row, int column);
    void setColor(int foreground) override;
    void setColor(int foreground, int background);
    void printText(std::string_view text, bool endLine);
    void tabTo(int column);
    void printNumber(double value, bool endLine);
    void printUsing(std::string_view picture, double value, bool endLine);
    void drawLine(double x1, double y1, double x2, double y2) override;
    // A drawing whose lines the screen works out only when its pixels are
    // read; see ScreenModel::drawLater for what the caller must make sure of.
    void drawLater(SharedDrawing drawing);

    // Keyboard: the prompt and "? ", then one field per kind. A wrong count or
    // a bad number writes "Redo from start" and asks again. Throws InputEnded
    // at the end of input.
    std::vector<Field> inputFields(std::string_view prompt, std::span<const FieldKind> kinds);
    std::string inputText(std::string_view prompt);
    std::array<double, 3> inputThreeNumbers(std::string_view prompt);

    // Clock: "mm-dd-yyyy" and "hh:mm:ss".
    std::string systemDate();
    std::string systemTime();

    // Texts.
    double toNumber(std::string_view text) const;
    // `length` characters from position `start` (counted from 1).
    std::string substring(std::string_view text, int start, int length) const;

    // Files. Failures throw ConsoleFailure.
    // Only the first `lineCount` lines are read; a line among them longer
    // than maximumFileLineLength is a failure.
    void openForReading(const std::string& name, int lineCount);
    std::string readLine();
    std::string readField();
    // Checks at once that the file can be written; the lines written are
    // kept and replace the file's contents when it is closed, never before.
    void openForWriting(const std::string& name);
    void writeLine(std::string_view text);
    void closeFiles();

    // The end: the display shows the screen for the last time.
    void endProgram();
    // The failure report: shows the message and "Hit any key to return to
    // system" and waits for a key; the program then ends with endProgram.
    // An unfinished settings file is dropped and the old one kept.
    void reportFailure(std::string_view message);

    const ScreenModel& screen() const { return screen_; }

private:
    TextReader& openReader();

    Display& display_;
    Clock clock_;
    ScreenModel screen_;
    std::optional<TextReader> reader_;
    std::optional<AtomicFile> writer_;
};

}  // namespace jupiter::console
