// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/MoonArguments.h"

#include <string>

#include "tables/Quoting.h"
#include "tables/UsageError.h"

namespace jupiter::tables {
namespace {

// Each name of a comma-separated list given to `option`, read by `named`
// into an index below `count`; every name once.
template <std::size_t Count, class Named>
std::array<bool, Count> parseList(std::string_view list, std::string_view option, std::string_view known,
                                  Named&& named) {
    std::array<bool, Count> chosen{};
    // Has no end condition: the loop is left by the return after the last name or by a throw.
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        // For "io,europa" the first comma is at 2, giving "io"; the next search starts at 3, finds
        // none and takes the rest. An empty list or a trailing comma yields an empty name, which
        // is looked up like the others. start never passes the end of the list, so substr does not
        // throw.
        const std::string_view name = list.substr(start, comma == std::string_view::npos ? list.npos : comma - start);
        const auto found = named(name);
        if (!found)
            throw UsageError(std::string(option) + ": unknown name " + quoted(name) + "; expected " +
                             std::string(known));
        // Checked before the flag is set, since afterwards a first mention would look like a
        // repeat.
        if (chosen[*found]) throw UsageError(std::string(option) + ": " + quoted(name) + " is named twice");
        chosen[*found] = true;
        if (comma == std::string_view::npos) return chosen;
        start = comma + 1;
    }
}

}  // namespace

// The result has one flag per moon, at the position that index() gives it, whatever the order of
// the names in the list.
ephemeris::moons::PerMoon<bool> parseMoonList(std::string_view list) {
    return parseList<ephemeris::moons::allMoons.size()>(list, "--moon", "io, europa, ganymede or callisto",
                                                        [](std::string_view name) -> std::optional<std::size_t> {
                                                            if (const auto moon = ephemeris::moons::moonNamed(name))
                                                                return ephemeris::moons::index(*moon);
                                                            return std::nullopt;
                                                        });
}

std::array<bool, events::allMoonEventKinds.size()> parseKindList(std::string_view list) {
    return parseList<events::allMoonEventKinds.size()>(list, "--kind", "transit, shadow, eclipse or occultation",
                                                       [](std::string_view name) -> std::optional<std::size_t> {
                                                           // The enumerator's own value is the position in the
                                                           // result, so the kinds must be numbered from zero
                                                           // without reaching the size of allMoonEventKinds.
                                                           if (const auto kind = events::moonEventKindNamed(name))
                                                               return static_cast<std::size_t>(*kind);
                                                           return std::nullopt;
                                                       });
}

}  // namespace jupiter::tables
