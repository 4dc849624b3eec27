// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Jupiter's orientation as named values: the north pole and the prime
// meridians of System I, II and III, in the frame they are defined for, and
// where they come from.
#include <array>
#include <cstddef>
#include <string_view>

#include "ephemeris/Frame.h"

namespace jupiter::ephemeris::orientation {

enum class MeridianSystem { I, II, III };
inline constexpr std::array<MeridianSystem, 3> meridianSystems{MeridianSystem::I, MeridianSystem::II,
                                                               MeridianSystem::III};
constexpr std::size_t indexOf(MeridianSystem system) { return static_cast<std::size_t>(system); }
// "I", "II", "III".
std::string_view systemName(MeridianSystem system);

// One periodic term of the pole: amplitude sin(J) in right ascension and
// amplitude cos(J) in declination, J = J0 + rate T (Archinal et al. 2018).
struct PolePeriodicTerm {
    double rightAscensionAmplitudeDegrees = 0;
    double declinationAmplitudeDegrees = 0;
    double angleAtEpochDegrees = 0;        // J0
    double angleRateDegreesPerCentury = 0;
};

// The north pole: alpha0 = a + a' T, delta0 = d + d' T, T in Julian centuries
// from J2000.0, on the frame's equator, with any periodic terms added.
struct PoleModel {
    Frame frame = Frame::meanEquatorOfDate;
    double rightAscensionDegrees = 0;
    double rightAscensionRateDegreesPerCentury = 0;
    double declinationDegrees = 0;
    double declinationRateDegreesPerCentury = 0;
    std::array<PolePeriodicTerm, 5> periodicTerms{};  // all zero where a model has none
};

// A prime meridian W = W0 + W' d + c T degrees (d in days, T in Julian
// centuries from J2000.0), counted along Jupiter's equator from its node on
// the frame's equator. The century term c carries the motion of that node
// where the frame is of date.
struct PrimeMeridian {
    double epochAngleDegrees = 0;
    double dailyRateDegreesPerDay = 0;
    double centuryTermDegreesPerCentury = 0;
};

struct RotationModel {
    std::string_view source;  // the literature the values come from
    PoleModel pole;
    std::array<PrimeMeridian, 3> meridians;  // by MeridianSystem
    Frame frame() const { return pole.frame; }
    const PrimeMeridian& meridian(MeridianSystem system) const { return meridians[indexOf(system)]; }
};

}  // namespace jupiter::ephemeris::orientation
