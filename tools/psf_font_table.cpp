// SPDX-License-Identifier: GPL-3.0-or-later
// Converts a PC Screen Font (PSF1 or PSF2, gzip-compressed or not) with a
// Unicode table into a C++ source file: one bitmap per glyph and a sorted
// table from code point to glyph. Used at build time for the Terminus 8x14
// console font, so the program carries its glyphs without reading any file.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> readGzip(const char* path) {
    gzFile file = gzopen(path, "rb");
    if (!file) return {};
    std::vector<unsigned char> data;
    unsigned char buffer[65536];
    int count;
    while ((count = gzread(file, buffer, sizeof buffer)) > 0) data.insert(data.end(), buffer, buffer + count);
    gzclose(file);
    return data;
}

std::uint32_t le32(const std::vector<unsigned char>& d, std::size_t at) {
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | std::uint32_t(d[at + 3]) << 24;
}

struct Font {
    unsigned glyphCount = 0, height = 0, width = 8, bytesPerGlyph = 0;
    std::size_t glyphsAt = 0;
    std::map<std::uint32_t, unsigned> codePoints;
};

bool parsePsf1(const std::vector<unsigned char>& d, Font& font) {
    if (d.size() < 4 || d[0] != 0x36 || d[1] != 0x04) return false;
    font.glyphCount = (d[2] & 0x01) ? 512 : 256;
    font.height = font.bytesPerGlyph = d[3];
    font.glyphsAt = 4;
    std::size_t at = font.glyphsAt + std::size_t(font.glyphCount) * font.bytesPerGlyph;
    if (!(d[2] & 0x02)) return true;
    unsigned glyph = 0;
    bool inSequence = false;
    for (; at + 1 < d.size() && glyph < font.glyphCount; at += 2) {
        unsigned value = d[at] | d[at + 1] << 8;
        if (value == 0xFFFF) { ++glyph; inSequence = false; }
        else if (value == 0xFFFE) inSequence = true;
        else if (!inSequence) font.codePoints.emplace(value, glyph);
    }
    return true;
}

bool parsePsf2(const std::vector<unsigned char>& d, Font& font) {
    if (d.size() < 32 || le32(d, 0) != 0x864ab572u) return false;
    font.glyphsAt = le32(d, 8);
    font.glyphCount = le32(d, 16);
    font.bytesPerGlyph = le32(d, 20);
    font.height = le32(d, 24);
    font.width = le32(d, 28);
    if (!(le32(d, 12) & 0x01)) return true;
    std::size_t at = font.glyphsAt + std::size_t(font.glyphCount) * font.bytesPerGlyph;
    unsigned glyph = 0;
    bool inSequence = false;
    while (at < d.size() && glyph < font.glyphCount) {
        unsigned char lead = d[at];
        if (lead == 0xFF) { ++glyph; inSequence = false; ++at; continue; }
        if (lead == 0xFE) { inSequence = true; ++at; continue; }
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int i = 1; i < length && at + i < d.size(); ++i) cp = cp << 6 | (d[at + i] & 0x3F);
        if (!inSequence) font.codePoints.emplace(cp, glyph);
        at += length;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: psf_font_table FONT.psf[.gz] OUTPUT.cpp\n";
        return 2;
    }
    auto data = readGzip(argv[1]);
    Font font;
    if (data.empty() || !(parsePsf1(data, font) || parsePsf2(data, font))) {
        std::cerr << "psf_font_table: cannot read a PSF font from " << argv[1] << "\n";
        return 1;
    }
    if (font.width != 8 || font.height != 14 || font.codePoints.empty() ||
        font.glyphsAt + std::size_t(font.glyphCount) * font.bytesPerGlyph > data.size()) {
        std::cerr << "psf_font_table: " << argv[1] << " is not an 8x14 font with a Unicode table\n";
        return 1;
    }
    std::ofstream out(argv[2]);
    out << "// Generated from " << argv[1] << " by psf_font_table; do not edit.\n"
        << "// Terminus Font, copyright (c) 2010 Dimitar Toshkov Zhekov, SIL Open Font License 1.1.\n"
        << "#include \"console/FontTable.h\"\n\n"
        << "namespace jupiter::console {\n\n"
        << "const std::array<GlyphBitmap, " << font.glyphCount << "> fontGlyphs = {{\n";
    for (unsigned g = 0; g < font.glyphCount; ++g) {
        out << "    {{";
        for (unsigned row = 0; row < font.height; ++row) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02x", data[font.glyphsAt + g * font.bytesPerGlyph + row]);
            out << hex << (row + 1 < font.height ? "," : "");
        }
        out << "}},\n";
    }
    out << "}};\n\nconst std::array<GlyphMapping, " << font.codePoints.size() << "> fontCodePoints = {{\n";
    for (auto [cp, glyph] : font.codePoints) out << "    {" << cp << "u, " << glyph << "},\n";
    out << "}};\n\nconst std::span<const GlyphMapping> fontCodePointTable{fontCodePoints};\n"
        << "const std::span<const GlyphBitmap> fontGlyphTable{fontGlyphs};\n\n"
        << "}  // namespace jupiter::console\n";
    return out ? 0 : 1;
}
