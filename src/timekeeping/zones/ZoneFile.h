// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the zone files of the system's tz database say beyond the periods the
// date library reads from them.
//
// A zone file lists the zone's changes of offset up to some year (2037 in
// Debian's "fat" files, the present rules' first year in "slim" ones) and ends
// with a POSIX TZ string, the rule for every year after (RFC 8536, "The Time
// Zone Information Format (TZif)", section 3.3), such as
// "CET-1CEST,M3.5.0,M10.5.0/3". The date library 3.0.1 does not read that
// rule: past the listed changes it keeps the last offset, standard time all
// year. The zone therefore reads the rule itself.
#include <optional>
#include <string>
#include <string_view>

namespace jupiter::timekeeping::zones {

// The folder of the compiled zones, where the date library reads them too.
inline constexpr std::string_view zoneFileFolder = "/usr/share/zoneinfo/";

// The rule after the listed changes of the named zone's file, or none when
// the file cannot be read or has no rule (a file of version 1).
std::optional<std::string> ruleAfterListedChanges(std::string_view zoneName);

}  // namespace jupiter::timekeeping::zones
