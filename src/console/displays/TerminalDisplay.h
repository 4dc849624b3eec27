#pragma once
// The display for a terminal: the grid is redrawn with ANSI sequences at
// every wait, and a line is read with the terminal's own echo.
#include "console/Display.h"

namespace jupiter::console {

class TerminalDisplay : public Display {
public:
    TerminalDisplay(int inputDescriptor, int outputDescriptor);
    ~TerminalDisplay() override;
    TerminalDisplay(const TerminalDisplay&) = delete;
    TerminalDisplay& operator=(const TerminalDisplay&) = delete;

    std::optional<std::string> readLine(ScreenModel& screen) override;
    void waitForKey(ScreenModel& screen) override;
    void finish(ScreenModel& screen) override;

private:
    void show(const ScreenModel& screen);
    void writeOut(const std::string& text);

    int input_, output_;
    bool finished_ = false;
};

}  // namespace jupiter::console
