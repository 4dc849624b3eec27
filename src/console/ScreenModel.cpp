// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/ScreenModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "console/Failures.h"
#include "console/Font.h"
#include "console/Utf8.h"

namespace jupiter::console {
namespace {

using Pixels = PixelLayer::Pixels;

// Past this many operations the log is replayed at once, so that a screen
// that is never cleared and never read keeps a bounded log and costs, over
// time, what painting each operation at once would cost.
constexpr std::size_t logLimit = 8192;
// Each hand-over of text cells keeps a copy of the grid (16 KiB): past this
// many the log is replayed, so that text and lines taking turns without a
// clear keep a few hundred kilobytes at most.
constexpr std::size_t cellCopyLimit = 16;
constexpr std::size_t textRowPixels = std::size_t(screenWidth) * cellHeight;

void paintGlyph(Pixels& pixels, int row, int column, char32_t character, std::uint8_t foreground,
                std::uint8_t background) {
    const GlyphBitmap& glyph = glyphFor(character);
    for (int line = 0; line < cellHeight; ++line) {
        std::uint8_t* out = &pixels[static_cast<std::size_t>(((row - 1) * cellHeight + line) * screenWidth +
                                                             (column - 1) * cellWidth)];
        for (int bit = 0; bit < cellWidth; ++bit)
            out[bit] = (glyph[static_cast<std::size_t>(line)] & (0x80 >> bit)) ? foreground : background;
    }
}

// Bresenham's algorithm, plotting only the points on the screen.
void paintLine(Pixels& pixels, int xa, int ya, int xb, int yb, std::uint8_t colour) {
    int dx = std::abs(xb - xa), dy = -std::abs(yb - ya);
    int sx = xa < xb ? 1 : -1, sy = ya < yb ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        if (xa >= 0 && xa < screenWidth && ya >= 0 && ya < screenHeight)
            pixels[static_cast<std::size_t>(ya * screenWidth + xa)] = colour;
        if (xa == xb && ya == yb) break;
        int twice = 2 * error;
        if (twice >= dy) { error += dy; xa += sx; }
        if (twice <= dx) { error += dx; ya += sy; }
    }
}

// The nearest pixel, floor(v + 0.5), which lies in the allowed range
// exactly when v + 0.5 lies in [smallest, largest + 1); a NaN is outside too.
// Within that range the floor is the truncation, less one below zero when
// the truncation rounded up.
std::optional<int> nearestPixel(double v) {
    const double shifted = v + 0.5;
    if (!(shifted >= smallestCoordinate && shifted < largestCoordinate + 1)) return std::nullopt;
    const int truncated = static_cast<int>(shifted);
    return truncated - (truncated > shifted ? 1 : 0);
}

// A line wholly beyond one edge of the screen leaves no pixel on it.
bool missesTheScreen(int xa, int ya, int xb, int yb) {
    return (xa < 0 && xb < 0) || (ya < 0 && yb < 0) || (xa >= screenWidth && xb >= screenWidth) ||
           (ya >= screenHeight && yb >= screenHeight);
}

// The canvas a deferred drawing is drawn on: its lines go straight into
// the pixels, rounded and clipped as ScreenModel::drawLine does it.
class PaintingCanvas : public LineCanvas {
public:
    PaintingCanvas(Pixels& pixels, std::uint8_t colour) : pixels_(pixels), colour_(colour) {}
    void setColor(int foreground) override { colour_ = static_cast<std::uint8_t>(foreground & 0x0F); }
    void drawLine(double x1, double y1, double x2, double y2) override {
        const std::optional<int> xa = nearestPixel(x1), ya = nearestPixel(y1);
        const std::optional<int> xb = nearestPixel(x2), yb = nearestPixel(y2);
        if (!xa || !ya || !xb || !yb || missesTheScreen(*xa, *ya, *xb, *yb)) return;
        paintLine(pixels_, *xa, *ya, *xb, *yb, colour_);
    }

private:
    Pixels& pixels_;
    std::uint8_t colour_;
};

void scrollPixels(Pixels& pixels, std::uint8_t background) {
    std::memmove(pixels.data(), pixels.data() + textRowPixels, pixels.size() - textRowPixels);
    std::fill(pixels.end() - textRowPixels, pixels.end(), background);
}

}  // namespace

PixelLayer& PixelLayer::operator=(const PixelLayer& other) {
    if (this != &other) {
        pixels_ = other.pixels();
        log_.clear();
        drawings_.clear();
        cellCopies_.clear();
    }
    return *this;
}

void PixelLayer::fill(std::uint8_t colour) {
    log_.clear();
    drawings_.clear();
    cellCopies_.clear();
    log_.push_back({Operation::Kind::fill, colour, 0, 0, 0, 0, 0});
}

void PixelLayer::paintCells(const TextCells& cells, const CellChoice& chosen) {
    if (log_.size() >= logLimit || cellCopies_.size() >= cellCopyLimit) replay();
    log_.push_back({Operation::Kind::cells, 0, 0, static_cast<std::int16_t>(cellCopies_.size()), 0, 0, 0});
    cellCopies_.push_back({cells, chosen});
}

void PixelLayer::drawLine(int xa, int ya, int xb, int yb, std::uint8_t colour) {
    record({Operation::Kind::line, colour, 0, static_cast<std::int16_t>(xa), static_cast<std::int16_t>(ya),
            static_cast<std::int16_t>(xb), static_cast<std::int16_t>(yb)});
}

void PixelLayer::scrollTextRow(std::uint8_t background) {
    record({Operation::Kind::scroll, 0, background, 0, 0, 0, 0});
}

void PixelLayer::drawLater(SharedDrawing drawing, std::uint8_t colour) {
    if (log_.size() >= logLimit) replay();
    log_.push_back({Operation::Kind::drawing, colour, 0, static_cast<std::int16_t>(drawings_.size()), 0, 0, 0});
    drawings_.push_back(std::move(drawing));
}

void PixelLayer::record(const Operation& operation) {
    if (log_.size() >= logLimit) replay();
    log_.push_back(operation);
}

void PixelLayer::replay() const {
    for (const Operation& operation : log_) {
        switch (operation.kind) {
        case Operation::Kind::fill: pixels_.fill(operation.colour); break;
        case Operation::Kind::cells: {
            const CellCopy& copy = cellCopies_[static_cast<std::size_t>(operation.xa)];
            for (std::size_t index = 0; index < copy.cells.size(); ++index) {
                if (!copy.chosen[index]) continue;
                const TextCell& cell = copy.cells[index];
                paintGlyph(pixels_, static_cast<int>(index) / textColumns + 1, static_cast<int>(index) % textColumns + 1,
                           cell.character, cell.foreground, cell.background);
            }
            break;
        }
        case Operation::Kind::line:
            paintLine(pixels_, operation.xa, operation.ya, operation.xb, operation.yb, operation.colour);
            break;
        case Operation::Kind::scroll: scrollPixels(pixels_, operation.background); break;
        case Operation::Kind::drawing: {
            PaintingCanvas canvas(pixels_, operation.colour);
            drawings_[static_cast<std::size_t>(operation.xa)]->drawOn(canvas);
            break;
        }
        }
    }
    log_.clear();
    drawings_.clear();
    cellCopies_.clear();
}

ScreenModel::ScreenModel() { reset(); }

void ScreenModel::reset() {
    foreground_ = defaultForeground;
    background_ = defaultBackground;
    clear();
}

void ScreenModel::clear() {
    writtenCells_.reset();  // the fill covers them
    anyWrittenCells_ = false;
    pixels_.fill(background_);
    // Only the rows written since the last clear differ from its blank, so
    // a clear in the same colours blanks those rows alone.
    const TextCell blank{U' ', foreground_, background_};
    const bool sameBlank = blank.foreground == blankCell_.foreground && blank.background == blankCell_.background;
    std::array<TextCell, textColumns> blankRow;
    blankRow.fill(blank);
    for (std::size_t row = 0; row < rowsTouched_.size(); ++row) {
        if (sameBlank && !rowsTouched_[row]) continue;
        std::copy(blankRow.begin(), blankRow.end(), cells_.begin() + static_cast<std::ptrdiff_t>(row * textColumns));
    }
    rowsTouched_.fill(false);
    blankCell_ = blank;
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

void ScreenModel::write(std::string_view utf8Text, bool counts) {
    // Nearly all text is ASCII, whose bytes are its characters.
    if (std::all_of(utf8Text.begin(), utf8Text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        // A row's worth at a time, as putCharacter would put them one by one.
        std::size_t done = 0;
        while (done < utf8Text.size()) {
            if (cursorColumn_ > textColumns) nextRow();
            const auto row = static_cast<std::size_t>(cursorRow_ - 1);
            const auto first = row * textColumns + static_cast<std::size_t>(cursorColumn_ - 1);
            const std::size_t count =
                std::min(static_cast<std::size_t>(textColumns - cursorColumn_ + 1), utf8Text.size() - done);
            for (std::size_t k = 0; k < count; ++k) {
                cells_[first + k] = TextCell{static_cast<char32_t>(utf8Text[done + k]), foreground_, background_};
                writtenCells_[first + k] = true;
            }
            rowsTouched_[row] = true;
            anyWrittenCells_ = true;
            if (counts) written_[row] = true;
            cursorColumn_ += static_cast<int>(count);
            done += count;
        }
        return;
    }
    write(decodeUtf8(utf8Text), counts);
}

void ScreenModel::write(std::u32string_view text, bool counts) {
    for (char32_t c : text) putCharacter(c, counts);
}

ScreenModel ScreenModel::withTypedText(std::string_view typed) const {
    ScreenModel view = *this;
    view.write(typed, false);
    return view;
}

void ScreenModel::endLine(bool counts) {
    if (counts) written_[cursorRow_ - 1] = true;
    nextRow();
}

void ScreenModel::putCharacter(char32_t c, bool counts) {
    if (cursorColumn_ > textColumns) nextRow();
    cells_[(cursorRow_ - 1) * textColumns + (cursorColumn_ - 1)] = TextCell{c, foreground_, background_};
    rowsTouched_[static_cast<std::size_t>(cursorRow_ - 1)] = true;
    writtenCells_[static_cast<std::size_t>((cursorRow_ - 1) * textColumns + (cursorColumn_ - 1))] = true;
    anyWrittenCells_ = true;
    if (counts) written_[cursorRow_ - 1] = true;
    ++cursorColumn_;
}

void ScreenModel::nextRow() {
    cursorColumn_ = 1;
    if (cursorRow_ < textRows)
        ++cursorRow_;
    else
        scrollUp();
}

void ScreenModel::paintWrittenCells() const {
    if (!anyWrittenCells_) return;
    pixels_.paintCells(cells_, writtenCells_);
    writtenCells_.reset();
    anyWrittenCells_ = false;
}

void ScreenModel::scrollUp() {
    paintWrittenCells();  // where they stand before the rows move
    if (written_[0]) departedRows_.push_back(rowText(1));
    std::move(written_.begin() + 1, written_.end(), written_.begin());
    written_.back() = false;
    std::move(cells_.begin() + textColumns, cells_.end(), cells_.begin());
    std::fill(cells_.end() - textColumns, cells_.end(), TextCell{U' ', foreground_, background_});
    rowsTouched_.fill(true);  // rows moved, and the new one may be blank in other colours
    pixels_.scrollTextRow(background_);
}

void ScreenModel::drawLine(double x1, double y1, double x2, double y2) {
    auto toPixel = [](double v) {
        const std::optional<int> pixel = nearestPixel(v);
        if (!pixel) throw ConsoleFailure("Illegal function call");
        return *pixel;
    };
    int xa = toPixel(x1), ya = toPixel(y1), xb = toPixel(x2), yb = toPixel(y2);
    if (missesTheScreen(xa, ya, xb, yb)) return;
    paintWrittenCells();
    pixels_.drawLine(xa, ya, xb, yb, foreground_);
}

void ScreenModel::drawLater(SharedDrawing drawing) {
    paintWrittenCells();
    pixels_.drawLater(std::move(drawing), foreground_);
}

std::string ScreenModel::rowText(int row, int columns) const {
    int last = textColumns;
    if (columns >= 0) {
        last = std::min(columns, textColumns);
    } else {
        while (last > 0 && cell(row, last).character == U' ') --last;
    }
    // Which ASCII characters can be shown, found once for the transcript's many rows.
    static const std::array<bool, 0x80> asciiShowable = [] {
        std::array<bool, 0x80> showable{};
        for (char32_t c = 0; c < 0x80; ++c) showable[c] = isShowable(c);
        return showable;
    }();
    const TextCell* cells = &cell(row, 1);
    std::string text(static_cast<std::size_t>(last), ' ');
    for (std::size_t column = 0; column < text.size(); ++column) {
        const char32_t c = cells[column].character;
        if (c >= 0x80) {
            // Beyond ASCII, the rest of the row character by character.
            text.resize(column);
            for (std::size_t rest = column; rest < static_cast<std::size_t>(last); ++rest)
                appendUtf8(text, isShowable(cells[rest].character) ? cells[rest].character : U'?');
            break;
        }
        text[column] = asciiShowable[c] ? static_cast<char>(c) : '?';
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
