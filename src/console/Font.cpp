#include "console/Font.h"

#include <algorithm>

namespace jupiter::console {
namespace {

const GlyphMapping* findMapping(char32_t character) {
    auto table = fontCodePointTable;
    auto it = std::lower_bound(table.begin(), table.end(), character,
                               [](const GlyphMapping& m, char32_t c) { return m.codePoint < c; });
    return it != table.end() && it->codePoint == character ? &*it : nullptr;
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

bool isShowable(char32_t character) {
    return !isControl(character) && character != placeholderCharacter && findMapping(character) != nullptr;
}

const GlyphBitmap& glyphFor(char32_t character) {
    const GlyphMapping* mapping = isShowable(character) ? findMapping(character) : nullptr;
    if (!mapping) mapping = findMapping(placeholderCharacter);
    return fontGlyphTable[mapping ? mapping->glyph : 0];
}

}  // namespace jupiter::console
