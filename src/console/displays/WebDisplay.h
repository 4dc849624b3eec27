// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display for the web page: the screen model in a canvas at the original
// 4:3 shape, with the window's line editing at a blinking cursor, the rows of
// text it writes handed to the page to be read out, and the working
// directory's files kept in the browser's storage. The page's key
// events wake the program's sequential flow, which waits for them suspended
// (Asyncify), so an idle page runs no code.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/Display.h"

namespace jupiter::console {

class WebDisplay : public Display {
public:
    // Restores the files the browser keeps and hands the page the picture's row layout.
    WebDisplay();

    std::optional<std::string> readLine(ScreenModel& screen) override;
    void waitForKey(ScreenModel& screen) override;
    void finish(ScreenModel& screen) override;

private:
    // Copies the pixels that changed to the canvas and places the cursor.
    void show(const ScreenModel& screen, bool cursorShown);

    std::array<std::uint8_t, screenWidth * screenHeight> shown_{};  // the colours the canvas holds
    std::vector<std::uint8_t> rgba_;                                 // the same as the canvas's RGBA
    bool drawn_ = false;                                             // the first picture goes whole
};

}  // namespace jupiter::console
