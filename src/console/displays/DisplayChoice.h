// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which view of the screen this run uses, decided once from what standard
// input and output are and whether a desktop is there.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/Display.h"

namespace jupiter::console {

// The display of a run, and, when a window was wanted but could not be
// opened, a note for the end of the run: "no window: <why>; used the terminal".
struct ChosenDisplay {
    std::unique_ptr<Display> display;
    std::string note;
};

// Piped when standard input is a pipe or a file; otherwise the window when a
// desktop display is there; otherwise the terminal when standard input and
// output are terminals; otherwise piped. Built for the web, always the page.
// The choice itself writes nothing.
ChosenDisplay chooseDisplay();

// The window, or null and why not.
struct WindowAttempt {
    std::unique_ptr<Display> window;
    std::string failure;  // empty when no desktop was named, as no window was wanted
};

// The window, when DISPLAY or WAYLAND_DISPLAY names a desktop that SDL can
// open it on. The module is loaded only when a desktop is named, from the
// first of `modulePlaces` that holds it, and used only when it carries
// `buildIdentity`. Nothing reaches standard output or error on the way.
WindowAttempt openWindowQuietly(std::span<const std::filesystem::path> modulePlaces, std::string_view buildIdentity);

// Where the window's module may be, in the order tried: beside the program (the
// build folder) and in the library folder it was installed with.
std::vector<std::filesystem::path> windowModulePlaces();

// The identity of this build of the program, which its window module carries.
std::string_view programBuildIdentity();

}  // namespace jupiter::console
