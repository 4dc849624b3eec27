// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/Report.h"

#include <array>
#include <utility>

namespace jupiter::presentation {
namespace {

// A label, then the three numbers separated by commas, the last ending the row.
void printTriple(console::Console& console, const char* label, double first, double second, double third) {
    console.printText(label, false);
    console.printNumber(first, false);
    console.printText(",", false);
    console.printNumber(second, false);
    console.printText(",", false);
    console.printNumber(third, true);
}

}  // namespace

// Writes the report row by row from the top left of the screen, and its layout depends on that
// order. Nothing here clears the screen first.
void printReport(console::Console& console, const ReportedTime& time, const ephemeris::physical::EphemerisResult& result) {
    console.locate(1, 1);
    console.tabTo(26);
    console.printText("PHYSICAL EPHEMERIS OF JUPITER", true);
    console.printText("", true);
    printTriple(console, "Date (Y,M,D):", time.year, time.month, time.day);
    printTriple(console, "Time (H,M,S UT):", time.hour, time.minute, time.second);

    // Each label is padded to 20 characters, so the number pictures start in the same column and
    // their decimal points line up: "Phase:" takes 14 spaces, "Magnitude:" takes 10. A new row
    // needs the same padding and a larger array size.
    const std::array<std::pair<const char*, double>, 7> rows{{
        {"System I  meridian: ###.##", result.centralMeridianI},
        {"System II meridian: ###.##", result.centralMeridianII},
        {"P.A. of axis:       ###.##", result.axisPositionAngle},
        {"Decl. of Earth:     ###.##", result.earthDeclination},
        {"Angular diameter:   ###.#", result.angularDiameter},
        {"Phase:              ###.###", result.phase},
        {"Magnitude:          ###.#", result.magnitude},
    }};
    for (const auto& [picture, value] : rows) console.printUsing(picture, value, true);

    // Fixed text, not taken from `result`: its 48 is the disk size that the bars of
    // printSystemLabels mark, so the two must change together.
    console.printText("  Angular diameter at", true);
    console.printText("    best opposition   ----------->", true);
    console.printText("     (48 arc sec)", true);
}

}  // namespace jupiter::presentation
