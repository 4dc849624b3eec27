// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/WindowModule.h"

#include <SDL.h>

#include "console/displays/WindowDisplay.h"

namespace {

// SDL's log output goes nowhere for as long as this lives: a desktop that is
// named but not there is no fault of the program, only a reason to fall back.
class MutedSdlLog {
public:
    MutedSdlLog() {
        SDL_LogGetOutputFunction(&saved_, &savedData_);
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    }
    ~MutedSdlLog() {
        if (saved_) SDL_LogSetOutputFunction(saved_, savedData_);
    }
    MutedSdlLog(const MutedSdlLog&) = delete;
    MutedSdlLog& operator=(const MutedSdlLog&) = delete;

private:
    SDL_LogOutputFunction saved_ = nullptr;
    void* savedData_ = nullptr;
};

}  // namespace

extern "C" void jupiter_open_window_display(std::unique_ptr<jupiter::console::Display>* window) {
    const MutedSdlLog muted;
    *window = jupiter::console::WindowDisplay::open();
}
