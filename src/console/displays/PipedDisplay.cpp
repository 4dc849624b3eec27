#include "console/displays/PipedDisplay.h"

#include <istream>
#include <ostream>

#include "console/Interrupt.h"
#include "console/Utf8.h"

namespace jupiter::console {

void PipedDisplay::printWrittenRows(ScreenModel& screen, bool keepCursorRowOpen) {
    ScreenModel::WrittenText written = screen.takeWrittenText();
    if (lineOpen_ && (!written.departedRows.empty() || !written.rows.empty())) output_ << '\n';
    lineOpen_ = false;
    for (const std::string& row : written.departedRows) output_ << row << '\n';
    bool cursorRowWritten = false;
    for (int row : written.rows) {
        if (keepCursorRowOpen && row == screen.cursorRow()) cursorRowWritten = true;
        else output_ << screen.rowText(row) << '\n';
    }
    if (cursorRowWritten) {
        output_ << screen.rowText(screen.cursorRow(), screen.cursorColumn() - 1);
        lineOpen_ = true;
    }
    output_.flush();
}

std::optional<std::string> PipedDisplay::nextInputLine() {
    std::string line;
    if (!std::getline(input_, line)) {
        input_.clear();
        throwIfInterrupted();
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::optional<std::string> PipedDisplay::readLine(ScreenModel& screen) {
    printWrittenRows(screen, true);
    std::optional<std::string> line = nextInputLine();
    output_ << (line ? sanitizedForDisplay(*line) : std::string()) << '\n';
    output_.flush();
    lineOpen_ = false;
    return line;
}

void PipedDisplay::waitForKey(ScreenModel& screen) {
    printWrittenRows(screen, true);
    (void)nextInputLine();  // any line, or the end of input, is the key
    if (lineOpen_) output_ << '\n';
    lineOpen_ = false;
    output_.flush();
}

void PipedDisplay::finish(ScreenModel& screen) {
    printWrittenRows(screen, false);
    output_.flush();
}

}  // namespace jupiter::console
