// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/Quoting.h"

#include <cstdint>

namespace jupiter::tables {
namespace {

// Turns an argument into quoted text that a message can repeat. The loop in quoted sorts the byte
// at each position into control, other ASCII, or the possible start of a UTF-8 sequence, which
// utf8Sequence checks; the helpers append escapes to the same output string. Each pass moves on by
// at least one byte and counts one character, so an escape such as \x07 counts once toward the
// limit, not four times.
constexpr char hexDigits[] = "0123456789abcdef";

void appendHexByte(std::string& out, unsigned char byte) {
    out += "\\x";
    out += hexDigits[byte >> 4];
    out += hexDigits[byte & 0xf];
}

// The length of the UTF-8 sequence at `position` and its code point, or 0
// when the bytes there are not one (overlong forms and surrogates included).
std::size_t utf8Sequence(std::string_view text, std::size_t position, std::uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[position]);
    // Leads from 0x80 to 0xc1 give 0: they are continuation bytes or could only begin an overlong
    // two-byte form, so the overlong test below needs only lengths 3 and 4. Leads from 0xf5 up
    // come out as 3 here, which is why the next line tests for them.
    std::size_t length = lead >= 0xf0 && lead < 0xf5 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    if (length == 0 || lead >= 0xf5 || position + length > text.size()) return 0;
    // Keeps the payload bits of the lead: the mask is 0x1f, 0x0f or 0x07 for length 2, 3 or 4. For
    // 0xc3 0xa9 this gives 3, then 3 << 6 | 0x29 = 0xe9.
    codePoint = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[position + i]);
        if ((next & 0xc0) != 0x80) return 0;
        codePoint = codePoint << 6 | (next & 0x3f);
    }
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    if (overlong || surrogate || codePoint > 0x10ffff) return 0;
    return length;
}

void appendControl(std::string& out, unsigned char c) {
    switch (c) {
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case 0x1b: out += "\\e"; break;
        default: appendHexByte(out, c);
    }
}

}  // namespace

std::string quoted(std::string_view text) {
    std::string out = "'";
    std::size_t characters = 0, position = 0;
    while (position < text.size()) {
        // Tested only while bytes remain, so a text of exactly 60 characters still ends in a plain
        // quote without dots.
        if (characters == longestQuotedCharacters) {
            out += "'...";
            return out;
        }
        const auto c = static_cast<unsigned char>(text[position]);
        if (c < 0x20 || c == 0x7f) {
            appendControl(out, c);
            ++position;
        } else if (c < 0x80) {
            if (c == '\\' || c == '\'') out += '\\';
            out += static_cast<char>(c);
            ++position;
        } else {
            std::uint32_t codePoint = 0;
            const std::size_t length = utf8Sequence(text, position, codePoint);
            // Only this one byte is escaped and passed over, so a valid character right after it
            // is still recognised.
            if (length == 0) {
                appendHexByte(out, c);
                ++position;
            } else if (codePoint < 0xa0) {  // the C1 controls, such as U+009B, a terminal's CSI
                out += "\\u00";
                out += hexDigits[codePoint >> 4];
                out += hexDigits[codePoint & 0xf];
                position += length;
            } else {
                out.append(text.substr(position, length));
                position += length;
            }
        }
        ++characters;
    }
    out += "'";
    return out;
}

}  // namespace jupiter::tables
