/*
 * Shows a screen model in an SDL window and reads typed lines and key presses from it. Opening
 * either yields a window with its renderer and texture all in place or undoes what it had set up
 * and gives null. Each redraw copies the model's pixels into one streaming texture, which the
 * renderer stretches to a centred 4:3 picture. Reading a line alternates between such redraws and
 * waits for events, with the unfinished line kept apart from the model. Once the window is closed,
 * that state is remembered, and later reads end at once.
 */
#include "console/WindowDisplay.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <string_view>

#include "console/Failures.h"
#include "console/Interrupt.h"
#include "console/LineEditor.h"
#include "console/Palette.h"
#include "console/PngImage.h"

namespace jupiter::console {
namespace {

// The same 4:3 shape as the picture, so it fills a window of this size without borders.
constexpr int defaultWindowWidth = 960;
constexpr int defaultWindowHeight = 720;
constexpr auto blinkInterval = std::chrono::milliseconds(500);
constexpr auto titleMessageTime = std::chrono::seconds(4);
constexpr int cursorThickness = 2;  // pixel rows at the bottom of the cell

// Other SDL drivers, such as "dummy", start successfully without showing anything, so success of
// the initialisation alone does not prove there is a desktop.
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

// The screen with the typed text written at the cursor, as the user sees it while typing.
ScreenModel withTypedText(const ScreenModel& screen, const std::string& typed) {
    // Writing into a copy leaves the real screen as it was before typing, so each redraw starts
    // afresh and a deleted character needs no erasing.
    ScreenModel view = screen;
    view.write(typed, false);
    return view;
}

}  // namespace

std::unique_ptr<WindowDisplay> WindowDisplay::open(bool anyVideoDriver) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    if (!anyVideoDriver && !isRealVideoDriver(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before that; "nearest"
    // keeps the enlarged pixels sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_Window* window = SDL_CreateWindow(windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          defaultWindowWidth, defaultWindowHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    // A second try without acceleration, for systems where no default renderer can be made.
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_STREAMING, screenWidth, screenHeight)
                                    : nullptr;
    // A missing window or renderer also leaves the texture null, so this one test covers all three
    // failures; what was created is released in reverse order.
    if (!texture) {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_StartTextInput();
    return std::make_unique<WindowDisplay>(Passkey{}, window, renderer, texture);
}

WindowDisplay::WindowDisplay(Passkey, SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
    : window_(window), renderer_(renderer), texture_(texture) {}

// The object owns the three SDL handles and the video subsystem that open started. The texture
// goes before its renderer, and the renderer before its window.
WindowDisplay::~WindowDisplay() {
    SDL_StopTextInput();
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The largest 4:3 rectangle that fits the output, in renderer pixels, which can outnumber window
// units on a high-density display. An output of 1920 x 1080 gives 1440 x 1080 at x = 240; one of
// 800 x 1000 gives 800 x 600 at y = 200. The 640 x 350 screen is stretched to this shape, so its
// pixels appear taller than wide.
SDL_Rect WindowDisplay::pictureArea() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    int pictureWidth = std::min(width, height * 4 / 3);
    int pictureHeight = pictureWidth * 3 / 4;
    return {(width - pictureWidth) / 2, (height - pictureHeight) / 2, pictureWidth, pictureHeight};
}

void WindowDisplay::present(const ScreenModel& screen, bool cursorShown) {
    void* pixels = nullptr;
    int pitch = 0;
    // If the lock fails, the texture's earlier contents are drawn again.
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        for (int y = 0; y < screenHeight; ++y) {
            // The pitch counts bytes and may exceed 640 * 4, so each row's start is computed in
            // bytes before the cast.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
            for (int x = 0; x < screenWidth; ++x) {
                const Rgb& c = egaPalette[screen.pixel(x, y)];
                row[x] = 0xFF000000u | Uint32(c.red) << 16 | Uint32(c.green) << 8 | c.blue;
            }
        }
        if (cursorShown) {
            // The model's column is 81 after a character in column 80; without the limit the
            // cursor would be drawn past the right edge of the texture.
            const int column = std::min(screen.cursorColumn(), textColumns);
            const Rgb& c = egaPalette[static_cast<std::size_t>(screen.foreground())];
            const Uint32 colour = 0xFF000000u | Uint32(c.red) << 16 | Uint32(c.green) << 8 | c.blue;
            // Rows count from 1, so row 1 gives 14 - 2 = 12 and the cursor covers pixel rows 12
            // and 13. It is drawn into the texture alone and never enters the model.
            const int top = screen.cursorRow() * cellHeight - cursorThickness;
            for (int y = top; y < top + cursorThickness; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
                std::fill_n(row + (column - 1) * cellWidth, cellWidth, colour);
            }
        }
        SDL_UnlockTexture(texture_);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect area = pictureArea();
    SDL_RenderCopy(renderer_, texture_, nullptr, &area);
    SDL_RenderPresent(renderer_);
}

void WindowDisplay::toggleFullScreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowDisplay::saveScreenshot(const ScreenModel& screen) {
    const std::string name = screenshotName();
    try {
        writeScreenPng(screen, name);
        screenshotMessage_ = "saved " + name;
    } catch (const ConsoleFailure& failure) {
        // A failed save is reported in the title and the session goes on.
        screenshotMessage_ = std::string("screenshot failed: ") + failure.what();
    }
    // The title has to be set after the deadline, since updateTitle compares the clock with it;
    // readLine's loop later restores the plain title.
    titleResetAt_ = std::chrono::steady_clock::now() + titleMessageTime;
    updateTitle();
}

void WindowDisplay::updateTitle() {
    const bool showMessage = !screenshotMessage_.empty() && std::chrono::steady_clock::now() < titleResetAt_;
    const std::string title = showMessage ? std::string(windowTitle) + " - " + screenshotMessage_ : windowTitle;
    SDL_SetWindowTitle(window_, title.c_str());
}

// Returns the typed line on Enter, or an empty optional once the window is closed. The line is not
// written to the model here.
std::optional<std::string> WindowDisplay::readLine(ScreenModel& screen) {
    if (closed_) return std::nullopt;
    LineEditor editor;
    auto blinkStart = std::chrono::steady_clock::now();
    for (;;) {
        const ScreenModel view = withTypedText(screen, editor.text());
        const auto now = std::chrono::steady_clock::now();
        // Whole half-seconds since the blink began; the cursor shows in even ones. At 1250 ms the
        // phase is 2, so it shows, and the next change is due at 1500 ms.
        const auto phase = (now - blinkStart) / blinkInterval;
        present(view, phase % 2 == 0);
        // A default time point means that no message is waiting to expire.
        if (titleResetAt_ != std::chrono::steady_clock::time_point{} && now >= titleResetAt_) {
            titleResetAt_ = {};
            updateTitle();
        }
        const auto nextBlink = blinkStart + (phase + 1) * blinkInterval;
        // The cast drops fractions of a millisecond; the extra one makes the wait end after the
        // change is due, not just before it, where the loop would spin with zero timeouts.
        const int timeout = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(nextBlink - now).count()) + 1;
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, timeout)) {
            throwIfInterrupted();
            continue;
        }
        throwIfInterrupted();
        // Handles the events already queued before redrawing, so a burst of keys costs one redraw.
        // A return from inside leaves the remaining events queued for the next call.
        do {
            switch (event.type) {
            case SDL_QUIT:
                closed_ = true;
                return std::nullopt;
            case SDL_TEXTINPUT:
                editor.type(event.text.text);
                // Restarting the blink keeps the cursor visible while the user types.
                blinkStart = std::chrono::steady_clock::now();
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode key = event.key.keysym.sym;
                const Uint16 modifiers = event.key.keysym.mod;
                // Tested before plain Enter, since Alt+Enter would otherwise submit the line.
                if (key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT))) {
                    toggleFullScreen();
                } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                    return editor.text();
                } else if (key == SDLK_BACKSPACE) {
                    editor.backspace();
                } else if (key == SDLK_ESCAPE) {
                    editor.clear();
                } else if (key == SDLK_v && (modifiers & KMOD_CTRL)) {
                    // SDL hands over an allocated string, which must be released with SDL_free.
                    if (char* clipboard = SDL_GetClipboardText()) {
                        editor.paste(clipboard);
                        SDL_free(clipboard);
                    }
                } else if (key == SDLK_F12) {
                    saveScreenshot(view);
                }
                blinkStart = std::chrono::steady_clock::now();
                break;
            }
            default:
                break;
            }
        } while (SDL_PollEvent(&event));
    }
}

// Returns at the first key press or when the window closes; if it was closed before, it draws once
// and does not wait.
void WindowDisplay::waitForKey(ScreenModel& screen) {
    present(screen, false);
    while (!closed_) {
        SDL_Event event;
        // The timeout bounds how long an interrupt can go unnoticed while no events arrive.
        if (!SDL_WaitEventTimeout(&event, 1000)) {
            throwIfInterrupted();
            present(screen, false);
            continue;
        }
        if (event.type == SDL_QUIT) closed_ = true;
        if (event.type == SDL_KEYDOWN) return;
        // Resizing or uncovering the window can lose the picture, so window events draw it again.
        if (event.type == SDL_WINDOWEVENT) present(screen, false);
    }
}

void WindowDisplay::finish(ScreenModel& screen) { present(screen, false); }

}  // namespace jupiter::console
