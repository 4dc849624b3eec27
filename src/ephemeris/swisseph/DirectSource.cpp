// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/swisseph/DirectSource.h"

#include <stdexcept>
#include <string>

#include "LibraryCalls.h"
#include "ephemeris/frames/FrameRotations.h"

namespace jupiter::ephemeris::swisseph {
namespace {

// Gives the states of the Sun, the Earth and Jupiter from either the JPL files, as barycentric
// vectors, or the analytical theory, as heliocentric ones. The two have different origins, so
// states that are to be subtracted from one another must come from the same theory: theoryAt picks
// one for an instant, and the caller hands that choice to each call of state.
int bodyNumber(Body body) {
    switch (body) {
    case Body::sun: return calls::sunNumber;
    case Body::earth: return calls::earthNumber;
    case Body::jupiter: return calls::jupiterNumber;
    }
    throw std::invalid_argument("unknown body");
}

BodyState fromFiles(const Library& library, Body body, double ttJd) {
    // Jupiter's centre of body comes from the satellite files; where they do
    // not reach, the barycentre of Jupiter's system (some 200 km from it)
    // from the planets' file takes its place.
    const auto& satellites = library.satelliteFileSpan();
    const bool centreOfBody = body == Body::jupiter && satellites && satellites->contains(ttJd);
    const calls::Answer answer =
        calls::geometricState(bodyNumber(body), ttJd, calls::Frame::barycentricFromFiles, centreOfBody);
    // An answer counts only if it came from the files and for the very point asked for, so a
    // substitute from elsewhere ends in the exception and is never labelled de431.
    if (!answer.answered || !answer.fromFiles || answer.centreOfBody != centreOfBody) {
        throw std::out_of_range("the JPL files do not answer TT JD " + std::to_string(ttJd) + ": " + answer.message);
    }
    const bool barycentreForJupiter = body == Body::jupiter && !centreOfBody;
    return {answer.state, barycentreForJupiter ? Source::de431SystemBarycentre : Source::de431};
}

BodyState fromTheory(Body body, double ttJd) {
    // The Sun is the origin of the heliocentric frame, so no call is needed and no date is
    // refused.
    if (body == Body::sun) return {State{}, Source::moshier};
    const calls::Answer answer = calls::geometricState(bodyNumber(body), ttJd, calls::Frame::heliocentricAnalytical);
    if (!answer.answered) {
        throw std::out_of_range("the analytical theory does not answer TT JD " + std::to_string(ttJd) + ": " +
                                answer.message);
    }
    return {answer.state, Source::moshier};
}

}  // namespace

Theory DirectSource::theoryAt(double ttJd) const {
    const auto& planets = library_->planetFileSpan();
    // The light left Jupiter before the instant, so the earlier moment must be covered too: an
    // instant less than longestLightTimeDays after the start of the span gets the analytical
    // theory, although the files hold the instant itself.
    const bool covered = planets && planets->contains(ttJd) && planets->contains(ttJd - longestLightTimeDays);
    return covered ? Theory::jplFiles : Theory::analytical;
}

BodyState DirectSource::state(Body body, double ttJd, Theory theory) {
    library_->requireOwnThread();
    return theory == Theory::jplFiles ? fromFiles(*library_, body, ttJd) : fromTheory(body, ttJd);
}

Matrix3 DirectSource::celestialToTrueOfDate(double ttJd) { return frames::celestialToTrueEquatorOfDate(ttJd); }

}  // namespace jupiter::ephemeris::swisseph
