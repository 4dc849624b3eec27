// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a listing writes its times: in UTC with a Z, or on the clock of the
// zone that --zone names, with the zone's offset at that instant; with the
// milliseconds on every time when a table's instants fall between whole
// seconds, so that its column keeps one width.
#include <cstdint>
#include <optional>
#include <string>

#include "timekeeping/UtcInstant.h"
#include "timekeeping/zones/Zone.h"

namespace jupiter::tables {

struct TimeWriting {
    std::optional<timekeeping::zones::Zone> zone;  // none: UTC
    bool milliseconds = false;                     // on every time, .000 included
};

// An event found between whole milliseconds is listed to the whole second,
// rounded half up; its row is computed for that second.
std::int64_t listedMilliseconds(double eventMilliseconds);

// A search for events reaches half a second beyond each end of the range, and
// what it finds is listed when its second (listedMilliseconds) lies within
// the range: so the events listed are those of the range as listed.
double searchStartMilliseconds(timekeeping::UtcInstant from);
double searchEndMilliseconds(timekeeping::UtcInstant to);

// 2026-12-26T01:42:07Z, or 2026-12-26T02:42:07+01:00 in Europe/Berlin.
void appendListedTime(std::string& out, timekeeping::UtcInstant instant, const TimeWriting& writing);

// HH:MM on the listing's clock, rounded to the nearest minute, for the text
// table of the nights.
void appendClockMinutes(std::string& out, timekeeping::UtcInstant instant, const TimeWriting& writing);

// The widest of the times at the two ends of a listing, in characters:
// every time between is as wide as one of them.
int listedTimeWidth(const TimeWriting& writing, timekeeping::UtcInstant first, timekeeping::UtcInstant last);

}  // namespace jupiter::tables
