#pragma once
// Which view of the screen this run uses, decided once from what standard
// input and output are and whether a desktop is there.
#include <memory>

#include "console/Display.h"

namespace jupiter::console {

// Piped when standard input is a pipe or a file; otherwise the window when a
// desktop display is there; otherwise the terminal when standard input and
// output are terminals; otherwise piped. Built for the web, always the page.
std::unique_ptr<Display> chooseDisplay();

// The window, when DISPLAY or WAYLAND_DISPLAY names a desktop that SDL can
// open it on; null otherwise. Nothing reaches standard output or error on the way.
std::unique_ptr<Display> openWindowQuietly();

}  // namespace jupiter::console
