// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/WebDisplay.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "console/LineEditor.h"
#include "console/Palette.h"
#include "console/displays/PngImage.h"

// The page's side of the display lives in web/page/, which the build puts
// into the program's JavaScript; these imports are its entry points.

// Waits, suspended, until a key is in the page's queue (listed in ASYNCIFY_IMPORTS).
EM_JS(void, jupiter_waitForKey, (), {
    return Asyncify.handleSleep(function(wakeUp) { jupiterPage.whenKey(wakeUp); });
});
EM_JS(int, jupiter_nextKeyKind, (), { return jupiterPage.nextKeyKind(); });
EM_JS(int, jupiter_nextKeyTextBytes, (), { return lengthBytesUTF8(jupiterPage.nextKeyText()) + 1; });
// Copies the first key's text (UTF-8, with its terminating NUL) and takes the key from the queue.
EM_JS(void, jupiter_takeKey, (char* text, int capacity), {
    stringToUTF8(jupiterPage.nextKeyText(), text, capacity);
    jupiterPage.dropKey();
});
EM_JS(void, jupiter_openPicture, (int width, int height, const int* imageRows, int imageHeight, int imageWidth), {
    jupiterPage.open(width, height, Array.from(HEAP32.subarray(imageRows >> 2, (imageRows >> 2) + imageHeight)),
                     imageWidth);
});
// Puts the rectangle (left, top, right, bottom: pixels, right and bottom
// excluded) of the RGBA screen into the canvas.
EM_JS(void, jupiter_putPixels, (const unsigned char* rgba, int width, int height, int left, int top, int right,
                                int bottom), {
    jupiterPage.putPixels(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), left, top, right - left,
                          bottom - top);
});
EM_JS(void, jupiter_placeCursor, (int x, int y, int width, int height, int red, int green, int blue), {
    jupiterPage.placeCursor(x, y, width, height, "rgb(" + red + "," + green + "," + blue + ")");
});
EM_JS(void, jupiter_hideCursor, (), { jupiterPage.hideCursor(); });
// Hands rows of text (UTF-8, one a line) to the page, which has them read out.
EM_JS(void, jupiter_speak, (const char* rows), { jupiterPage.speak(UTF8ToString(rows)); });
EM_JS(void, jupiter_restoreFiles, (), { jupiterPage.restoreFiles(FS); });
EM_JS(void, jupiter_keepFiles, (), { jupiterPage.keepFiles(FS); });
EM_JS(void, jupiter_end, (), { jupiterPage.end(); });

namespace jupiter::console {
namespace {

// The kinds of key the page queues, as web/page/keyboard.js numbers them. A
// composition carries the whole of a word an on-screen keyboard is still
// composing (empty once it is committed, which comes as text).
enum class KeyKind { none = 0, text = 1, paste = 2, enter = 3, backspace = 4, escape = 5, other = 6, composition = 7 };

constexpr int cursorThickness = 2;  // pixel rows at the bottom of the cell, as in the window

struct Key {
    KeyKind kind;
    std::string text;
};

std::optional<Key> takeKey() {
    const auto kind = static_cast<KeyKind>(jupiter_nextKeyKind());
    if (kind == KeyKind::none) return std::nullopt;
    std::string text(static_cast<std::size_t>(jupiter_nextKeyTextBytes()), '\0');
    jupiter_takeKey(text.data(), static_cast<int>(text.size()));
    text.resize(text.find('\0'));
    return Key{kind, std::move(text)};
}

// The rows written since the last question, for the page to read out: those
// that scrolled off first, then those on the screen, the question among them.
void speakWrittenRows(ScreenModel& screen) {
    ScreenModel::WrittenText written = screen.takeWrittenText();
    std::string rows;
    for (const std::string& row : written.departedRows) rows += row + '\n';
    for (int row : written.rows) rows += screen.rowText(row) + '\n';
    if (!rows.empty()) jupiter_speak(rows.c_str());
}

std::array<std::uint8_t, 4> rgbaOf(std::uint8_t colour) {
    const Rgb& c = egaPalette[colour];
    return {c.red, c.green, c.blue, 0xFF};
}

}  // namespace

WebDisplay::WebDisplay() : rgba_(static_cast<std::size_t>(screenWidth * screenHeight * 4), 0xFF) {
    for (std::size_t i = 0; i < shown_.size(); ++i) std::copy_n(rgbaOf(shown_[i]).begin(), 4, &rgba_[4 * i]);
    jupiter_restoreFiles();
    std::array<int, pngHeight> imageRows{};
    for (int y = 0; y < pngHeight; ++y) imageRows[static_cast<std::size_t>(y)] = screenRowOfImageRow(y);
    jupiter_openPicture(screenWidth, screenHeight, imageRows.data(), pngHeight, pngWidth);
}

void WebDisplay::show(const ScreenModel& screen, bool cursorShown) {
    // Only the rectangle around the changed pixels goes to the canvas: a
    // typed key changes one cell, a new screen everything.
    const auto& pixels = screen.pixels();
    int left = screenWidth, top = screenHeight, right = 0, bottom = 0;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * screenWidth + x);
            const std::uint8_t colour = pixels[i];
            if (colour == shown_[i]) continue;
            shown_[i] = colour;
            std::copy_n(rgbaOf(colour).begin(), 4, &rgba_[4 * i]);
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (!drawn_) {
        jupiter_putPixels(rgba_.data(), screenWidth, screenHeight, 0, 0, screenWidth, screenHeight);
        drawn_ = true;
    } else if (left < right) {
        jupiter_putPixels(rgba_.data(), screenWidth, screenHeight, left, top, right, bottom);
    }
    if (!cursorShown) {
        jupiter_hideCursor();
        return;
    }
    const int column = std::min(screen.cursorColumn(), textColumns);
    const Rgb& c = egaPalette[static_cast<std::size_t>(screen.foreground())];
    jupiter_placeCursor((column - 1) * cellWidth, screen.cursorRow() * cellHeight - cursorThickness, cellWidth,
                        cursorThickness, c.red, c.green, c.blue);
}

std::optional<std::string> WebDisplay::readLine(ScreenModel& screen) {
    jupiter_keepFiles();
    speakWrittenRows(screen);
    LineEditor editor;
    std::string composing;  // shown after the typed text until it is committed
    show(screen, true);
    for (;;) {
        jupiter_waitForKey();
        while (std::optional<Key> key = takeKey()) {
            switch (key->kind) {
                case KeyKind::enter: return editor.text();
                case KeyKind::text: editor.type(key->text); break;
                case KeyKind::paste: editor.paste(key->text); break;
                case KeyKind::backspace: editor.backspace(); break;
                case KeyKind::escape: editor.clear(); break;
                case KeyKind::composition: composing = key->text; break;
                case KeyKind::none:
                case KeyKind::other: break;
            }
        }
        show(screen.withTypedText(editor.text() + composing), true);
    }
}

void WebDisplay::waitForKey(ScreenModel& screen) {
    jupiter_keepFiles();
    speakWrittenRows(screen);
    show(screen, false);
    jupiter_waitForKey();
    (void)takeKey();
}

void WebDisplay::finish(ScreenModel& screen) {
    jupiter_keepFiles();
    speakWrittenRows(screen);
    show(screen, false);
    jupiter_end();
}

}  // namespace jupiter::console
