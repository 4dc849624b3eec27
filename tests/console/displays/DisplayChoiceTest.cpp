// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/DisplayChoice.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace jupiter::console {
namespace {

// Sets an environment variable, or removes it for a null value, until the end of the test.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The window's module of this build, which this test program exports its console to.
const std::filesystem::path windowModule = JUPITER_WINDOW_MODULE_PATH;

bool windowModuleLoaded() {
    void* module = dlopen(windowModule.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (module) dlclose(module);
    return module != nullptr;
}

TEST(DisplayChoice, AMissingDesktopIsNoWindowAndNothingIsWritten) {
    struct Case {
        const char* display;
        const char* waylandDisplay;
    };
    const std::vector<std::filesystem::path> places{windowModule};
    // A Wayland socket without XDG_RUNTIME_DIR makes libwayland-client
    // complain on standard error; an X display that is not there makes Xlib do
    // so. Without either variable the module is not even loaded; the first
    // case with one loads it, and it stays.
    for (const Case& desktop : {Case{nullptr, nullptr}, Case{nullptr, "wayland-jupiter-test"},
                                Case{":987", nullptr}, Case{":987", "wayland-jupiter-test"}}) {
        ScopedVariable noRuntimeDirectory("XDG_RUNTIME_DIR", nullptr);
        ScopedVariable anyDriver("SDL_VIDEODRIVER", nullptr);
        ScopedVariable x11("DISPLAY", desktop.display);
        ScopedVariable wayland("WAYLAND_DISPLAY", desktop.waylandDisplay);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const bool opened = openWindowQuietly(places) != nullptr;
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(opened);
        EXPECT_EQ(windowModuleLoaded(), desktop.display || desktop.waylandDisplay) << dlerror();
        EXPECT_EQ(out + errors, "") << (desktop.display ? desktop.display : "-") << " "
                                    << (desktop.waylandDisplay ? desktop.waylandDisplay : "-");
    }
}

}  // namespace
}  // namespace jupiter::console
