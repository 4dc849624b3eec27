#pragma once
// The display for the web page: the screen model in a canvas at the original
// 4:3 shape, with the window's line editing at a blinking cursor, and the
// working directory's files kept in the browser's storage. The page's key
// events wake the program's sequential flow, which waits for them suspended
// (Asyncify), so an idle page runs no code.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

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
    // Copies the pixels to the canvas when they changed and places the cursor.
    void show(const ScreenModel& screen, bool cursorShown);

    std::optional<std::array<std::uint8_t, screenWidth * screenHeight>> shown_;  // what the canvas holds
};

}  // namespace jupiter::console
