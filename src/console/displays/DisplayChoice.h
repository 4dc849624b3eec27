// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which view of the screen this run uses, decided once from what standard
// input and output are and whether a desktop is there.
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "console/Display.h"

namespace jupiter::console {

// Piped when standard input is a pipe or a file; otherwise the window when a
// desktop display is there; otherwise the terminal when standard input and
// output are terminals; otherwise piped. Built for the web, always the page.
std::unique_ptr<Display> chooseDisplay();

// The window, when DISPLAY or WAYLAND_DISPLAY names a desktop that SDL can
// open it on; null otherwise, and null when none of `modulePlaces` holds the
// window's module, which is loaded only when a desktop is named. Nothing
// reaches standard output or error on the way.
std::unique_ptr<Display> openWindowQuietly(std::span<const std::filesystem::path> modulePlaces);

// Where the window's module may be, in the order tried: beside the program (the
// build folder) and in the library folder it was installed with.
std::vector<std::filesystem::path> windowModulePlaces();

}  // namespace jupiter::console
