// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/PngImage.h"

#include <png.h>

#include <csetjmp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "console/Failures.h"
#include "console/Palette.h"

namespace jupiter::console {
namespace {

struct FileCloser {
    // The result of fclose is dropped here, so writeScreenPng flushes and checks the file before
    // this runs.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports errors by longjmp back to the setjmp below, so nothing in
// this function may need a destructor.
bool writePng(std::FILE* file, const ScreenModel& screen, png_byte* row, const png_color* palette) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp returns 0 at first; an error in a libpng call below jumps back here with another
    // value, and the structures are freed. `png` and `info` are not changed after this point, so
    // they still hold their values after the jump.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, pngWidth, pngHeight, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, static_cast<int>(egaPalette.size()));
    png_write_info(png, info);
    // Four bits per pixel: one byte holds an image pixel pair, that is one screen pixel.
    for (int y = 0; y < pngHeight; ++y) {
        // Rows repeat two or three times: image rows 0 to 2 show screen row 0, rows 3 to 5 show
        // row 1, and row 959 shows row 349.
        const int sourceRow = screenRowOfImageRow(y);
        for (int x = 0; x < screenWidth; ++x) {
            const png_byte colour = screen.pixel(x, sourceRow);
            // The colour goes into both halves of the byte, so 5 becomes 0x55. It must be below 16
            // to fit its half.
            row[x] = static_cast<png_byte>(colour << 4 | colour);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void writeScreenPng(const ScreenModel& screen, const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) throw ConsoleFailure(path + ": " + std::strerror(errno));
    std::vector<png_color> palette;
    for (const Rgb& colour : egaPalette) palette.push_back({colour.red, colour.green, colour.blue});
    // The buffers belong to this function because a longjmp inside writePng would skip their
    // destructors there. Two pixels share a byte, so a row takes 640 bytes.
    std::vector<png_byte> row(pngWidth / 2);
    if (!writePng(file.get(), screen, row.data(), palette.data())) throw ConsoleFailure(path + ": write error");
    // Bytes still in the stdio buffer may fail only when they are flushed, after libpng has
    // reported success.
    if (std::fflush(file.get()) != 0 || std::ferror(file.get())) throw ConsoleFailure(path + ": write error");
}

void writeRgbaPng(const RgbaImage& image, const std::string& path) {
    // Widening before the multiplication keeps large sizes from overflowing int. A negative size
    // gives a meaningless product, but the tests for it come first in the condition below. An
    // image of 2 by 3 needs 24 bytes.
    const auto byteCount = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != byteCount)
        throw ConsoleFailure(path + ": image size does not match its pixels");
    // libpng's simplified interface: no longjmp, the reason comes back as text.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The zeros ask for no conversion to 8 bits and for rows packed without gaps, which the size
    // check above has ensured.
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        const std::string reason = png.message;
        png_image_free(&png);
        throw ConsoleFailure(path + ": " + reason);
    }
}

}  // namespace jupiter::console
