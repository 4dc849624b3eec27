// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window display is also built as a module of its own, which the program
// loads only when it tries a window: a piped or terminal run then never loads
// SDL2, Xlib, libpng and the fifty-odd libraries beneath them. The module
// takes the console's code (the screen model, the line editor, the Ctrl-C
// flag, the exception types) from the program that loads it, which exports it,
// so both sides share one flag and one of each type.
#include <memory>

#include "console/Display.h"

namespace jupiter::console {

// The factory the module exports, under the name `windowFactoryName`: it puts
// the window into `window`, or leaves it null when no desktop window opens.
// SDL's own log is muted while it tries.
using WindowFactory = void (*)(std::unique_ptr<Display>* window);
inline constexpr const char* windowFactoryName = "jupiter_open_window_display";

}  // namespace jupiter::console

extern "C" void jupiter_open_window_display(std::unique_ptr<jupiter::console::Display>* window);
