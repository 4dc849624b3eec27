// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What jupiter-tables takes from its surroundings besides the arguments, read
// once by main() and passed in, so that the rest of the program reads nothing
// global.
#include <optional>
#include <string>

namespace jupiter::tables {

// The variables read.
inline constexpr const char* siteVariableName = "JUPITER_SITE";
inline constexpr const char* zoneVariableName = "TZ";
inline constexpr const char* threadsVariableName = "JUPITER_THREADS";

struct ProgramEnvironment {
    std::optional<std::string> siteVariable;  // JUPITER_SITE: the site when --site is not given
    std::optional<std::string> tzVariable;    // TZ: the zone that --zone local names
    bool outputIsTerminal = false;            // standard output is a terminal
    std::optional<std::string> threadsVariable;  // JUPITER_THREADS: the threads when --threads is not given
    unsigned hardwareThreads = 1;             // the threads the system runs at once, 0 when it does not know
};

}  // namespace jupiter::tables
