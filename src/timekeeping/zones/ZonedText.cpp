// SPDX-License-Identifier: GPL-3.0-or-later
#include "timekeeping/zones/ZonedText.h"

#include <cstdlib>

#include "timekeeping/TimeUnits.h"
#include "timekeeping/UtcInstant.h"
#include "timekeeping/zones/ZoneError.h"

namespace jupiter::timekeeping::zones {
namespace {

}  // namespace

// Writes instants on a zone's clock and reads local times back into instants. Writing asks the
// zone for its offset, shifts the count by it, formats the result as a plain wall clock and
// appends the same offset, so the two parts agree. Reading leaves the choice of offset to the zone
// and then checks the range in UTC.
void appendOffset(std::string& out, int offsetSeconds) {
    out += offsetSeconds < 0 ? '-' : '+';
    const int magnitude = std::abs(offsetSeconds);
    appendDigits(out, magnitude / secondsPerHour, 2);
    out += ':';
    appendDigits(out, magnitude % secondsPerHour / secondsPerMinute, 2);
    if (const std::int64_t seconds = magnitude % secondsPerMinute; seconds != 0) {
        out += ':';
        appendDigits(out, seconds, 2);
    }
}

void appendInstantAtOffset(std::string& out, std::int64_t utcMilliseconds, int offsetSeconds) {
    // Instant 0 at offset 3600 becomes the wall-clock count 3600000, written
    // 1970-01-01T01:00:00+01:00.
    appendLocalDateTime(out, localDateTimeFromWallClock(utcMilliseconds + offsetSeconds * millisecondsPerSecond));
    appendOffset(out, offsetSeconds);
}

void appendZonedInstant(std::string& out, std::int64_t utcMilliseconds, const Zone& zone) {
    appendInstantAtOffset(out, utcMilliseconds, zone.offsetSecondsAt(utcMilliseconds));
}

std::string formatZonedInstant(std::int64_t utcMilliseconds, const Zone& zone) {
    std::string text;
    appendZonedInstant(text, utcMilliseconds, zone);
    return text;
}

std::int64_t readLocalTimeIn(std::string_view text, const Zone& zone) {
    return readLocalTimeIn(parseLocalDateTime(text), zone);
}

std::int64_t readLocalTimeIn(const LocalDateTime& local, const Zone& zone) {
    const std::int64_t instant = zone.instantOf(local);
    // A local year within range does not guarantee a UTC year within range: 0000-01-01T00:30 on a
    // clock one hour east falls in the year before 0000.
    if (!inWrittenYears(UtcInstant{instant}))
        throw ZoneError("the time in UTC must fall in the years 0000 to 9999");
    return instant;
}

}  // namespace jupiter::timekeeping::zones
