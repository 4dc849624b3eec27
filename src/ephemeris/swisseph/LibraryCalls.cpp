// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryCalls.h"

#include <swephexp.h>

namespace jupiter::ephemeris::swisseph::calls {
namespace {

// Geometric positions (TRUEPOS: no light time, no aberration or deflection)
// and velocities, Cartesian, on the mean equator and equinox of J2000 taken as
// the ICRF (ICRS: the files' own frame, without the 0.02" frame bias the
// library would otherwise apply).
constexpr int geometricIcrf = SEFLG_TRUEPOS | SEFLG_J2000 | SEFLG_ICRS | SEFLG_EQUATORIAL | SEFLG_XYZ | SEFLG_SPEED;

int flagsFor(Frame frame) {
    return frame == Frame::barycentricFromFiles ? SEFLG_SWIEPH | SEFLG_BARYCTR : SEFLG_MOSEPH | SEFLG_HELCTR;
}

}  // namespace

Answer geometricState(int bodyNumber, double ttJd, Frame frame, bool centreOfBody) {
    const int requested = geometricIcrf | flagsFor(frame) | (centreOfBody ? SEFLG_CENTER_BODY : 0);
    double values[6] = {};
    char message[AS_MAXCH] = {};
    const int returned = swe_calc(ttJd, bodyNumber, requested, values, message);
    Answer answer;
    answer.message = message;
    if (returned < 0) return answer;
    answer.answered = true;
    answer.fromFiles = (returned & SEFLG_SWIEPH) != 0;
    answer.centreOfBody = (returned & SEFLG_CENTER_BODY) != 0;
    answer.state.position = {values[0], values[1], values[2]};
    answer.state.velocity = {values[3], values[4], values[5]};
    return answer;
}

}  // namespace jupiter::ephemeris::swisseph::calls
