// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/TerminalRendering.h"

#include <algorithm>
#include <array>

#include "console/Font.h"
#include "console/Palette.h"
#include "console/Utf8.h"

namespace jupiter::console {
namespace {

// Builds strings of escape sequences and UTF-8 text from the screen model, keeping no state
// between calls. renderForTerminal walks the grid cell by cell and asks brailleForCell about each
// cell that holds a space, so drawn lines appear as dots while text wins over lines. A colour
// sequence is added only where the colours differ from those of the cell before.
constexpr char32_t brailleBlank = U'\u2800';
// Pixel rows of the cell that make the four dot rows, and the dot bits of
// the left and right columns (dots 1-2-3-7 and 4-5-6-8).
constexpr std::array<int, 5> dotRowEdges{0, 3, 7, 10, cellHeight};
constexpr std::array<unsigned, 4> leftDots{0x01, 0x02, 0x04, 0x40};
constexpr std::array<unsigned, 4> rightDots{0x08, 0x10, 0x20, 0x80};
constexpr int dotColumnWidth = cellWidth / 2;

// Colours 8 to 15 take the bright base and share the table entry of their darker partner:
// foreground 12 gives 90 + ansiColourOfEga[4], background 1 gives 40 + ansiColourOfEga[1].
std::string colourSequence(int foreground, int background) {
    auto code = [](int colour, int normalBase, int brightBase) {
        int base = colour >= 8 ? brightBase : normalBase;
        return std::to_string(base + ansiColourOfEga[static_cast<std::size_t>(colour % 8)]);
    };
    return "\x1b[" + code(foreground, 30, 90) + ";" + code(background, 40, 100) + "m";
}

}  // namespace

BrailleCell brailleForCell(const ScreenModel& screen, int row, int column) {
    const int background = screen.cell(row, column).background;
    std::array<int, 16> colourCounts{};
    unsigned dots = 0;
    // Rows and columns count from 1, pixels from 0, so row 2 starts at pixel row cellHeight.
    const int top = (row - 1) * cellHeight, left = (column - 1) * cellWidth;
    for (int band = 0; band < 4; ++band)
        for (int y = top + dotRowEdges[band]; y < top + dotRowEdges[band + 1]; ++y)
            for (int dx = 0; dx < cellWidth; ++dx) {
                int colour = screen.pixel(left + dx, y);
                if (colour == background) continue;
                ++colourCounts[static_cast<std::size_t>(colour)];
                // A single drawn pixel is enough to set its dot, so thin lines are not lost.
                dots |= dx < dotColumnWidth ? leftDots[band] : rightDots[band];
            }
    // On a tie the lowest colour number wins. With nothing drawn this gives 0, which
    // renderForTerminal ignores.
    int colour = static_cast<int>(std::max_element(colourCounts.begin(), colourCounts.end()) - colourCounts.begin());
    return {brailleBlank + dots, colour};
}

std::string renderForTerminal(const ScreenModel& screen) {
    std::string out = "\x1b[?25l\x1b[H";
    // -1 is no colour number, so the first cell sends its colours.
    int currentForeground = -1, currentBackground = -1;
    for (int row = 1; row <= textRows; ++row) {
        out += "\x1b[" + std::to_string(row) + ";1H";
        for (int column = 1; column <= textColumns; ++column) {
            const TextCell& cell = screen.cell(row, column);
            int foreground = cell.foreground;
            char32_t character = cell.character;
            if (character == U' ') {
                BrailleCell braille = brailleForCell(screen, row, column);
                if (braille.character != brailleBlank) {
                    character = braille.character;
                    foreground = braille.colour;
                }
            }
            if (foreground != currentForeground || cell.background != currentBackground) {
                out += colourSequence(foreground, cell.background);
                currentForeground = foreground;
                currentBackground = cell.background;
            }
            // What passes neither test becomes one '?', so the cell still fills its column.
            if (isShowable(character) || (character >= brailleBlank && character <= brailleBlank + 0xFF))
                appendUtf8(out, character);
            else
                out += '?';
        }
    }
    // The model's column may lie past the last one; the cursor then stays on the last.
    const int cursorColumn = std::min(screen.cursorColumn(), textColumns);
    out += colourSequence(screen.foreground(), screen.background());
    out += "\x1b[" + std::to_string(screen.cursorRow()) + ";" + std::to_string(cursorColumn) + "H\x1b[?25h";
    return out;
}

std::string terminalTooSmall(int columns, int rows) {
    std::string notice = "jupiter needs " + std::to_string(textColumns) + " x " + std::to_string(textRows) +
                         ", has " + std::to_string(columns) + " x " + std::to_string(rows);
    // Short of the last column, where a terminal would wrap or scroll.
    notice.resize(std::min(notice.size(), static_cast<std::size_t>(std::max(columns - 1, 0))));
    return "\x1b[0m\x1b[2J\x1b[H" + notice;
}

std::string terminalGoodbye() { return "\x1b[0m\x1b[" + std::to_string(textRows) + ";1H\r\n\x1b[?25h"; }

}  // namespace jupiter::console
