// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/Utf8.h"

#include "console/Font.h"

namespace jupiter::console {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // Zero marks a byte that cannot start a character: a continuation byte (0x80 to 0xBF) or
        // 0xF8 and above.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
        // 4. E2 82 AC goes 0x2, 0x82, 0x20AC.
        char32_t cp = length == 1 ? lead : length ? lead & (0x7F >> length) : 0;
        bool valid = length != 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = cp << 6 | (next & 0x3F);
        }
        constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms (C0 80 would give 0, below 0x80), values past the Unicode range
        // and UTF-16 surrogates.
        valid = valid && cp >= smallestOfLength[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp < 0xE000);
        out.push_back(valid ? cp : placeholderCharacter);
        // After a bad sequence only one byte is skipped, so a valid character right behind it is
        // still found; E2 82 at the end of the text gives two placeholders.
        i += valid ? length : 1;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string sanitizedForDisplay(std::string_view text) {
    std::string out;
    for (char32_t c : decodeUtf8(text)) appendUtf8(out, isShowable(c) ? c : U'?');
    return out;
}

}  // namespace jupiter::console
