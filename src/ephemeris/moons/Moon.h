// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four Galilean moons, in order of distance from Jupiter, and their names
// as the command line and the column names spell them.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "ephemeris/Vector3.h"

namespace jupiter::ephemeris::moons {

enum class Moon { io, europa, ganymede, callisto };

inline constexpr std::array<Moon, 4> allMoons{Moon::io, Moon::europa, Moon::ganymede, Moon::callisto};

constexpr std::size_t index(Moon moon) { return static_cast<std::size_t>(moon); }

// One value for each moon, indexed by index(moon).
template <typename T>
using PerMoon = std::array<T, allMoons.size()>;

inline constexpr PerMoon<std::string_view> moonNames{"io", "europa", "ganymede", "callisto"};

constexpr std::string_view name(Moon moon) { return moonNames[index(moon)]; }

// The moon of a name as name() spells it; nothing for any other text.
constexpr std::optional<Moon> moonNamed(std::string_view text) {
    for (Moon moon : allMoons) {
        if (name(moon) == text) return moon;
    }
    return std::nullopt;
}

// The four moons' jovicentric states: AU and AU/day, J2000 mean equator and equinox.
using MoonStates = PerMoon<State>;

}  // namespace jupiter::ephemeris::moons
