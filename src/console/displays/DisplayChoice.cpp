// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/DisplayChoice.h"

#ifdef __EMSCRIPTEN__
#include "console/displays/WebDisplay.h"

namespace jupiter::console {

// In a web page the page is the only display there is.
ChosenDisplay chooseDisplay() { return {std::make_unique<WebDisplay>(), {}}; }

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

#include "BuildIdentity.h"
#include "console/displays/ModuleIdentity.h"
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

// The window's factory, or null and why not.
struct LoadedModule {
    WindowFactory factory = nullptr;
    std::string failure;
};

// The window's factory from the first of `places` that holds a module of
// this build. A module stays loaded for the rest of the run: the window's
// code, its destructor among it, and SDL live there.
LoadedModule loadWindowModule(std::span<const std::filesystem::path> places, std::string_view identity) {
    std::string failure;
    const auto note = [&failure](std::string why) {
        if (failure.empty()) failure = std::move(why);  // the first place's trouble, the likeliest one
    };
    for (const std::filesystem::path& place : places) {
        if (access(place.c_str(), F_OK) != 0) continue;
        const ModuleIdentity carried = readModuleIdentity(place, windowIdentitySection);
        if (!carried.failure.empty()) {
            note(carried.failure);
            continue;
        }
        if (carried.identity != identity) {
            note(place.string() + " is from another build of jupiter");
            continue;
        }
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!module) {
            note(dlerror());
            continue;
        }
        if (void* factory = dlsym(module, windowFactoryName)) return {std::bit_cast<WindowFactory>(factory), {}};
        note(place.string() + " is no window module of jupiter's");
    }
    if (!failure.empty()) return {nullptr, failure};
    if (places.empty()) return {nullptr, "the program's own folder, where its module lies, is unknown"};
    std::string looked;
    for (const std::filesystem::path& place : places)
        looked += (looked.empty() ? "" : " or at ") + place.lexically_normal().string();
    return {nullptr, "no module at " + looked};
}

}  // namespace

std::vector<std::filesystem::path> windowModulePlaces() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return {};
    const std::filesystem::path folder = program.parent_path();
    return {folder / JUPITER_WINDOW_MODULE, folder / JUPITER_WINDOW_MODULE_FROM_BIN / JUPITER_WINDOW_MODULE};
}

std::string_view programBuildIdentity() { return JUPITER_BUILD_IDENTITY; }

WindowAttempt openWindowQuietly(std::span<const std::filesystem::path> modulePlaces, std::string_view buildIdentity) {
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return {};
    SilencedOutput silenced;
    LoadedModule module = loadWindowModule(modulePlaces, buildIdentity);
    if (!module.factory) return {nullptr, std::move(module.failure)};
    WindowAttempt attempt;
    module.factory(&attempt.window, &attempt.failure);
    return attempt;
}

ChosenDisplay chooseDisplay() {
    if (inputIsPipeOrFile()) return {std::make_unique<PipedDisplay>(std::cin, std::cout), {}};
    WindowAttempt window = openWindowQuietly(windowModulePlaces(), programBuildIdentity());
    if (window.window) return {std::move(window.window), {}};
    const auto note = [&window](const char* used) {
        return window.failure.empty() ? std::string() : "no window: " + window.failure + "; used the " + used;
    };
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
        return {std::make_unique<TerminalDisplay>(STDIN_FILENO, STDOUT_FILENO), note("terminal")};
    return {std::make_unique<PipedDisplay>(std::cin, std::cout), note("piped display")};
}

}  // namespace jupiter::console
#endif
