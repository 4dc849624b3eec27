#include "console/displays/DisplayChoice.h"

#ifdef __EMSCRIPTEN__
#include "console/displays/WebDisplay.h"

namespace jupiter::console {

// In a web page the page is the only display there is.
std::unique_ptr<Display> chooseDisplay() { return std::make_unique<WebDisplay>(); }

}  // namespace jupiter::console
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "console/displays/PipedDisplay.h"
#include "console/displays/TerminalDisplay.h"
#include "console/displays/WindowDisplay.h"

namespace jupiter::console {
namespace {

bool inputIsPipeOrFile() {
    struct stat status {};
    if (fstat(STDIN_FILENO, &status) != 0) return false;
    return S_ISFIFO(status.st_mode) || S_ISREG(status.st_mode);
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Standard output and error lead to /dev/null for as long as this lives:
// the libraries under SDL (libwayland-client, Xlib) write their complaints
// about a missing desktop straight to the descriptors, past SDL's own log.
class SilencedOutput {
public:
    SilencedOutput() {
        std::fflush(stdout);
        std::fflush(stderr);
        const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nothing < 0) return;
        for (std::size_t i = 0; i < streams_.size(); ++i) {
            saved_[i] = fcntl(streams_[i], F_DUPFD_CLOEXEC, 0);
            if (saved_[i] >= 0) dup2(nothing, streams_[i]);
        }
        close(nothing);
        SDL_LogGetOutputFunction(&sdlLog_, &sdlLogData_);
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    }
    ~SilencedOutput() {
        for (std::size_t i = 0; i < streams_.size(); ++i) {
            if (saved_[i] < 0) continue;
            dup2(saved_[i], streams_[i]);
            close(saved_[i]);
        }
        if (sdlLog_) SDL_LogSetOutputFunction(sdlLog_, sdlLogData_);
    }
    SilencedOutput(const SilencedOutput&) = delete;
    SilencedOutput& operator=(const SilencedOutput&) = delete;

private:
    static constexpr std::array<int, 2> streams_{STDOUT_FILENO, STDERR_FILENO};
    std::array<int, 2> saved_{-1, -1};
    SDL_LogOutputFunction sdlLog_ = nullptr;
    void* sdlLogData_ = nullptr;
};

}  // namespace

std::unique_ptr<Display> openWindowQuietly() {
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return nullptr;
    SilencedOutput silenced;
    return WindowDisplay::open();
}

std::unique_ptr<Display> chooseDisplay() {
    if (inputIsPipeOrFile()) return std::make_unique<PipedDisplay>(std::cin, std::cout);
    if (std::unique_ptr<Display> window = openWindowQuietly()) return window;
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
        return std::make_unique<TerminalDisplay>(STDIN_FILENO, STDOUT_FILENO);
    return std::make_unique<PipedDisplay>(std::cin, std::cout);
}

}  // namespace jupiter::console
#endif
