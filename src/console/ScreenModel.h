// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen as the program sees it: 640 x 350 pixels in the 16 EGA colours
// and, over them, an 80 x 25 grid of 8 x 14 text cells with a cursor and the
// current colours. This model is the truth of what is shown; the window, the
// terminal and the piped transcript are views of it.
#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/Drawing.h"

namespace jupiter::console {

inline constexpr int screenWidth = 640;
inline constexpr int screenHeight = 350;
inline constexpr int textColumns = 80;
inline constexpr int textRows = 25;
inline constexpr int cellWidth = 8;
inline constexpr int cellHeight = 14;

inline constexpr std::uint8_t defaultForeground = 7;  // light grey
inline constexpr std::uint8_t defaultBackground = 0;  // black

// The range of pixel coordinates a line may be given; beyond it drawing fails.
inline constexpr double smallestCoordinate = -32768;
inline constexpr double largestCoordinate = 32767;

struct TextCell {
    char32_t character = U' ';
    std::uint8_t foreground = defaultForeground;
    std::uint8_t background = defaultBackground;
};

// The text grid's cells, row by row, and a choice among them.
using TextCells = std::array<TextCell, textColumns * textRows>;
using CellChoice = std::bitset<textColumns * textRows>;

// The screen's pixels, painted only when they are read. What was painted
// since the last read is kept as a log of paint operations and replayed, in
// its order, by the next read, which gives exactly the pixels that painting
// each operation at once would have given. A view that reads only the text
// (the piped transcript) thus costs no painting at all. A clear empties the
// log, and a log that grows long without one is replayed at once.
class PixelLayer {
public:
    using Pixels = std::array<std::uint8_t, screenWidth * screenHeight>;

    PixelLayer() = default;
    // A copy starts from the painted pixels, so that copies do not each replay the log.
    PixelLayer(const PixelLayer& other) : pixels_(other.pixels()) {}
    PixelLayer& operator=(const PixelLayer& other);
    PixelLayer(PixelLayer&&) = default;
    PixelLayer& operator=(PixelLayer&&) = default;
    ~PixelLayer() = default;

    // The whole screen in one colour; nothing logged before it matters any more.
    void fill(std::uint8_t colour);
    // The chosen text cells, each its glyph in its foreground on its background.
    void paintCells(const TextCells& cells, const CellChoice& chosen);
    // A line between two pixels, both drawn, clipped to the screen.
    void drawLine(int xa, int ya, int xb, int yb, std::uint8_t colour);
    // Everything one text row up; the bottom row in the background.
    void scrollTextRow(std::uint8_t background);
    // A drawing whose lines are worked out when the pixels are painted,
    // starting in `colour`. Every coordinate it draws must lie in the range
    // a line may be given (the caller has made sure of it).
    void drawLater(SharedDrawing drawing, std::uint8_t colour);

    const Pixels& pixels() const {
        if (!log_.empty()) replay();
        return pixels_;
    }

private:
    // One paint operation: the whole screen in one colour, text cells (a
    // copy of the grid in cellCopies_, with the cells to paint), a line
    // between two pixels, a scroll by one text row, or a drawing. A plain
    // record, so that logging one costs a store.
    struct Operation {
        enum class Kind : std::uint8_t { fill, cells, line, scroll, drawing };
        Kind kind;
        std::uint8_t colour;      // fill, line, drawing
        std::uint8_t background;  // scroll
        std::int16_t xa, ya, xb, yb;  // a line's ends; the place of the cells' copy in
                                      // cellCopies_, or of a drawing in drawings_, in xa
    };
    struct CellCopy {
        TextCells cells;
        CellChoice chosen;
    };

    void record(const Operation& operation);
    void replay() const;

    mutable Pixels pixels_{};
    mutable std::vector<Operation> log_;
    mutable std::vector<SharedDrawing> drawings_;  // those the log names
    mutable std::vector<CellCopy> cellCopies_;     // the same for text cells
};

class ScreenModel {
public:
    ScreenModel();

    // Clears everything and restores the default colours.
    void reset();
    // Clears pixels and text to the current background; cursor to row 1, column 1.
    void clear();

    void locate(int row, int column);
    void setForeground(int colour);
    void setBackground(int colour);
    void tabTo(int column);

    // Writes text at the cursor, wrapping past column 80 and scrolling past row 25.
    // `counts` is false for the echo of a typed line, which a transcript already shows.
    void write(std::string_view utf8Text, bool counts = true);
    void write(std::u32string_view text, bool counts = true);
    // Moves to column 1 of the next row, scrolling when on the last row.
    void endLine(bool counts = true);
    // This screen with a line being typed written at the cursor, as the user
    // sees it before Enter (the echo does not count as written text).
    ScreenModel withTypedText(std::string_view typed) const;

    // Draws a line in the current colour; both ends are rounded to the nearest
    // pixel and drawn, and the line is clipped to the screen. Throws
    // ConsoleFailure for a coordinate outside -32768 to 32767.
    void drawLine(double x1, double y1, double x2, double y2);
    // A drawing drawn as if its lines were drawn now, in the current colour
    // first, but worked out only when the pixels are read. Its coordinates
    // must lie in the range drawLine accepts: nothing is checked later.
    void drawLater(SharedDrawing drawing);

    int cursorRow() const { return cursorRow_; }
    // 81 after a character was written in column 80: the next one wraps.
    int cursorColumn() const { return cursorColumn_; }
    int foreground() const { return foreground_; }
    int background() const { return background_; }
    // The pixels are painted when first asked for after a change (see PixelLayer).
    std::uint8_t pixel(int x, int y) const { return pixels()[static_cast<std::size_t>(y * screenWidth + x)]; }
    const TextCell& cell(int row, int column) const { return cells_[(row - 1) * textColumns + (column - 1)]; }
    const std::array<std::uint8_t, screenWidth * screenHeight>& pixels() const {
        paintWrittenCells();
        return pixels_.pixels();
    }

    // The row's text as a plain display writes it, without trailing blanks
    // unless `columns` asks for a fixed number of cells.
    std::string rowText(int row, int columns = -1) const;

    // The transcript's view: which rows were written since the last take, and
    // the written rows that scrolled off the top meanwhile.
    struct WrittenText {
        std::vector<std::string> departedRows;
        std::vector<int> rows;
    };
    WrittenText takeWrittenText();

private:
    void putCharacter(char32_t c, bool counts);
    void nextRow();
    void scrollUp();
    // Hands the cells written since the last hand-over to the pixel layer,
    // before anything else is painted and before the pixels are read. Until
    // then a cell written twice costs no painting, and text costs a store.
    void paintWrittenCells() const;

    mutable PixelLayer pixels_;
    TextCells cells_{};
    mutable CellChoice writtenCells_;  // written since the last hand-over
    mutable bool anyWrittenCells_ = false;
    std::array<bool, textRows> written_{};
    // Rows whose cells may differ from blankCell_, the blank of the last clear.
    std::array<bool, textRows> rowsTouched_{};
    TextCell blankCell_{};
    std::vector<std::string> departedRows_;
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    std::uint8_t foreground_ = defaultForeground;
    std::uint8_t background_ = defaultBackground;
};

}  // namespace jupiter::console
