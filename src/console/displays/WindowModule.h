// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window display is also built as a module of its own, which the program
// loads only when it tries a window: a piped or terminal run then never loads
// SDL2, Xlib, libpng and the fifty-odd libraries beneath them. The module
// takes the console's code (the screen model, the line editor, the Ctrl-C
// flag, the exception types) from the program that loads it, which exports it,
// so both sides share one flag and one of each type.
#include <memory>
#include <string>

#include "console/Display.h"

namespace jupiter::console {

// The factory the module exports, under the name `windowFactoryName`: it puts
// the window into `window`, or leaves it null and says why in `failure` when
// no desktop window opens. SDL's own log is muted while it tries.
using WindowFactory = void (*)(std::unique_ptr<Display>* window, std::string* failure);
inline constexpr const char* windowFactoryName = "jupiter_open_window_display";
// The module carries the identity of the build it belongs to
// (cmake/BuildIdentity.cmake) as a NUL-terminated string in an ELF section
// of this name, which the program reads from the file before it loads it
// (ModuleIdentity.h). The program uses a module only when it is its own
// build's: the two share the console's code and types, which another build
// may lay out otherwise.
#define JUPITER_WINDOW_IDENTITY_SECTION ".jupiter_identity"
inline constexpr const char* windowIdentitySection = JUPITER_WINDOW_IDENTITY_SECTION;

}  // namespace jupiter::console

extern "C" void jupiter_open_window_display(std::unique_ptr<jupiter::console::Display>* window, std::string* failure);
