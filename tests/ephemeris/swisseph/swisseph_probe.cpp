// SPDX-License-Identifier: GPL-3.0-or-later
// Prints this library's answers for the TT Julian dates on standard input, one
// JSON object a line, for the scripts that hold them against other ephemerides:
//   swisseph_probe jupiter   Jupiter from the Earth (direct source)
//   swisseph_probe moons     the Galilean moons' jovicentric states
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>

#include "ephemeris/swisseph/DirectSource.h"
#include "ephemeris/swisseph/GalileanMoons.h"
#include "ephemeris/swisseph/JupiterFromEarth.h"

namespace swisseph = jupiter::ephemeris::swisseph;

namespace {

// The leading comma means this can only follow a member already written into an open JSON object.
// Seventeen significant digits are enough for a reader to get back the same double.
void printVector(const char* name, const jupiter::ephemeris::Vector3& v) {
    std::printf(",\"%s\":[%.17g,%.17g,%.17g]", name, v.x, v.y, v.z);
}

void printJupiter(swisseph::StateSource& positions, double ttJd) {
    const swisseph::JupiterFromEarth j = swisseph::jupiterFromEarth(positions, ttJd);
    // This opens the object that the last printf closes, so the calls between must keep their
    // order. "%s" reads up to a terminating null, which the text from sourceName must therefore
    // have.
    std::printf("{\"tt\":%.17g,\"earthSource\":\"%s\",\"jupiterSource\":\"%s\",\"lightTimeDays\":%.17g,"
                "\"distanceAu\":%.17g",
                ttJd, swisseph::sourceName(j.earthSource).data(), swisseph::sourceName(j.jupiterSource).data(),
                j.lightTimeDays, j.distanceAu);
    printVector("astrometric", j.astrometricDirection);
    printVector("apparentOfDate", j.apparentDirectionOfDate);
    printVector("sunToJupiterAu", j.sunToJupiterAu);
    printVector("sunToEarthAu", j.sunToEarthAu);
    std::printf(",\"celestialToTrueOfDate\":[");
    for (std::size_t row = 0; row < 3; ++row) {
        const auto& r = j.celestialToTrueOfDate.rows[row];
        // Rows after the first bring their own comma, giving [[...],[...],[...]] with none
        // trailing.
        std::printf("%s[%.17g,%.17g,%.17g]", row == 0 ? "" : ",", r[0], r[1], r[2]);
    }
    std::printf("]}\n");
}

void printMoons(const swisseph::Library& library, double ttJd) {
    const swisseph::GalileanMoonsAnswer answer = swisseph::galileanMoons(library, ttJd);
    // A date without an answer still gets its own line, with the reason in place of the moons, so
    // output lines keep pace with the dates read.
    if (const auto* missing = std::get_if<swisseph::MoonsNotAvailable>(&answer)) {
        std::printf("{\"tt\":%.17g,\"notAvailable\":\"%s\"}\n", ttJd, missing->reason.c_str());
        return;
    }
    // std::get throws if the variant holds another alternative, so the branch above has to return
    // first.
    const auto& moons = std::get<swisseph::GalileanMoonStates>(answer);
    std::printf("{\"tt\":%.17g,\"source\":\"%s\",\"moons\":[", ttJd, swisseph::sourceName(moons.source).data());
    for (std::size_t moon = 0; moon < moons.jovicentric.size(); ++moon) {
        const auto& p = moons.jovicentric[moon].position;
        const auto& v = moons.jovicentric[moon].velocity;
        std::printf("%s{\"positionAu\":[%.17g,%.17g,%.17g],\"velocityAuPerDay\":[%.17g,%.17g,%.17g]}",
                    moon == 0 ? "" : ",", p.x, p.y, p.z, v.x, v.y, v.z);
    }
    std::printf("]}\n");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc == 2 ? argv[1] : "";
    // Tested before the library is built or input is read. The usage text goes to stderr, so
    // standard output carries nothing but JSON lines.
    if (mode != "jupiter" && mode != "moons") {
        std::fprintf(stderr, "usage: swisseph_probe jupiter|moons < TT-Julian-dates\n");
        return 2;
    }
    // Declared before the source built from it, and so destroyed after it.
    const swisseph::Library library;
    swisseph::DirectSource positions(library);
    double ttJd = 0;
    // Dates may be separated by any whitespace. Reading stops at the end of input or at the first
    // token that is not a number, and both return 0.
    while (std::cin >> ttJd) {
        if (mode == "jupiter") {
            printJupiter(positions, ttJd);
        } else {
            printMoons(library, ttJd);
        }
    }
    return 0;
}
