// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which characters the screen can show, and their glyphs.
#include "console/FontTable.h"

namespace jupiter::console {

// The character drawn for anything the font cannot show (control
// characters, undecodable bytes, code points without a glyph).
inline constexpr char32_t placeholderCharacter = U'\uFFFD';

// True when the character has a glyph of its own and is not a control character.
bool isShowable(char32_t character);

// The glyph drawn for a character: its own, or the placeholder's.
const GlyphBitmap& glyphFor(char32_t character);

}  // namespace jupiter::console
