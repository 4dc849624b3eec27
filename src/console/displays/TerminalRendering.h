// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen model as a terminal shows it: the 80 x 25 text grid in ANSI
// colours, and each blank cell that lines cross as a braille character.
#include <string>

#include "console/ScreenModel.h"

namespace jupiter::console {

// The braille character (U+2800 block) for the drawn pixels of a blank cell
// and the colour most of them have; U+2800 itself when nothing is drawn.
struct BrailleCell {
    char32_t character;
    int colour;
};
BrailleCell brailleForCell(const ScreenModel& screen, int row, int column);

// Escape sequences that draw the whole grid from the top left and put the
// terminal's cursor where the model's cursor stands.
std::string renderForTerminal(const ScreenModel& screen);

// Resets the colours and leaves the cursor on the row below the grid.
std::string terminalGoodbye();

// What a terminal of `columns` x `rows` shows while it is too small for the
// grid: one line, within its width, with the size needed and the size it has.
std::string terminalTooSmall(int columns, int rows);

}  // namespace jupiter::console
