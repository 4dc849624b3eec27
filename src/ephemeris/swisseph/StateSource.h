// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the geometry of this library takes its positions from: the states of
// the Sun, the Earth and Jupiter at any instant, and the rotation of the
// celestial frame to the true equator and equinox of date. DirectSource asks
// the Swiss Ephemeris and ERFA at every call; SegmentedSource fits them over a
// day and answers consecutive instants from the fit.
#include "ephemeris/Matrix3.h"
#include "ephemeris/swisseph/Sources.h"

namespace jupiter::ephemeris::swisseph {

struct BodyState {
    State state;  // ICRF axes, geometric, AU and AU/day
    Source source = Source::de431;
    bool hasVelocity = true;  // false where only the position was asked for and formed
};

class StateSource {
public:
    virtual ~StateSource() = default;

    // The theory for the instant ttJd (TT Julian date): the JPL files where
    // they cover the instant and the light time before it, the analytical
    // theory elsewhere. All the states of one instant come from one theory,
    // so that they share an origin.
    virtual Theory theoryAt(double ttJd) const = 0;

    // The geometric state of `body` at ttJd: from the solar system's
    // barycentre with Theory::jplFiles, from the Sun's centre with
    // Theory::analytical (where the Sun's own state is zero). Jupiter is its
    // centre of body where the satellite files reach. Throws
    // std::out_of_range when `theory` cannot answer ttJd.
    virtual BodyState state(Body body, double ttJd, Theory theory) = 0;

    // The same where only the position is needed, as in each step of the
    // light time: exactly the position state() gives, and the velocity too
    // where it comes at no cost (hasVelocity).
    virtual BodyState position(Body body, double ttJd, Theory theory) { return state(body, ttJd, theory); }

    // The rotation from the ICRF to the true equator and equinox of date at
    // ttJd: frame bias, precession and nutation, as ERFA's eraPnm00b gives it
    // (IAU 2000B, within 1 mas of 2000A). A direction on the ICRF axes, such as a pole
    // given on the J2000 equator, times this matrix is the same direction of date.
    virtual Matrix3 celestialToTrueOfDate(double ttJd) = 0;

protected:
    StateSource() = default;
    StateSource(const StateSource&) = default;
    StateSource& operator=(const StateSource&) = default;
};

}  // namespace jupiter::ephemeris::swisseph
