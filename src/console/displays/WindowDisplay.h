// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display for a desktop: the screen model in its own SDL window at the
// original 4:3 shape, with line editing at the cursor.
#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "console/Display.h"

namespace jupiter::console {

class LineEditor;

inline constexpr const char* windowTitle = "Physical Ephemeris of Jupiter";

class WindowDisplay;

// The window, or null and why no window opened.
struct OpenedWindow {
    std::unique_ptr<WindowDisplay> window;
    std::string failure;
};

class WindowDisplay : public Display {
public:
    // Opens the window, when there is a display to open it on. Unless
    // `anyVideoDriver`, SDL's offscreen and dummy drivers count as none.
    static OpenedWindow open(bool anyVideoDriver = false);
    ~WindowDisplay() override;
    WindowDisplay(const WindowDisplay&) = delete;
    WindowDisplay& operator=(const WindowDisplay&) = delete;

    std::optional<std::string> readLine(ScreenModel& screen) override;
    void waitForKey(ScreenModel& screen) override;
    void finish(ScreenModel& screen) override;

    // Draws the screen (and the cursor when `cursorShown`) into the window.
    void present(const ScreenModel& screen, bool cursorShown);
    // The 4:3 area of the window's drawable that the picture fills.
    SDL_Rect pictureArea() const;
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }

    // Only open() makes a window display.
    class Passkey {
        friend class WindowDisplay;
        Passkey() = default;
    };
    WindowDisplay(Passkey, SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture);

private:
    enum class KeyResult { edited, submit };
    KeyResult handleKey(const SDL_KeyboardEvent& key, LineEditor& editor, const ScreenModel& view);
    void uploadPixels(const ScreenModel& screen);
    void toggleFullScreen();
    void keepMinimumSize();
    // Follows a change of the window; true when the picture must be drawn again.
    bool handleWindowEvent(const SDL_Event& event);
    void saveScreenshot(const ScreenModel& screen);
    void updateTitle();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    std::optional<std::array<std::uint8_t, screenWidth * screenHeight>> uploaded_;  // what the texture holds
    bool closed_ = false;
    // Where the window stood before it covered the display by itself (no window manager).
    std::optional<SDL_Rect> placeBeforeFullScreen_;
    std::string screenshotMessage_;  // the file the screenshot key saved, or its failure, for the title
    std::chrono::steady_clock::time_point titleResetAt_{};
};

}  // namespace jupiter::console
