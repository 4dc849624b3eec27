// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a window manager looks after the program's window. Full screen and
// the smallest window size are requests to it; under a bare X server nobody
// carries them out, and the window has to do it itself.
#include <SDL.h>

namespace jupiter::console {

// True on Wayland and wherever SDL cannot tell; on X11, true when a window
// manager announces itself on the root window (EWMH's _NET_SUPPORTING_WM_CHECK).
bool windowManagerRuns(SDL_Window* window);

}  // namespace jupiter::console
