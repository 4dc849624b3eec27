// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/DisplayChoice.h"

#ifdef __EMSCRIPTEN__
#include "console/displays/WebDisplay.h"

namespace jupiter::console {

// In a web page the page is the only display there is.
std::unique_ptr<Display> chooseDisplay() { return std::make_unique<WebDisplay>(); }

}  // namespace jupiter::console
#else
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "console/displays/PipedDisplay.h"
#include "console/displays/TerminalDisplay.h"
#include "console/displays/WindowModule.h"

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
// about a missing desktop straight to the descriptors, past SDL's own log
// (which the window's module mutes itself).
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
    }
    ~SilencedOutput() {
        for (std::size_t i = 0; i < streams_.size(); ++i) {
            if (saved_[i] < 0) continue;
            dup2(saved_[i], streams_[i]);
            close(saved_[i]);
        }
    }
    SilencedOutput(const SilencedOutput&) = delete;
    SilencedOutput& operator=(const SilencedOutput&) = delete;

private:
    static constexpr std::array<int, 2> streams_{STDOUT_FILENO, STDERR_FILENO};
    std::array<int, 2> saved_{-1, -1};
};

// The window's factory from the first of `places` that holds the module, or
// null. The module stays loaded for the rest of the run: the window's code,
// its destructor among it, and SDL live there.
WindowFactory loadWindowFactory(std::span<const std::filesystem::path> places) {
    for (const std::filesystem::path& place : places) {
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!module) continue;
        if (void* factory = dlsym(module, windowFactoryName)) return std::bit_cast<WindowFactory>(factory);
    }
    return nullptr;
}

}  // namespace

std::vector<std::filesystem::path> windowModulePlaces() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return {};
    const std::filesystem::path folder = program.parent_path();
    return {folder / JUPITER_WINDOW_MODULE, folder / JUPITER_WINDOW_MODULE_FROM_BIN / JUPITER_WINDOW_MODULE};
}

std::unique_ptr<Display> openWindowQuietly(std::span<const std::filesystem::path> modulePlaces) {
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return nullptr;
    SilencedOutput silenced;
    const WindowFactory openWindow = loadWindowFactory(modulePlaces);
    if (!openWindow) return nullptr;
    std::unique_ptr<Display> window;
    openWindow(&window);
    return window;
}

std::unique_ptr<Display> chooseDisplay() {
    if (inputIsPipeOrFile()) return std::make_unique<PipedDisplay>(std::cin, std::cout);
    if (std::unique_ptr<Display> window = openWindowQuietly(windowModulePlaces())) return window;
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
        return std::make_unique<TerminalDisplay>(STDIN_FILENO, STDOUT_FILENO);
    return std::make_unique<PipedDisplay>(std::cin, std::cout);
}

}  // namespace jupiter::console
#endif
