// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/swisseph/GalileanMoons.h"

#include <cstdio>

#include "LibraryCalls.h"

namespace jupiter::ephemeris::swisseph {
namespace {

// Forms each moon's jovicentric state as the difference of two barycentric states, the moon's and
// that of Jupiter's centre of body, taken at one instant. The thread is checked first, then the
// files' span, and the helpers here word the refusal for a date outside it. One body without an
// answer from the files ends the call, so a caller gets four moons or a reason.
std::string julianDate(double ttJd) {
    char text[32];
    std::snprintf(text, sizeof text, "%.5f", ttJd);
    return text;
}

std::string outsideSpan(double ttJd, const TimeSpan& span) {
    return "TT JD " + julianDate(ttJd) + " is outside the satellite files (TT JD " + julianDate(span.firstTtJd) +
           " to " + julianDate(span.lastTtJd) + ")";
}

}  // namespace

GalileanMoonsAnswer galileanMoons(const Library& library, double ttJd) {
    library.requireOwnThread();
    const auto& span = library.satelliteFileSpan();
    if (!span) return MoonsNotAvailable{"the satellite files are not installed in " + library.dataPath()};
    if (!span->contains(ttJd)) return MoonsNotAvailable{outsideSpan(ttJd, *span)};

    // Each moon from the barycentre, less Jupiter's centre of body from it:
    // the library places both on the same position of Jupiter's system.
    const auto barycentric = [ttJd](int bodyNumber) {
        return calls::geometricState(bodyNumber, ttJd, calls::Frame::barycentricFromFiles);
    };
    const calls::Answer centre = barycentric(calls::jupiterCentreOfBodyNumber);
    // An answered call may still have fallen back on the theory; subtracting across two
    // ephemerides would put their disagreement into the moon's vector.
    if (!centre.answered || !centre.fromFiles) return MoonsNotAvailable{centre.message};
    GalileanMoonStates moons;
    for (std::size_t moon = 0; moon < moons.jovicentric.size(); ++moon) {
        const calls::Answer answer = barycentric(calls::firstGalileanMoonNumber + static_cast<int>(moon));
        if (!answer.answered || !answer.fromFiles) return MoonsNotAvailable{answer.message};
        moons.jovicentric[moon] = {answer.state.position - centre.state.position,
                                   answer.state.velocity - centre.state.velocity};
    }
    return moons;
}

}  // namespace jupiter::ephemeris::swisseph
