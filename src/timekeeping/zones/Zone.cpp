// SPDX-License-Identifier: GPL-3.0-or-later
#include "timekeeping/zones/Zone.h"

#include <date/tz.h>
// ptz.h (the date library's POSIX zones) names hh_mm_ss unqualified below
// using-directives for both date and std::chrono, which C++20 makes
// ambiguous; a declaration in its own namespace settles the name.
namespace Posix {
using date::hh_mm_ss;
}
#include <date/ptz.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "timekeeping/zones/ZoneError.h"
#include "timekeeping/zones/ZoneFile.h"
#include "timekeeping/zones/ZonedText.h"

namespace jupiter::timekeeping::zones {

namespace {

using Milliseconds = std::chrono::duration<std::int64_t, std::milli>;

constexpr std::string_view utcName = "UTC";
constexpr std::string_view localName = "local";
// An instant past every change the database lists, to find where its last
// period begins.
constexpr date::sys_days beyondTheListedChanges = date::year{9999} / 12 / 31;

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A name of the database that differs from `name` only in case, if any. (The
// system's database lists its links, such as Asia/Calcutta, among the zones.)
std::optional<std::string> nameDifferingInCase(std::string_view name) {
    for (const date::time_zone& zone : date::get_tzdb().zones)
        if (sameIgnoringCase(zone.name(), name)) return std::string(zone.name());
    if (sameIgnoringCase(utcName, name)) return std::string(utcName);
    return std::nullopt;
}

// TZ as POSIX and the C library read it: an optional leading colon, then a
// zone name or the path of a zone file.
std::string_view zoneNameInTz(std::string_view tz) {
    if (tz.starts_with(':')) tz.remove_prefix(1);
    if (tz.starts_with(zoneFileFolder)) tz.remove_prefix(zoneFileFolder.size());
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

struct Zone::Rules {
    // The zone's rules, or none when the database does not know the name.
    static std::shared_ptr<const Rules> find(std::string_view name);

    std::string name;
    const date::time_zone* listed = nullptr;  // the database's periods
    date::sys_seconds lastListedChange;       // where the database's last, endless period begins
    std::optional<Posix::time_zone> later;    // the zone file's rule from then on
    std::string unreadableRule;               // or that rule's text, when it could not be read

    const Posix::time_zone& laterRule() const {
        if (!later)
            throw ZoneError("the tz database gives " + name + " after " + date::format("%F", lastListedChange) +
                            " a rule this program cannot read ('" + unreadableRule + "')");
        return *later;
    }

    date::sys_info periodAt(date::sys_seconds instant) const {
        return instant < lastListedChange ? listed->get_info(instant) : laterRule().get_info(instant);
    }

    date::local_info readingsOf(date::local_seconds reading) const {
        const date::local_info info = listed->get_info(reading);
        const bool inLastPeriod = info.result == date::local_info::unique && info.first.begin >= lastListedChange;
        return inLastPeriod ? laterRule().get_info(reading) : info;
    }
};

std::shared_ptr<const Zone::Rules> Zone::Rules::find(std::string_view name) {
    const date::time_zone* listed = nullptr;
    try {
        listed = date::locate_zone(std::string(name));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
    auto rules = std::make_shared<Rules>();
    rules->name = std::string(name);
    rules->listed = listed;
    rules->lastListedChange = listed->get_info(date::sys_seconds{beyondTheListedChanges}).begin;
    if (const std::optional<std::string> rule = ruleAfterListedChanges(listed->name())) {
        try {
            rules->later.emplace(*rule);
        } catch (const std::runtime_error&) {
            rules->unreadableRule = *rule;
        }
    }
    // A file without a rule: the last listed offset holds, as the database says.
    if (!rules->later && rules->unreadableRule.empty()) rules->lastListedChange = date::sys_seconds::max();
    return rules;
}

Zone Zone::utc() { return Zone(std::string(utcName), nullptr); }

int Zone::offsetSecondsAt(std::int64_t utcMilliseconds) const {
    if (!rules_) return 0;
    const date::sys_time<Milliseconds> instant{Milliseconds{utcMilliseconds}};
    return toSeconds(rules_->periodAt(date::floor<std::chrono::seconds>(instant)).offset);
}

std::int64_t Zone::instantOf(const LocalDateTime& local) const {
    const std::int64_t clock = wallClockMilliseconds(local);
    if (!rules_) return clock;
    // The clocks change on whole seconds, so the second of the reading decides.
    const date::local_time<Milliseconds> reading{Milliseconds{clock}};
    const date::local_info info = rules_->readingsOf(date::floor<std::chrono::seconds>(reading));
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
            if (auto rules = Zone::Rules::find(tzName)) return Zone(std::string(tzName), std::move(rules));
            throw ZoneError("the TZ environment variable, '" + std::string(*tzVariable) +
                            "', names no zone of the tz database; set it to an IANA name such as Europe/Berlin");
        }
        std::string systemName;
        try {
            systemName = date::current_zone()->name();
        } catch (const std::runtime_error&) {
            throw ZoneError(
                "the system's time zone cannot be found (/etc/localtime); name a zone such as Europe/Berlin");
        }
        return Zone(systemName, Zone::Rules::find(systemName));
    }
    if (auto rules = Zone::Rules::find(name)) return Zone(std::string(name), std::move(rules));
    std::string message = "unknown time zone '" + std::string(name) + "'";
    if (const std::optional<std::string> near = nameDifferingInCase(name)) message += " (did you mean " + *near + "?)";
    throw ZoneError(message + "; expected an IANA name such as Europe/Berlin, UTC, or local");
}

}  // namespace jupiter::timekeeping::zones
