// SPDX-License-Identifier: GPL-3.0-or-later
// The window's code on SDL's dummy video driver, without a display.
#include "console/displays/WindowDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include <filesystem>

#include "console/Failures.h"
#include "console/LineEditor.h"
#include "console/Palette.h"
#include "support/ScriptedRun.h"

namespace jupiter::console {
namespace {

// Feeds a window synthetic input and checks what comes back. Tests queue SDL events first and only
// then call readLine or waitForKey, which takes them in the order pushed, so a sequence has to
// finish with something that ends the call, such as Return. Results are read from the returned
// text, the window's title, flags and size, or the rendered pixels.
class DummyWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before open, since SDL picks its driver when video starts; the 1 replaces a
        // value already set.
        setenv("SDL_VIDEODRIVER", "dummy", 1);  // the harness's choice; the program reads no variables
        // With true the dummy driver is accepted; the default argument refuses it, as
        // TheDummyDriverIsNoDisplay shows.
        OpenedWindow opened = WindowDisplay::open(true);
        window = std::move(opened.window);
        // A fatal failure in SetUp skips the test body, so the tests use the window without
        // checking it.
        ASSERT_TRUE(window) << opened.failure;
    }

    static void pushText(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The event starts zeroed and the last byte is never written, so longer text is cut but
        // still terminated.
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        SDL_PushEvent(&event);
    }
    static void pushKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
    }
    Rgb pixelAt(int x, int y) {
        Uint32 argb = 0;
        SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(window->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
        // ARGB8888 is a packed 32-bit value, so the shifts hold in either byte order: 0xFFFFFF55
        // gives FF, FF, 55, and the casts drop the alpha.
        return {Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb)};
    }

    std::unique_ptr<WindowDisplay> window;
};


TEST_F(DummyWindow, ThePictureReachesTheRendererInTheEgaPaletteAtFourToThree) {
    ScreenModel screen;
    screen.setForeground(14);
    screen.drawLine(0, 0, 639, 0);
    screen.setForeground(1);
    screen.drawLine(639, 349, 639, 349);
    window->present(screen, false);
    const SDL_Rect area = window->pictureArea();
    // Cross-multiplied to stay in whole numbers: 640 x 480 gives 1920 on both sides.
    EXPECT_EQ(area.w * 3, area.h * 4);
    EXPECT_EQ(pixelAt(area.x + 1, area.y), egaPalette[14]);
    EXPECT_EQ(pixelAt(area.x + area.w - 1, area.y + area.h - 1), egaPalette[1]);
    EXPECT_EQ(pixelAt(area.x + area.w / 2, area.y + area.h / 2), egaPalette[0]);
}

// The line runs "abc", "ab", empty, "1990,", "1990,pasted"; the paste stops at the line break.
TEST_F(DummyWindow, KeysEditTheLine) {
    ScreenModel screen;
    screen.write("? ");
    SDL_SetClipboardText("pasted\nsecond line");
    pushText("abc");
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_ESCAPE);  // clears "ab"
    pushText("1990,");
    pushKey(SDLK_v, KMOD_LCTRL);
    pushText("\xC3\xA9");  // one two-byte character, removed whole by Backspace
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_RETURN);
    EXPECT_EQ(window->readLine(screen), "1990,pasted");
    EXPECT_EQ(screen.rowText(1), "?");  // the model itself is left to the console
}

TEST_F(DummyWindow, F11AndAltEnterToggleFullScreenWithoutSubmitting) {
    ScreenModel screen;
    // FULLSCREEN_DESKTOP contains the plain FULLSCREEN bit, so a nonzero result covers both modes.
    auto fullScreen = [&] { return (SDL_GetWindowFlags(window->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
    pushKey(SDLK_F11);
    pushText("x");
    pushKey(SDLK_RETURN);
    EXPECT_EQ(window->readLine(screen), "x");
    EXPECT_TRUE(fullScreen());
    // Full screen carries over from the first readLine, so this toggle leaves it; the plain Return
    // then submits an empty line.
    pushKey(SDLK_RETURN, KMOD_LALT);
    pushKey(SDLK_RETURN);
    EXPECT_EQ(window->readLine(screen), "");
    EXPECT_FALSE(fullScreen());
}

TEST_F(DummyWindow, F12SavesTheScreenAndSaysSoInTheTitle) {
    testing::TemporaryDirectory directory;
    ScreenModel screen;
    pushKey(SDLK_F12);
    pushKey(SDLK_RETURN);
    window->readLine(screen);
    const std::string title = SDL_GetWindowTitle(window->window());
    ASSERT_NE(title.find(" - saved jupiter-"), std::string::npos) << title;
    // Takes everything to the end of the title, so the file name must come last; the expected
    // length is 27 characters.
    const std::string name = title.substr(title.find("jupiter-"));
    EXPECT_EQ(name.size(), std::string("jupiter-YYYYMMDD-HHMMSS.png").size());
    EXPECT_TRUE(std::filesystem::exists(name));
}

TEST_F(DummyWindow, AFailedScreenshotIsShownAndTheInputGoesOn) {
    testing::TemporaryDirectory directory;
    std::filesystem::remove(directory.path());  // nothing can be created in a removed directory
    ScreenModel screen;
    pushKey(SDLK_F12);
    pushText("go on");
    pushKey(SDLK_RETURN);
    EXPECT_EQ(window->readLine(screen), "go on");
    EXPECT_NE(std::string(SDL_GetWindowTitle(window->window())).find("screenshot failed"), std::string::npos);
}

TEST_F(DummyWindow, ClosingTheWindowIsItsOwnEndOfInput) {
    ScreenModel screen;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_THROW(window->readLine(screen), WindowClosed);
    // Only one quit event was pushed, so this throw depends on the window remembering that it was
    // closed.
    EXPECT_THROW(window->readLine(screen), WindowClosed);  // and stays ended
}

TEST_F(DummyWindow, TheWindowCannotBeMadeSmallerThanTheScreenAtFourToThree) {
    SDL_SetWindowSize(window->window(), 400, 300);
    int width = 0, height = 0;
    SDL_GetWindowSize(window->window(), &width, &height);
    // The 400 x 300 request is raised to the minimum: 640 wide needs 640 * 3 / 4 = 480 high.
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
}

TEST_F(DummyWindow, AnyKeyEndsTheWait) {
    ScreenModel screen;
    pushKey(SDLK_SPACE);
    window->waitForKey(screen);
    // Returning at all is the result; a missed key would leave the test waiting.
    SUCCEED();
}

TEST(WindowChoice, TheDummyDriverIsNoDisplay) {
    for (const char* driver : {"dummy", "offscreen"}) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        const OpenedWindow opened = WindowDisplay::open();
        EXPECT_EQ(opened.window, nullptr) << driver;
        EXPECT_EQ(opened.failure, std::string("SDL opened no X11 or Wayland display, only its '") + driver +
                                      "' video driver");
    }
}

TEST(LineEditor, PastesOnlyTheFirstLine) {
    LineEditor editor;
    editor.paste("one\r\ntwo");
    // The cut falls before the carriage return, so Backspace next removes the "e" and not an
    // invisible character.
    EXPECT_EQ(editor.text(), "one");
    editor.backspace();
    EXPECT_EQ(editor.text(), "on");
}

}  // namespace
}  // namespace jupiter::console
