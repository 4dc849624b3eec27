// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/WindowModule.h"

#include <SDL.h>

#include "BuildIdentity.h"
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

// Where the program looks for it before it loads the module.
[[gnu::used, gnu::section(JUPITER_WINDOW_IDENTITY_SECTION)]] constexpr char buildIdentity[] = JUPITER_BUILD_IDENTITY;

extern "C" void jupiter_open_window_display(std::unique_ptr<jupiter::console::Display>* window, std::string* failure) {
    const MutedSdlLog muted;
    jupiter::console::OpenedWindow opened = jupiter::console::WindowDisplay::open();
    *window = std::move(opened.window);
    *failure = std::move(opened.failure);
}
