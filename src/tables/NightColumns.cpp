// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/NightColumns.h"

#include <array>
#include <cmath>
#include <optional>

#include "tables/Quoting.h"
#include "tables/UsageError.h"
#include "timekeeping/TimeUnits.h"

namespace jupiter::tables {
namespace {

using timekeeping::millisecondsPerSecond;
using EventTime = std::optional<double> observing::NightEvents::*;
using TimeWriter = void (*)(std::string&, timekeeping::UtcInstant, const TimeWriting&);

// An event is listed at its whole second, rounded half up.
timekeeping::UtcInstant listedSecond(double milliseconds) {
    // The floor rounds the same way on both sides of the epoch, where a cast alone would cut
    // towards zero: 1499 ms gives second 1, 1500 ms gives 2, and -1500 ms gives -1.
    const double second = std::floor(milliseconds / static_cast<double>(millisecondsPerSecond) + 0.5);
    return {static_cast<std::int64_t>(second) * millisecondsPerSecond};
}

// A time that is missing appends nothing, which is how an event that does not happen leaves its
// cell empty. row.times is read without a check, so the row must carry it before it is written.
template <TimeWriter write>
void appendTime(std::string& out, const std::optional<double>& milliseconds, const NightRow& row) {
    if (milliseconds) write(out, listedSecond(*milliseconds), *row.times);
}

void appendEvening(std::string& out, const NightRow& row) { timekeeping::appendDate(out, row.evening); }

// The writer and the event are template arguments, so the lambda captures nothing and can stand in
// a constexpr table as a plain function.
template <TimeWriter write, EventTime event>
constexpr Column<NightRow> eventColumn(std::string_view name, std::string_view meaning, int width) {
    return {name, meaning, ColumnKind::text, 0, width, nullptr,
            [](std::string& out, const NightRow& row) { appendTime<write>(out, row.events.*event, row); }};
}

// The window's start or end.
template <TimeWriter write, double observing::TimeSpan::*end>
void appendWindow(std::string& out, const NightRow& row) {
    // Both ends come from the one optional window, so window_start and window_end are filled or
    // empty together.
    if (row.events.window) write(out, listedSecond((*row.events.window).*end), *row.times);
}

// Both forms of the listing come from this one list, so their names and order cannot drift apart.
// Only the writer of the times and their width differ; the night's date is 10 characters in each.
template <TimeWriter write>
constexpr std::array<Column<NightRow>, 8> columnsWritten(int timeWidth) {
    using observing::NightEvents;
    using K = ColumnKind;
    return {{
        {"night", "the date of the night's evening at the site", K::text, 0, 10, nullptr, appendEvening},
        eventColumn<write, &NightEvents::sunset>("sunset", "the Sun's setting", timeWidth),
        eventColumn<write, &NightEvents::sunrise>("sunrise", "the Sun's rising", timeWidth),
        eventColumn<write, &NightEvents::jupiterRise>("rise", "Jupiter's rising", timeWidth),
        eventColumn<write, &NightEvents::jupiterTransit>("transit", "Jupiter's passage of the meridian", timeWidth),
        eventColumn<write, &NightEvents::jupiterSet>("set", "Jupiter's setting", timeWidth),
        {"window_start", "the start of the window: Jupiter at MIN_ALT or higher, the Sun below MAX_SUN_ALT",
         K::text, 0, timeWidth, nullptr, appendWindow<write, &observing::TimeSpan::fromMilliseconds>},
        {"window_end", "the end of the window", K::text, 0, timeWidth, nullptr,
         appendWindow<write, &observing::TimeSpan::toMilliseconds>},
    }};
}

constexpr int clockWidth = 5;   // HH:MM
// The width is 10 for the date, 1 for the T, 8 for the time and 6 for the offset.
constexpr int instantWidth = 25;  // 2026-12-24T15:55:38+01:00

constexpr auto textColumns = columnsWritten<appendClockMinutes>(clockWidth);
constexpr auto fullColumns = columnsWritten<appendListedTime>(instantWidth);

}  // namespace

// The spans point at the two constexpr tables above, which last as long as the program, so a
// caller may keep them.
std::span<const Column<NightRow>> nightColumns(OutputFormat format) {
    return format == OutputFormat::text ? std::span<const Column<NightRow>>(textColumns) : fullColumns;
}

std::vector<Column<NightRow>> selectNightColumns(std::string_view list, OutputFormat format) {
    const std::span<const Column<NightRow>> table = nightColumns(format);
    // "all" counts only as the whole list; in "all,rise" it is looked up as a column name like the
    // others. The result is a copy, which the caller may change without touching the table.
    if (list == "all") return {table.begin(), table.end()};
    return selectColumns(list, table, [table](std::string_view name) {
        throw UsageError("--columns: unknown column " + quoted(name) + " of --nights; the columns are " +
                         columnNames(table));
    });
}

}  // namespace jupiter::tables
