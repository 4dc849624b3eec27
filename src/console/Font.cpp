// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/Font.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace jupiter::console {
namespace {

// Decides which characters can be shown and picks their glyphs, both by binary search in the code
// point table, which must stay sorted. glyphFor asks isShowable first, so a control character gets
// the placeholder's glyph even if the table maps it.
const GlyphMapping* findMapping(char32_t character) {
    auto table = fontCodePointTable;
    auto it = std::lower_bound(table.begin(), table.end(), character,
                               [](const GlyphMapping& m, char32_t c) { return m.codePoint < c; });
    // lower_bound may stop at the next higher code point, so equality must be checked.
    return it != table.end() && it->codePoint == character ? &*it : nullptr;
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

bool isShowableAnywhere(char32_t character) {
    // The placeholder itself counts as not showable; glyphFor still reaches its glyph through the
    // fallback.
    return !isControl(character) && character != placeholderCharacter && findMapping(character) != nullptr;
}

// Nearly every character written is ASCII: whether each can be shown, found
// once, so that neither the transcript nor the painting searches the table.
constexpr std::size_t asciiCharacters = 128;
const std::array<bool, asciiCharacters>& asciiShowable() {
    static const std::array<bool, asciiCharacters> showable = [] {
        std::array<bool, asciiCharacters> table{};
        for (std::size_t c = 0; c < asciiCharacters; ++c) table[c] = isShowableAnywhere(static_cast<char32_t>(c));
        return table;
    }();
    return showable;
}

}  // namespace

bool isShowable(char32_t character) {
    if (character < asciiCharacters) return asciiShowable()[character];
    return isShowableAnywhere(character);
}

const GlyphBitmap& glyphFor(char32_t character) {
    const GlyphMapping* mapping = isShowable(character) ? findMapping(character) : nullptr;
    if (!mapping) mapping = findMapping(placeholderCharacter);
    // Glyph 0 is the last resort when even the placeholder has no mapping.
    return fontGlyphTable[mapping ? mapping->glyph : 0];
}

}  // namespace jupiter::console
