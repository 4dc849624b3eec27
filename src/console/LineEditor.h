// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line being typed in the window: characters, Backspace, Escape, paste.
#include <string>
#include <string_view>

namespace jupiter::console {

class LineEditor {
public:
    // Adds the text; the line never grows past maximumAnswerLength.
    void type(std::string_view utf8);
    void backspace();  // removes the last character, not the last byte
    void clear() { text_.clear(); }
    // Pastes the clipboard's first line.
    void paste(std::string_view clipboard);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace jupiter::console
