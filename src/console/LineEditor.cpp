// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/LineEditor.h"

#include <algorithm>

#include "console/Limits.h"

namespace jupiter::console {

void LineEditor::type(std::string_view utf8) {
    // Past the cap the text is dropped, at a character's start so that no
    // UTF-8 sequence is cut in half.
    std::size_t room = maximumAnswerLength - std::min(text_.size(), maximumAnswerLength);
    if (room < utf8.size()) {
        while (room > 0 && (static_cast<unsigned char>(utf8[room]) & 0xC0) == 0x80) --room;
        utf8 = utf8.substr(0, room);
    }
    text_ += utf8;
}

void LineEditor::backspace() {
    while (!text_.empty()) {
        const unsigned char last = static_cast<unsigned char>(text_.back());
        text_.pop_back();
        if ((last & 0xC0) != 0x80) break;  // stop after the lead byte of a UTF-8 sequence
    }
}

void LineEditor::paste(std::string_view clipboard) {
    type(clipboard.substr(0, clipboard.find_first_of("\r\n")));
}

}  // namespace jupiter::console
