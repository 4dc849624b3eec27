#pragma once
// Which view of the screen this run uses, decided once from what standard
// input and output are and whether a desktop is there.
#include <memory>

#include "console/Display.h"

namespace jupiter::console {

// Piped when standard input is a pipe or a file; otherwise the window when a
// desktop display is there; otherwise the terminal when standard input and
// output are terminals; otherwise piped.
std::unique_ptr<Display> chooseDisplay();

}  // namespace jupiter::console
