// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/Labels.h"

#include <array>

namespace jupiter::presentation {
namespace {

// Writes the fixed texts around the globe from tables of row, column and text, which one shared
// routine prints in table order.
struct PlacedText {
    int row, column;
    const char* text;
};

void printAll(console::Console& console, const auto& texts) {
    for (const PlacedText& placed : texts) {
        console.locate(placed.row, placed.column);
        console.printText(placed.text, true);
    }
}

}  // namespace

void printSystemLabels(console::Console& console) {
    // These columns are the bars that the disk's pixel scale in Disk.h is fitted to, so moving
    // them means checking that scale.
    constexpr int leftBar = 38, rightBar = 69;
    constexpr std::array<PlacedText, 10> texts{{
        {8, leftBar, "|"}, {8, rightBar, "| System II"},
        {9, leftBar, "|"}, {9, rightBar, "|"},
        {10, leftBar, "|"}, {10, rightBar, "| System I"},
        {11, leftBar, "|"}, {11, rightBar, "|"},
        {12, leftBar, "|"}, {12, rightBar, "| System II"},
    }};
    printAll(console, texts);
}

void printPoleLabels(console::Console& console) {
    // South stands on the upper row because the globe is drawn south up. The doubled backslash
    // prints as one, so both texts are 13 characters wide.
    constexpr std::array<PlacedText, 2> texts{{
        {3, 47, "SOUTH \\/ POLE"},
        {18, 47, "NORTH /\\ POLE"},
    }};
    printAll(console, texts);
}

}  // namespace jupiter::presentation
