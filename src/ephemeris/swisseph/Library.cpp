// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/swisseph/Library.h"

#include <swephexp.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "LibraryCalls.h"

namespace jupiter::ephemeris::swisseph {
namespace {

// Whether a Library lives on this thread: the library's state is per thread.
thread_local bool libraryOnThisThread = false;

// The instant at which the files are asked whether they answer: J2000.0 TT.
constexpr double probeTtJd = 2451545.0;

// The library's numbers of its open files (swe_get_current_file_data).
constexpr int planetFileNumber = 0;
constexpr int moonOrAsteroidFileNumber = 3;

std::string pathInUse(std::string given) {
    const char* fromEnvironment = std::getenv("SE_EPHE_PATH");
    return fromEnvironment != nullptr && *fromEnvironment != '\0' ? std::string(fromEnvironment) : given;
}

TimeSpan spanOfFile(int fileNumber) {
    TimeSpan span;
    int ephemerisNumber = 0;
    swe_get_current_file_data(fileNumber, &span.firstTtJd, &span.lastTtJd, &ephemerisNumber);
    return span;
}

TimeSpan overlap(const TimeSpan& a, const TimeSpan& b) {
    return {std::max(a.firstTtJd, b.firstTtJd), std::min(a.lastTtJd, b.lastTtJd)};
}

std::optional<TimeSpan> probePlanetFile() {
    const calls::Answer earth = calls::geometricState(calls::earthNumber, probeTtJd, calls::Frame::barycentricFromFiles);
    if (!earth.answered || !earth.fromFiles) return std::nullopt;
    return spanOfFile(planetFileNumber);
}

// Each moon and the centre of body has a file of its own; the span is where all answer.
std::optional<TimeSpan> probeSatelliteFiles(TimeSpan span) {
    constexpr int bodies[] = {calls::firstGalileanMoonNumber, calls::firstGalileanMoonNumber + 1,
                              calls::firstGalileanMoonNumber + 2, calls::firstGalileanMoonNumber + 3,
                              calls::jupiterCentreOfBodyNumber};
    for (const int body : bodies) {
        const calls::Answer answer = calls::geometricState(body, probeTtJd, calls::Frame::barycentricFromFiles);
        if (!answer.answered || !answer.fromFiles) return std::nullopt;
        span = overlap(span, spanOfFile(moonOrAsteroidFileNumber));
    }
    return span;
}

}  // namespace

Library::Library(std::string dataPath) : dataPath_(pathInUse(std::move(dataPath))), owner_(std::this_thread::get_id()) {
    if (libraryOnThisThread) {
        throw std::logic_error("a Swiss Ephemeris library is open on this thread already");
    }
    // The library keeps the path in a buffer of AS_MAXCH characters.
    if (dataPath_.size() >= AS_MAXCH) {
        throw std::invalid_argument("the Swiss Ephemeris data path is longer than " + std::to_string(AS_MAXCH - 1) +
                                    " characters: " + dataPath_);
    }
    swe_set_ephe_path(dataPath_.c_str());
    libraryOnThisThread = true;
    planetFileSpan_ = probePlanetFile();
    if (planetFileSpan_) satelliteFileSpan_ = probeSatelliteFiles(*planetFileSpan_);
}

Library::~Library() {
    swe_close();
    libraryOnThisThread = false;
}

void Library::requireOwnThread() const {
    if (std::this_thread::get_id() != owner_) {
        throw std::logic_error("a Swiss Ephemeris library used on another thread than the one that opened it");
    }
}

}  // namespace jupiter::ephemeris::swisseph
