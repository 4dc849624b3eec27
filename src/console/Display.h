// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A view of the screen model that also takes the keyboard: the piped
// transcript, the terminal or the window. The console talks to exactly one.
#include <optional>
#include <string>

#include "console/ScreenModel.h"

namespace jupiter::console {

class Display {
public:
    virtual ~Display() = default;

    // Shows the screen, then reads one line typed at the cursor. The screen is
    // left as it was: the console writes the typed text into it afterwards.
    // Empty optional when input has ended. Throws Interrupted on Ctrl-C and
    // WindowClosed when the user closes the window.
    virtual std::optional<std::string> readLine(ScreenModel& screen) = 0;
    // Shows the screen and waits for any key, or for the end of input.
    virtual void waitForKey(ScreenModel& screen) = 0;
    // Shows the screen for the last time as the program ends.
    virtual void finish(ScreenModel& screen) = 0;
};

}  // namespace jupiter::console
