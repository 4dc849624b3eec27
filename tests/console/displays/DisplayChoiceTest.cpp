// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/DisplayChoice.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/ScriptedRun.h"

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
        const WindowAttempt attempt = openWindowQuietly(places, programBuildIdentity());
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(attempt.window, nullptr);
        // Why, when a desktop was named, as SDL tells it.
        EXPECT_EQ(attempt.failure.starts_with("SDL"), desktop.display || desktop.waylandDisplay) << attempt.failure;
        EXPECT_EQ(windowModuleLoaded(), desktop.display || desktop.waylandDisplay) << dlerror();
        EXPECT_EQ(out + errors, "") << (desktop.display ? desktop.display : "-") << " "
                                    << (desktop.waylandDisplay ? desktop.waylandDisplay : "-");
    }
}

TEST(DisplayChoice, AModuleThatCannotServeSaysWhyAndOpensNothing) {
    testing::TemporaryDirectory directory;
    testing::writeFile("corrupt.so", "not a shared object");
    struct Case {
        std::vector<std::filesystem::path> places;
        std::string identity;
        std::string failure;
    };
    const std::filesystem::path here = directory.path();
    const std::vector<Case> cases{
        {{here / "missing.so", here / "lib/../missing.so"}, std::string(programBuildIdentity()),
         "no module at " + (here / "missing.so").string() + " or at " + (here / "missing.so").string()},
        {{here / "corrupt.so"}, std::string(programBuildIdentity()), (here / "corrupt.so").string() + ": "},
        {{windowModule}, "an identity of another build", windowModule.string() + " is from another build of jupiter"},
        // A module of this build after a place where another build's lies.
        {{here / "corrupt.so", windowModule}, std::string(programBuildIdentity()), "SDL"},
    };
    ScopedVariable x11("DISPLAY", ":987");  // named, and not there
    ScopedVariable anyDriver("SDL_VIDEODRIVER", nullptr);
    for (const Case& c : cases) {
        const WindowAttempt attempt = openWindowQuietly(c.places, c.identity);
        EXPECT_EQ(attempt.window, nullptr) << c.failure;
        EXPECT_TRUE(attempt.failure.starts_with(c.failure)) << attempt.failure;
    }
}

}  // namespace
}  // namespace jupiter::console
