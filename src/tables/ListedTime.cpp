// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/ListedTime.h"

#include <algorithm>
#include <cmath>

#include "timekeeping/TimeUnits.h"
#include "timekeeping/zones/LocalDateTime.h"
#include "timekeeping/zones/ZonedText.h"

namespace jupiter::tables {
namespace {

using timekeeping::millisecondsPerMinute;
using timekeeping::millisecondsPerSecond;

// Converts between the instants of events and the whole seconds a listing shows, and writes those
// instants as text. The search bounds and listedMilliseconds share the same half second, so they
// must change together. The writers take the zone's offset at the instant written, so two rows of
// a listing may carry different offsets.
constexpr std::string_view zeroMilliseconds = ".000";
constexpr auto halfSecondMilliseconds = static_cast<double>(millisecondsPerSecond) / 2;

// Before the Z or the offset, where a time on a whole second has no decimals.
void appendZeroMillisecondsBefore(std::string& out, std::size_t end, timekeeping::UtcInstant instant) {
    // Other instants are left alone; the remainder test also holds before 1970, where it is zero
    // or negative.
    if (instant.millisecondsFromUnixEpoch % millisecondsPerSecond == 0) out.insert(end, zeroMilliseconds);
}

std::size_t lengthOf(timekeeping::UtcInstant instant, const TimeWriting& writing) {
    std::string text;
    appendListedTime(text, instant, writing);
    return text.size();
}

}  // namespace

std::int64_t listedMilliseconds(double eventMilliseconds) {
    // Floor, not truncation, keeps halves going up before 1970 too: 1500 gives 2000, 1499 gives
    // 1000 and -500 gives 0.
    const double seconds =
        std::floor((eventMilliseconds + halfSecondMilliseconds) / static_cast<double>(millisecondsPerSecond));
    return static_cast<std::int64_t>(seconds) * millisecondsPerSecond;
}

double searchStartMilliseconds(timekeeping::UtcInstant from) {
    return static_cast<double>(from.millisecondsFromUnixEpoch) - halfSecondMilliseconds;
}

double searchEndMilliseconds(timekeeping::UtcInstant to) {
    // An event exactly at this end rounds to the second after `to`, so the caller must still test
    // the listed second against the range.
    return static_cast<double>(to.millisecondsFromUnixEpoch) + halfSecondMilliseconds;
}

void appendListedTime(std::string& out, timekeeping::UtcInstant instant, const TimeWriting& writing) {
    if (!writing.zone) {
        timekeeping::appendInstant(out, instant);
        if (writing.milliseconds) appendZeroMillisecondsBefore(out, out.size() - 1, instant);  // before the Z
        return;
    }
    const std::int64_t ms = instant.millisecondsFromUnixEpoch;
    const int offsetSeconds = writing.zone->offsetSecondsAt(ms);
    timekeeping::zones::appendLocalDateTime(
        out, timekeeping::zones::localDateTimeFromWallClock(ms + offsetSeconds * millisecondsPerSecond));
    if (writing.milliseconds) appendZeroMillisecondsBefore(out, out.size(), instant);
    timekeeping::zones::appendOffset(out, offsetSeconds);
}

void appendClockMinutes(std::string& out, timekeeping::UtcInstant instant, const TimeWriting& writing) {
    const std::int64_t minute = instant.millisecondsFromUnixEpoch + millisecondsPerMinute / 2;
    // The doubled remainder rounds down for negative values as well: -40000 plus 30000 is -10000,
    // whose remainder becomes 50000, giving -60000, or 23:59 in UTC.
    const std::int64_t rounded = minute - (minute % millisecondsPerMinute + millisecondsPerMinute) % millisecondsPerMinute;
    // Taken at the rounded minute, so that the offset fits the time shown when a change of clocks
    // falls there.
    const int offsetSeconds = writing.zone ? writing.zone->offsetSecondsAt(rounded) : 0;
    const timekeeping::zones::LocalDateTime clock =
        timekeeping::zones::localDateTimeFromWallClock(rounded + offsetSeconds * millisecondsPerSecond);
    timekeeping::appendDigits(out, clock.hour, 2);
    out += ':';
    timekeeping::appendDigits(out, clock.minute, 2);
}

int listedTimeWidth(const TimeWriting& writing, timekeeping::UtcInstant first, timekeeping::UtcInstant last) {
    return static_cast<int>(std::max(lengthOf(first, writing), lengthOf(last, writing)));
}

}  // namespace jupiter::tables
