// SPDX-License-Identifier: GPL-3.0-or-later
#include "timekeeping/zones/Zone.h"

#include <date/tz.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "timekeeping/zones/ZoneError.h"
#include "timekeeping/zones/ZonedText.h"

namespace jupiter::timekeeping::zones {
namespace {

using Milliseconds = std::chrono::duration<std::int64_t, std::milli>;

constexpr std::string_view utcName = "UTC";
constexpr std::string_view localName = "local";
// Where Debian's tzdata keeps the compiled zones; TZ may name a file there.
constexpr std::string_view zoneinfoFolder = "zoneinfo/";

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A name of the database that differs from `name` only in case, if any. (The
// system's database lists its links, such as Asia/Calcutta, among the zones.)
std::optional<std::string> nameDifferingInCase(std::string_view name) {
    const date::tzdb& database = date::get_tzdb();
    for (const date::time_zone& zone : database.zones)
        if (sameIgnoringCase(zone.name(), name)) return std::string(zone.name());
    if (sameIgnoringCase(utcName, name)) return std::string(utcName);
    return std::nullopt;
}

const date::time_zone* zoneInDatabase(std::string_view name) {
    try {
        return date::locate_zone(std::string(name));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

// TZ as POSIX and the C library read it: an optional leading colon, then a
// zone name or the path of a zone file.
std::string_view zoneNameInTz(std::string_view tz) {
    if (tz.starts_with(':')) tz.remove_prefix(1);
    if (tz.starts_with('/')) {
        if (const std::size_t folder = tz.rfind(zoneinfoFolder); folder != std::string_view::npos)
            tz.remove_prefix(folder + zoneinfoFolder.size());
    }
    return tz;
}

std::string formatLocal(const LocalDateTime& local) {
    std::string text;
    appendLocalDateTime(text, local);
    return text;
}

std::string formatInstantAtOffset(std::int64_t utcMilliseconds, int offsetSeconds) {
    std::string text;
    appendInstantAtOffset(text, utcMilliseconds, offsetSeconds);
    return text;
}

std::int64_t toMilliseconds(date::sys_seconds instant) {
    return std::chrono::duration_cast<Milliseconds>(instant.time_since_epoch()).count();
}

int toSeconds(std::chrono::seconds offset) { return static_cast<int>(offset.count()); }

}  // namespace

Zone Zone::utc() { return Zone(std::string(utcName), nullptr); }

int Zone::offsetSecondsAt(std::int64_t utcMilliseconds) const {
    if (rules_ == nullptr) return 0;
    const date::sys_time<Milliseconds> instant{Milliseconds{utcMilliseconds}};
    return toSeconds(rules_->get_info(instant).offset);
}

std::int64_t Zone::instantOf(const LocalDateTime& local) const {
    const std::int64_t clock = wallClockMilliseconds(local);
    if (rules_ == nullptr) return clock;
    const date::local_time<Milliseconds> reading{Milliseconds{clock}};
    const date::local_info info = rules_->get_info(reading);
    const auto instantAtOffset = [clock](const date::sys_info& period) {
        return clock - toSeconds(period.offset) * millisecondsPerSecond;
    };
    switch (info.result) {
        case date::local_info::unique:
            return instantAtOffset(info.first);
        case date::local_info::nonexistent: {
            // The clocks go forward where the first period ends: one instant,
            // read on the old offset and on the new one, bounds the gap.
            const std::int64_t change = toMilliseconds(info.first.end);
            throw ZoneError(formatLocal(local) + " does not exist in " + name_ + ": at " +
                            formatInstantAtOffset(change, toSeconds(info.first.offset)) +
                            " the clocks go forward to " +
                            formatInstantAtOffset(change, toSeconds(info.second.offset)));
        }
        case date::local_info::ambiguous:
        default:
            throw ZoneError(formatLocal(local) + " occurs twice in " + name_ + ", as " +
                            formatInstantAtOffset(instantAtOffset(info.first), toSeconds(info.first.offset)) +
                            " and as " +
                            formatInstantAtOffset(instantAtOffset(info.second), toSeconds(info.second.offset)) +
                            "; give the offset to say which");
    }
}

Zone findZone(std::string_view name, std::optional<std::string_view> tzVariable) {
    if (name == utcName) return Zone::utc();
    if (name == localName) {
        if (tzVariable && !tzVariable->empty()) {
            const std::string_view tzName = zoneNameInTz(*tzVariable);
            if (tzName == utcName) return Zone::utc();
            if (const date::time_zone* rules = zoneInDatabase(tzName)) return Zone(std::string(tzName), rules);
            throw ZoneError("the TZ environment variable, '" + std::string(*tzVariable) +
                            "', names no zone of the tz database; set it to an IANA name such as Europe/Berlin");
        }
        try {
            const date::time_zone* rules = date::current_zone();
            return Zone(std::string(rules->name()), rules);
        } catch (const std::runtime_error&) {
            throw ZoneError("the system's time zone cannot be found (/etc/localtime); name a zone such as Europe/Berlin");
        }
    }
    if (const date::time_zone* rules = zoneInDatabase(name)) return Zone(std::string(name), rules);
    std::string message = "unknown time zone '" + std::string(name) + "'";
    if (const std::optional<std::string> near = nameDifferingInCase(name)) message += " (did you mean " + *near + "?)";
    throw ZoneError(message + "; expected an IANA name such as Europe/Berlin, UTC, or local");
}

}  // namespace jupiter::timekeeping::zones
