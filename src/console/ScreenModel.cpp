#include "console/ScreenModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "console/Failures.h"
#include "console/Font.h"
#include "console/Utf8.h"

namespace jupiter::console {

ScreenModel::ScreenModel() { reset(); }

void ScreenModel::reset() {
    foreground_ = defaultForeground;
    background_ = defaultBackground;
    clear();
}

void ScreenModel::clear() {
    pixels_.fill(background_);
    cells_.fill(TextCell{U' ', foreground_, background_});
    written_.fill(false);
    cursorRow_ = 1;
    cursorColumn_ = 1;
}

void ScreenModel::locate(int row, int column) {
    cursorRow_ = std::clamp(row, 1, textRows);
    cursorColumn_ = std::clamp(column, 1, textColumns);
}

void ScreenModel::setForeground(int colour) { foreground_ = static_cast<std::uint8_t>(colour & 0x0F); }
void ScreenModel::setBackground(int colour) { background_ = static_cast<std::uint8_t>(colour & 0x0F); }

void ScreenModel::tabTo(int column) {
    column = std::clamp(column, 1, textColumns);
    if (cursorColumn_ > column) nextRow();
    while (cursorColumn_ < column) putCharacter(U' ', true);
}

void ScreenModel::write(std::string_view utf8Text, bool counts) { write(decodeUtf8(utf8Text), counts); }

void ScreenModel::write(std::u32string_view text, bool counts) {
    for (char32_t c : text) putCharacter(c, counts);
}

void ScreenModel::endLine(bool counts) {
    if (counts) written_[cursorRow_ - 1] = true;
    nextRow();
}

void ScreenModel::putCharacter(char32_t c, bool counts) {
    if (cursorColumn_ > textColumns) nextRow();
    cells_[(cursorRow_ - 1) * textColumns + (cursorColumn_ - 1)] = TextCell{c, foreground_, background_};
    paintCell(cursorRow_, cursorColumn_);
    if (counts) written_[cursorRow_ - 1] = true;
    ++cursorColumn_;
}

void ScreenModel::paintCell(int row, int column) {
    const TextCell& textCell = cell(row, column);
    const GlyphBitmap& glyph = glyphFor(textCell.character);
    for (int line = 0; line < cellHeight; ++line) {
        std::uint8_t* out = &pixels_[((row - 1) * cellHeight + line) * screenWidth + (column - 1) * cellWidth];
        for (int bit = 0; bit < cellWidth; ++bit)
            out[bit] = (glyph[line] & (0x80 >> bit)) ? textCell.foreground : textCell.background;
    }
}

void ScreenModel::nextRow() {
    cursorColumn_ = 1;
    if (cursorRow_ < textRows)
        ++cursorRow_;
    else
        scrollUp();
}

void ScreenModel::scrollUp() {
    if (written_[0]) departedRows_.push_back(rowText(1));
    std::move(written_.begin() + 1, written_.end(), written_.begin());
    written_.back() = false;
    std::move(cells_.begin() + textColumns, cells_.end(), cells_.begin());
    std::fill(cells_.end() - textColumns, cells_.end(), TextCell{U' ', foreground_, background_});
    constexpr std::size_t rowPixels = std::size_t(screenWidth) * cellHeight;
    std::memmove(pixels_.data(), pixels_.data() + rowPixels, pixels_.size() - rowPixels);
    std::fill(pixels_.end() - rowPixels, pixels_.end(), background_);
}

void ScreenModel::drawLine(double x1, double y1, double x2, double y2) {
    auto toPixel = [](double v) {
        double rounded = std::floor(v + 0.5);
        if (!(rounded >= smallestCoordinate && rounded <= largestCoordinate))
            throw ConsoleFailure("Illegal function call");
        return static_cast<int>(rounded);
    };
    int xa = toPixel(x1), ya = toPixel(y1), xb = toPixel(x2), yb = toPixel(y2);
    // A line wholly beyond one edge of the screen leaves no pixel on it.
    if ((xa < 0 && xb < 0) || (ya < 0 && yb < 0) || (xa >= screenWidth && xb >= screenWidth) ||
        (ya >= screenHeight && yb >= screenHeight))
        return;
    // Bresenham's algorithm, plotting only the points on the screen.
    int dx = std::abs(xb - xa), dy = -std::abs(yb - ya);
    int sx = xa < xb ? 1 : -1, sy = ya < yb ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        plot(xa, ya);
        if (xa == xb && ya == yb) break;
        int twice = 2 * error;
        if (twice >= dy) { error += dy; xa += sx; }
        if (twice <= dx) { error += dx; ya += sy; }
    }
}

std::string ScreenModel::rowText(int row, int columns) const {
    int last = textColumns;
    if (columns >= 0) {
        last = std::min(columns, textColumns);
    } else {
        while (last > 0 && cell(row, last).character == U' ') --last;
    }
    std::string text;
    for (int column = 1; column <= last; ++column) {
        char32_t c = cell(row, column).character;
        appendUtf8(text, isShowable(c) ? c : U'?');
    }
    return text;
}

ScreenModel::WrittenText ScreenModel::takeWrittenText() {
    WrittenText taken;
    taken.departedRows.swap(departedRows_);
    for (int row = 1; row <= textRows; ++row)
        if (written_[row - 1]) taken.rows.push_back(row);
    written_.fill(false);
    return taken;
}

}  // namespace jupiter::console
