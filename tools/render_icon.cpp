// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the desktop icon: Jupiter's globe as the result screen draws it,
// by the program's own drawing code, cropped to a square PNG.
//
//     render_icon SIZE OUTPUT.png
//
// Each size is drawn afresh with the globe filling the square, rather than one
// large picture scaled down: the wire frame is one pixel wide, and scaling it
// to 48 pixels would leave only a grey haze of the lines. Inside the limb the
// screen's black is kept; outside it the icon is transparent.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "console/Console.h"
#include "console/Failures.h"
#include "console/Palette.h"
#include "console/displays/PngImage.h"
#include "ephemeris/physical/EphemerisResult.h"
#include "presentation/Disk.h"
#include "settings/Settings.h"

namespace {

using namespace jupiter;

// A display that shows nothing: the icon is read straight from the screen model.
class NoDisplay : public console::Display {
public:
    std::optional<std::string> readLine(console::ScreenModel&) override { return std::nullopt; }
    void waitForKey(console::ScreenModel&) override {}
    void finish(console::ScreenModel&) override {}
};

// Jupiter's greatest declination of the Earth is about 3.3 degrees; a tilt
// near it lets the parallels bend as they do at the eyepiece.
constexpr double iconEarthDeclinationDegrees = 3.0;
// The default grid of the settings; below 128 pixels its lines would run
// together, so the small icons take every other one.
constexpr double largeIconGridDegrees = 15;
constexpr double smallIconGridDegrees = 30;
constexpr int smallestLargeIcon = 128;
// The icon's pixels are square, so the screen's flattening is not wanted.
constexpr double squarePixels = 1.0;
constexpr int smallestSize = 16;
// The globe must fit the 350 rows around its centre row 185.
constexpr int largestSize = 2 * (console::screenHeight - static_cast<int>(presentation::diskCentreY));

console::ScreenModel drawGlobe(double radiusPixels, double gridIntervalDegrees) {
    NoDisplay display;
    console::Console console(display, [] { return console::ClockReading{}; });
    console.setGraphicsScreen();
    settings::Settings settings;
    settings.latitudeGridInterval = gridIntervalDegrees;
    settings.longitudeGridInterval = gridIntervalDegrees;
    settings.flatteningFactor = squarePixels;
    ephemeris::physical::EphemerisResult result;
    result.earthJupiterDistance = presentation::radiusAtOneAu / radiusPixels;  // AU
    result.earthDeclination = iconEarthDeclinationDegrees;
    presentation::drawDisk(console, settings, result);
    return console.screen();
}

// The square of `size` pixels around the globe's centre.
console::RgbaImage cropGlobe(const console::ScreenModel& screen, int size, double radiusPixels) {
    const int left = static_cast<int>(presentation::diskCentreX) - size / 2;
    const int top = static_cast<int>(presentation::diskCentreY) - size / 2;
    console::RgbaImage image{size, size, {}};
    image.rgba.reserve(static_cast<std::size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::uint8_t colour = screen.pixel(left + x, top + y);
            const double fromCentre = std::hypot(left + x - presentation::diskCentreX, top + y - presentation::diskCentreY);
            const bool onGlobe = colour != console::defaultBackground || fromCentre <= radiusPixels;
            const console::Rgb rgb = console::egaPalette[colour];
            image.rgba.insert(image.rgba.end(), {rgb.red, rgb.green, rgb.blue, onGlobe ? std::uint8_t{255} : std::uint8_t{0}});
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: render_icon SIZE OUTPUT.png\n";
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < smallestSize || size > largestSize) {
        std::cerr << "render_icon: SIZE must be " << smallestSize << " to " << largestSize << " pixels\n";
        return 2;
    }
    // One pixel of margin keeps the rounded limb inside the square.
    const double radiusPixels = size / 2.0 - 1;
    const double gridIntervalDegrees = size < smallestLargeIcon ? smallIconGridDegrees : largeIconGridDegrees;
    try {
        console::writeRgbaPng(cropGlobe(drawGlobe(radiusPixels, gridIntervalDegrees), size, radiusPixels), argv[2]);
    } catch (const std::exception& failure) {
        std::cerr << "render_icon: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
