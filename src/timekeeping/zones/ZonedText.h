// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Instants as text in a zone: written on the zone's clock with its offset
// (2026-12-26T02:42:07+01:00), and read from a local date and time that carries
// no offset.
#include <cstdint>
#include <string>
#include <string_view>

#include "timekeeping/zones/Zone.h"

namespace jupiter::timekeeping::zones {

// +HH:MM, or -HH:MM west of Greenwich; +HH:MM:SS for the odd historical
// offset in whole seconds (local mean time, such as Berlin's +00:53:28 before
// 1893), which ISO 8601 cannot write and which rounding would falsify.
void appendOffset(std::string& out, int offsetSecondsEastOfGreenwich);

// The instant on a clock `offsetSeconds` east of Greenwich, with that offset.
void appendInstantAtOffset(std::string& out, std::int64_t utcMilliseconds, int offsetSeconds);

// The local date and time in the zone with the zone's offset at that instant:
// YYYY-MM-DDTHH:MM:SS[.sss]+HH:MM, the milliseconds only when they are not
// zero. UTC is written +00:00 here; a "Z" is the caller's choice.
void appendZonedInstant(std::string& out, std::int64_t utcMilliseconds, const Zone& zone);
std::string formatZonedInstant(std::int64_t utcMilliseconds, const Zone& zone);

// The instant of a local date and time (parseLocalDateTime's forms) on the
// zone's clock. Throws ZoneError when the text is no such time, when the
// zone's clocks skip it or show it twice (Zone::instantOf), or when the
// instant falls outside the years 0000 to 9999 in UTC.
std::int64_t readLocalTimeIn(std::string_view text, const Zone& zone);
// The same for a local date and time already read.
std::int64_t readLocalTimeIn(const LocalDateTime& local, const Zone& zone);

}  // namespace jupiter::timekeeping::zones
