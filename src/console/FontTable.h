// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 8 x 14 glyphs of the screen's font, generated at build time from the
// Terminus console font (Lat15-Terminus14, SIL Open Font License 1.1).
#include <array>
#include <cstdint>
#include <span>

namespace jupiter::console {

// One glyph: 14 rows, the leftmost pixel in the most significant bit.
using GlyphBitmap = std::array<std::uint8_t, 14>;

struct GlyphMapping {
    char32_t codePoint;
    std::uint16_t glyph;
};

extern const std::span<const GlyphBitmap> fontGlyphTable;
// Sorted by code point.
extern const std::span<const GlyphMapping> fontCodePointTable;

}  // namespace jupiter::console
