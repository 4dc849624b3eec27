// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time zones from the system's copy of the IANA tz database, through
// H. Hinnant's date library (the library that became C++20's <chrono> zones),
// and the two conversions between an instant and the local clock of a zone.
//
// Instants count milliseconds from 1970-01-01T00:00Z with days of 86400 s, as
// the program's UTC instants do; offsets are seconds east of Greenwich (so
// +3600 for Central European Time), the sign of ISO 8601's "+01:00".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "timekeeping/zones/LocalDateTime.h"

namespace jupiter::timekeeping::zones {

// A zone, by value: copies share its rules, which do not change.
//
// Its rules are the tz database's listed changes and, after the last of them,
// the rule its zone file gives for every later year (ZoneFile.h). Three zones
// of the 2025 database (America/Nuuk, its old name America/Godthab, and
// America/Scoresbysund) write that rule in a form the POSIX reader of the date
// library cannot read (a change at a negative hour); for instants after their
// listed changes (2037) these zones throw ZoneError rather than guess.
class Zone {
public:
    static Zone utc();

    // "UTC", or the IANA name, such as "Europe/Berlin".
    const std::string& name() const { return name_; }

    // The zone's offset from UTC at an instant, seconds east of Greenwich.
    int offsetSecondsAt(std::int64_t utcMilliseconds) const;

    // The instant at which the zone's clocks show `local`. Throws ZoneError for
    // a time the clocks skip when they go forward (naming the moment of the
    // change as read on the old offset and on the new: the readings on either
    // side of the gap) and for one they show twice when they go back (naming
    // both instants with their offsets).
    std::int64_t instantOf(const LocalDateTime& local) const;

private:
    struct Rules;
    Zone(std::string name, std::shared_ptr<const Rules> rules) : name_(std::move(name)), rules_(std::move(rules)) {}
    friend Zone findZone(std::string_view name, std::optional<std::string_view> tzVariable);

    std::string name_;
    std::shared_ptr<const Rules> rules_;  // none for UTC, which needs no database
};

// "UTC"; an IANA name such as "Europe/Berlin" or "America/St_Johns"; or
// "local": the zone the TZ environment variable names (`tzVariable`, read by
// the caller; POSIX's leading colon and a path into the zoneinfo folder are
// understood), or, when it is absent or empty, the system's zone
// (/etc/localtime). Throws ZoneError for a name the database does not know,
// suggesting the name it has when only the case differs.
Zone findZone(std::string_view name, std::optional<std::string_view> tzVariable);

}  // namespace jupiter::timekeeping::zones
