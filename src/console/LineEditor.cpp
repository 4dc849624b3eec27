#include "console/LineEditor.h"

namespace jupiter::console {

void LineEditor::type(std::string_view utf8) { text_ += utf8; }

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
