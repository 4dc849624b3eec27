// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/WindowDisplay.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <string_view>

#include "console/Failures.h"
#include "console/Interrupt.h"
#include "console/LineEditor.h"
#include "console/Palette.h"
#include "console/displays/PngImage.h"
#include "console/displays/WindowManager.h"

namespace jupiter::console {
namespace {

// Runs an SDL window that shows the screen model and edits one line of input at a time. open()
// creates the window, renderer and texture and hands them to the object, whose destructor releases
// them. readLine() is the main loop: it waits for events, passes keys through handleKey() to a
// LineEditor and draws a copy of the screen with the typed text through present(). A request to
// close is remembered in closed_; readLine() throws WindowClosed for it, while waitForKey() just
// returns.
constexpr int defaultWindowWidth = 960;
constexpr int defaultWindowHeight = 720;
// The smallest window that still shows every pixel column of the screen at 4:3.
constexpr int minimumWindowWidth = screenWidth;
constexpr int minimumWindowHeight = screenWidth * 3 / 4;
constexpr auto blinkInterval = std::chrono::milliseconds(500);
constexpr auto titleMessageTime = std::chrono::seconds(4);
constexpr auto blinkTimeout = std::chrono::seconds(10);     // then the cursor stays lit
constexpr std::chrono::milliseconds idleWakeInterval(1000);  // to notice Ctrl-C and the title's reset
constexpr int cursorThickness = 2;  // pixel rows at the bottom of the cell

bool isRealVideoDriver(const char* name) {
    if (!name) return false;
    const std::string_view driver(name);
    return driver == "x11" || driver == "wayland";
}

// "jupiter-YYYYMMDD-HHMMSS.png" from the local clock.
std::string screenshotName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 64> name{};
    std::strftime(name.data(), name.size(), "jupiter-%Y%m%d-%H%M%S.png", &local);
    return name.data();
}

// Packs alpha, red, green and blue from the top byte down, as the texture's ARGB8888 format wants
// them.
Uint32 argbOf(int colour) {
    const Rgb& c = egaPalette[static_cast<std::size_t>(colour)];
    return 0xFF000000u | Uint32(c.red) << 16 | Uint32(c.green) << 8 | c.blue;
}

}  // namespace

// Each failure undoes what was set up before it and returns a null window with the reason, so the
// caller has nothing to release.
OpenedWindow WindowDisplay::open(bool anyVideoDriver) {
    const auto failed = [](std::string why) { return OpenedWindow{nullptr, std::move(why)}; };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failed(std::string("SDL: ") + SDL_GetError());
    if (const char* driver = SDL_GetCurrentVideoDriver(); !anyVideoDriver && !isRealVideoDriver(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return failed(std::string("SDL opened no X11 or Wayland display, only its '") + (driver ? driver : "") +
                      "' video driver");
    }
    // SDL reads this hint when a texture is created, so it has to be set before SDL_CreateTexture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_Window* window = SDL_CreateWindow(windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          defaultWindowWidth, defaultWindowHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    // If no renderer of SDL's own choice can be made, the software renderer gets a try.
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_STREAMING, screenWidth, screenHeight)
                                    : nullptr;
    // A failed step leaves the later pointers null, so this one test covers window, renderer and
    // texture. The error text is copied first, since the clean-up calls could replace it.
    if (!texture) {
        std::string why = std::string("SDL: ") + SDL_GetError();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return failed(std::move(why));
    }
    // After the renderer, which may make the window anew for its kind of drawing.
    SDL_SetWindowMinimumSize(window, minimumWindowWidth, minimumWindowHeight);
    SDL_StartTextInput();
    return {std::make_unique<WindowDisplay>(Passkey{}, window, renderer, texture), {}};
}

WindowDisplay::WindowDisplay(Passkey, SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
    : window_(window), renderer_(renderer), texture_(texture) {}

// Releases in the reverse order of creation: texture and renderer depend on what was made before
// them.
WindowDisplay::~WindowDisplay() {
    SDL_StopTextInput();
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Measures the renderer's output in pixels, which on a high-density display can exceed the
// window's size. An output of 1920 x 1080 gives a width of min(1920, 1440) = 1440 and a height of
// 1080, with 240 pixels free on the left and right.
SDL_Rect WindowDisplay::pictureArea() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    int pictureWidth = std::min(width, height * 4 / 3);
    int pictureHeight = pictureWidth * 3 / 4;
    return {(width - pictureWidth) / 2, (height - pictureHeight) / 2, pictureWidth, pictureHeight};
}

void WindowDisplay::uploadPixels(const ScreenModel& screen) {
    if (uploaded_ && *uploaded_ == screen.pixels()) return;  // a blink changes nothing but the cursor
    void* pixels = nullptr;
    int pitch = 0;
    // On failure uploaded_ keeps its old value, so the next present() tries the upload again.
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
    for (int y = 0; y < screenHeight; ++y) {
        // The pitch is in bytes and may be larger than a row of pixels, so each row is found
        // through it.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        for (int x = 0; x < screenWidth; ++x) row[x] = argbOf(screen.pixel(x, y));
    }
    SDL_UnlockTexture(texture_);
    uploaded_ = screen.pixels();
}

void WindowDisplay::present(const ScreenModel& screen, bool cursorShown) {
    uploadPixels(screen);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Blackens the whole output, including the bars beside or above the picture that the copy
    // below does not cover.
    SDL_RenderClear(renderer_);
    const SDL_Rect area = pictureArea();
    SDL_RenderCopy(renderer_, texture_, nullptr, &area);
    if (cursorShown) {
        // An underline in the current colour across the cursor's cell, scaled like the picture.
        const int column = std::min(screen.cursorColumn(), textColumns);
        const double scaleX = double(area.w) / screenWidth, scaleY = double(area.h) / screenHeight;
        // Rows count from 1, so row times cellHeight is the cell's bottom edge, and the underline
        // ends there.
        const int top = screen.cursorRow() * cellHeight - cursorThickness;
        // The lower limit of 1 keeps the cursor visible when scaling down would round it to
        // nothing.
        SDL_Rect cursor{area.x + int((column - 1) * cellWidth * scaleX), area.y + int(top * scaleY),
                        std::max(1, int(cellWidth * scaleX)), std::max(1, int(cursorThickness * scaleY))};
        const Rgb& c = egaPalette[static_cast<std::size_t>(screen.foreground())];
        SDL_SetRenderDrawColor(renderer_, c.red, c.green, c.blue, 255);
        SDL_RenderFillRect(renderer_, &cursor);
    }
    SDL_RenderPresent(renderer_);
}

void WindowDisplay::toggleFullScreen() {
    // A stored place means that the window was stretched over the display by the last part of this
    // method; going back restores that place and leaves SDL's full-screen mode alone.
    if (placeBeforeFullScreen_) {
        const SDL_Rect place = *placeBeforeFullScreen_;
        placeBeforeFullScreen_.reset();
        SDL_SetWindowSize(window_, place.w, place.h);
        SDL_SetWindowPosition(window_, place.x, place.y);
        return;
    }
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (full || windowManagerRuns(window_)) {
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Without a window manager a full-screen request is carried out by no
    // one, while SDL takes the window for the display's size and draws the
    // picture cropped; so the window itself covers the display instead.
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) != 0) return;
    SDL_Rect place{};
    SDL_GetWindowPosition(window_, &place.x, &place.y);
    SDL_GetWindowSize(window_, &place.w, &place.h);
    // The place has to be read before the window is moved and resized, or the way back would lead
    // to the display's bounds.
    placeBeforeFullScreen_ = place;
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    SDL_RaiseWindow(window_);
}

void WindowDisplay::keepMinimumSize() {
    // A window manager keeps the window at its minimum size; without one, a
    // client such as xdotool can make it smaller, and the window grows back.
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width >= minimumWindowWidth && height >= minimumWindowHeight) return;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) return;
    if (windowManagerRuns(window_)) return;  // its decision, not to be fought over
    // Only a dimension that is too small grows. The size event that this causes comes back here
    // and ends at the first test once both are large enough.
    SDL_SetWindowSize(window_, std::max(width, minimumWindowWidth), std::max(height, minimumWindowHeight));
}

// Every window event asks for a redraw, not just a new size, because the window's contents may
// have been lost, for instance when it was covered.
bool WindowDisplay::handleWindowEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) keepMinimumSize();
    return event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET;
}

void WindowDisplay::saveScreenshot(const ScreenModel& screen) {
    const std::string name = screenshotName();
    // A ConsoleFailure ends here as a title message, so a failed screenshot does not break off the
    // line being typed.
    try {
        writeScreenPng(screen, name);
        screenshotMessage_ = "saved " + name;
    } catch (const ConsoleFailure& failure) {
        screenshotMessage_ = std::string("screenshot failed: ") + failure.what();
    }
    // Set before updateTitle(), which shows the message only while this time lies ahead.
    titleResetAt_ = std::chrono::steady_clock::now() + titleMessageTime;
    updateTitle();
}

void WindowDisplay::updateTitle() {
    const bool showMessage = !screenshotMessage_.empty() && std::chrono::steady_clock::now() < titleResetAt_;
    const std::string title = showMessage ? std::string(windowTitle) + " - " + screenshotMessage_ : windowTitle;
    SDL_SetWindowTitle(window_, title.c_str());
}

// Only Enter without Alt submits the line. The full-screen test has to come first, or Alt+Enter
// would be taken as a plain Enter. Keys with no meaning here also return `edited`, which just
// leads to a redraw.
WindowDisplay::KeyResult WindowDisplay::handleKey(const SDL_KeyboardEvent& key, LineEditor& editor,
                                                 const ScreenModel& view) {
    const SDL_Keycode code = key.keysym.sym;
    const bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
    if (code == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT))) {
        toggleFullScreen();
    } else if (enter) {
        return KeyResult::submit;
    } else if (code == SDLK_BACKSPACE) {
        editor.backspace();
    } else if (code == SDLK_ESCAPE) {
        editor.clear();
    } else if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
        // SDL hands over the clipboard text as a buffer that the caller must free with SDL_free.
        if (char* clipboard = SDL_GetClipboardText()) {
            editor.paste(clipboard);
            SDL_free(clipboard);
        }
    } else if (code == SDLK_F12) {
        saveScreenshot(view);
    }
    return KeyResult::edited;
}

std::optional<std::string> WindowDisplay::readLine(ScreenModel& screen) {
    // Once the window has been closed, also during waitForKey(), each further call throws at once.
    if (closed_) throw WindowClosed();
    using Clock = std::chrono::steady_clock;
    LineEditor editor;
    // Typed text goes only into this copy, rebuilt from `screen` after each key, so the caller's
    // screen stays unchanged.
    ScreenModel view = screen;
    auto lastActivity = Clock::now();
    bool dirty = true, cursorShown = false;
    for (;;) {
        // The cursor blinks while the user is active and then stays lit, so
        // that an idle window costs nothing.
        const auto now = Clock::now();
        const bool blinking = now - lastActivity < blinkTimeout;
        const auto phase = (now - lastActivity) / blinkInterval;
        // Even phases are lit: 700 ms after the last key the phase is 1 and the cursor is off, at
        // 1200 ms it is 2 and the cursor is on.
        const bool cursorNow = !blinking || phase % 2 == 0;
        if (dirty || cursorNow != cursorShown) present(view, cursorNow);
        dirty = false;
        cursorShown = cursorNow;
        if (titleResetAt_ != Clock::time_point{} && now >= titleResetAt_) {
            // The zero time means that no reset is pending, so the title is put back just once.
            titleResetAt_ = {};
            updateTitle();
        }
        // Sleeps until the next blink: at 1200 ms the wake time is 1500 ms, a timeout of 301. The
        // extra millisecond makes up for the rounding down, which could otherwise wake the loop
        // just before the change.
        const auto wake = blinking ? lastActivity + (phase + 1) * blinkInterval : now + idleWakeInterval;
        const int timeout = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(wake - now).count()) + 1;
        SDL_Event event;
        const bool arrived = SDL_WaitEventTimeout(&event, timeout);
        throwIfInterrupted();
        if (!arrived) continue;
        // Empties the queue before the next drawing, so a burst of keys costs one redraw.
        do {
            if (event.type == SDL_QUIT) {
                closed_ = true;
                throw WindowClosed();
            }
            if (handleWindowEvent(event)) dirty = true;
            // In a do-while loop `continue` goes to the condition, so this fetches the next queued
            // event. Such events do not restart the blinking.
            if (event.type != SDL_TEXTINPUT && event.type != SDL_KEYDOWN) continue;  // mouse and the like
            dirty = true;
            if (event.type == SDL_TEXTINPUT) editor.type(event.text.text);
            if (event.type == SDL_KEYDOWN && handleKey(event.key, editor, view) == KeyResult::submit)
                return editor.text();
            view = screen.withTypedText(editor.text());
            // Starts again at phase 0, so the cursor is lit right after a key.
            lastActivity = Clock::now();
        } while (SDL_PollEvent(&event));
    }
}

void WindowDisplay::waitForKey(ScreenModel& screen) {
    present(screen, false);
    while (!closed_) {
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, static_cast<int>(idleWakeInterval.count()))) {
            throwIfInterrupted();
            continue;
        }
        // Closing ends the wait without an exception; the next readLine() throws it.
        if (event.type == SDL_QUIT) closed_ = true;
        if (event.type == SDL_KEYDOWN) return;
        if (handleWindowEvent(event)) present(screen, false);
    }
}

// Draws the last picture and returns without waiting; the window stays until the destructor runs.
void WindowDisplay::finish(ScreenModel& screen) { present(screen, false); }

}  // namespace jupiter::console
