// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/ObserverArguments.h"

#include <charconv>
#include <cmath>

#include "observing/Nights.h"
#include "tables/EventListing.h"
#include "tables/MoonArguments.h"
#include "tables/SkyColumns.h"
#include "tables/UsageError.h"
#include "timekeeping/TimeUnits.h"
#include "timekeeping/zones/LocalDateTime.h"
#include "timekeeping/zones/ZoneError.h"
#include "timekeeping/zones/ZonedText.h"

namespace jupiter::tables {
namespace {

using timekeeping::UtcInstant;
using timekeeping::zones::ZoneError;

constexpr double largestAltitudeDegrees = 90;
constexpr std::string_view siteNeeded = "the observer's site: give --site LAT,LON[,HEIGHT] or set JUPITER_SITE";

// The columns a terminal shows when none are named: the meridians, then
// Jupiter's place in the site's sky, or without a site its size and
// brightness; a transit the longitude in their place.
constexpr std::string_view shortTable[] = {"utc", "cm1", "cm2", "cm3"};
constexpr std::string_view shortTransits[] = {"utc", "system", "longitude"};
constexpr std::string_view shortWithSite[] = {"alt", "az", "sun_alt"};
// Without a site the columns alt, az and sun_alt cannot be computed, so these take their place and
// keep the table within a terminal's line.
constexpr std::string_view shortTableWithoutSite[] = {"diameter", "magnitude"};
constexpr std::string_view shortTransitsWithoutSite[] = {"pa", "de", "diameter"};
constexpr std::string_view terminalHeading =
    "columns chosen for an 80-column terminal; --columns all lists every one\n";

// to_chars without a precision writes the fewest digits that read back as the same double, so 10
// gives "10" and -0.5 gives "-0.5". No double needs more than 24 characters in this form, so 32
// are enough.
std::string shortest(double value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, error == std::errc() ? end : text);
}

// The option wins over the variable. The variable is read without a check, so the caller must have
// made sure that one of the two is there. An error names the one the text came from.
site::Site readSite(const Options& options, const ProgramEnvironment& environment) {
    const auto given = options.find("--site");
    const bool fromOption = given != options.end();
    const std::string_view text = fromOption ? std::string_view(given->second) : *environment.siteVariable;
    try {
        return site::parseSite(text);
    } catch (const site::SiteError& error) {
        refuse(fromOption ? "--site" : siteVariableName, text, error.what());
    }
}

// Both halves of --visible pass through here, and `what` tells the user which of them is out of
// range. Exactly -90 and 90 are accepted.
double readAltitude(std::string_view text, std::string_view what) {
    const double degrees = parseNumber(text, "--visible");
    if (std::fabs(degrees) > largestAltitudeDegrees)
        refuse("--visible", text, std::string(what) + " must lie within -90 to 90 degrees");
    return degrees;
}

// MIN_ALT[,MAX_SUN_ALT], each with its default when left out.
observing::ObservingLimits readLimits(std::string_view text) {
    observing::ObservingLimits limits;
    // --visible with an empty value keeps both defaults.
    if (text.empty()) return limits;
    const std::size_t comma = text.find(',');
    // Without a comma, substr gets npos as its length and takes the whole text: "10" sets
    // Jupiter's limit alone, while "10,-6" sets both.
    limits.lowestJupiterAltitudeDegrees = readAltitude(text.substr(0, comma), "MIN_ALT");
    if (comma != std::string_view::npos) {
        const std::string_view sun = text.substr(comma + 1);
        // A second comma is looked for before the Sun's part is parsed, so "10,-6,3" is answered
        // with the expected form rather than with a complaint about the number "-6,3".
        if (sun.find(',') != std::string_view::npos)
            refuse("--visible", text, "expected MIN_ALT[,MAX_SUN_ALT] in degrees, such as 10,-6");
        limits.highestSunAltitudeDegrees = readAltitude(sun, "MAX_SUN_ALT");
    }
    return limits;
}

int readDigits(std::string_view text) {
    const double digits = parseNumber(text, "--digits");
    // The range is checked before the cast, because converting a double that does not fit an int
    // is undefined. A fraction such as 2.5 is refused, not rounded.
    if (digits != std::floor(digits) || digits < 0 || digits > mostDigits)
        refuse("--digits", text, "expected a whole number of decimals from 0 to " + std::to_string(mostDigits));
    return static_cast<int>(digits);
}

// The evening of the night a --from or --to names: a date's own, or that of
// the night a time falls in.
std::int64_t readEvening(const Options& options, std::string_view name, const TimeReading& reading,
                         double longitudeDegrees) {
    const auto found = options.find(name);
    if (found == options.end()) throw UsageError("--nights needs " + std::string(name));
    const std::string& text = found->second;
    try {
        // A plain date is tried first, since it names the evening itself and needs neither a zone
        // nor the longitude.
        return timekeeping::daysFromUnixEpoch(timekeeping::parseWrittenDate(text));
    } catch (const timekeeping::InstantSyntaxError& error) {
        // A text with the form of a date but a wrong value is refused here, with the message about
        // the date. After another fault the text may still be a time or "now", so it goes on to
        // parseInstant.
        if (error.fault() == timekeeping::InstantSyntaxError::Fault::value) refuse(name, text, error.what());
    }
    const UtcInstant instant = parseInstant(text, reading, name);
    // The longitude decides which night a time belongs to, so the same instant can name different
    // evenings at different sites.
    return observing::eveningOfTheNightAt(static_cast<double>(instant.millisecondsFromUnixEpoch), longitudeDegrees);
}

std::string tooManyNights(std::int64_t nights) {
    return "--nights: " + std::to_string(nights) + " nights, more than the " + std::to_string(largestRowCount) +
           " rows one run writes; split the range";
}

// The order of `names`, not that of the table, sets the order of the columns. A name the table
// does not have is passed over without an error, so a slip in the short lists above shows only as
// a missing column.
template <class Row>
std::vector<Column<Row>> named(std::span<const Column<Row>> table, std::span<const std::string_view> names) {
    std::vector<Column<Row>> chosen;
    for (std::string_view name : names)
        if (const Column<Row>* column = findColumn(table, name)) chosen.push_back(*column);
    return chosen;
}

// Every column of the table that applies: those of the site only with one.
template <class Row>
std::vector<Column<Row>> everyColumn(std::span<const Column<Row>> table, bool withSite) {
    std::vector<Column<Row>> chosen;
    for (const Column<Row>& column : table)
        if (withSite || !needsSite(column.name)) chosen.push_back(column);
    return chosen;
}

// The columns of `first` stay in front whether there is a site or not; only the group after them
// changes. With a site, `withoutSite` is not used at all.
template <class Row>
std::vector<Column<Row>> shortChoice(std::span<const Column<Row>> table, std::span<const std::string_view> first,
                                     std::span<const std::string_view> withoutSite, bool withSite) {
    std::vector<Column<Row>> chosen = named(table, first);
    const std::vector<Column<Row>> rest = named(table, withSite ? std::span(shortWithSite) : withoutSite);
    chosen.insert(chosen.end(), rest.begin(), rest.end());
    return chosen;
}

// The columns of an instant's listing, and the checks and settings that
// depend on them.
template <class Row>
void settle(std::vector<Column<Row>>& columns, const TablesRequest& request, TimeWriting& times) {
    // Only a column the user named can fail here: the choice for "all" has already left out the
    // site's columns, and the short choice takes them only with a site.
    for (const Column<Row>& column : columns)
        if (needsSite(column.name) && !request.observer.site)
            throw UsageError("--columns: " + quoted(column.name) + " needs " + std::string(siteNeeded));
    const UtcInstant first = request.mode == Mode::instant ? request.at : request.from;
    UtcInstant last = request.mode == Mode::instant ? request.at : request.to;
    // The last row need not fall on --to, so its time is counted from the first: 4 rows 30 s apart
    // end 90 s after the start. The width below is then measured on times that are really listed.
    if (request.mode == Mode::table) {
        const std::int64_t from = first.millisecondsFromUnixEpoch, step = request.stepMilliseconds;
        last.millisecondsFromUnixEpoch = from + (tableRowCount(request) - 1) * step;
        // Milliseconds are shown for the whole table if a single row needs them. From a whole
        // second, a step of 500 ms puts the second row at .5; with one row the step does not
        // matter, and only the start's own fraction counts.
        times.milliseconds = from % timekeeping::millisecondsPerSecond != 0 ||
                             (step % timekeeping::millisecondsPerSecond != 0 && last != first);
    }
    int width = 0;
    try {
        // The width depends on whether milliseconds are written, so times.milliseconds must be
        // settled before this. The call also brings out a zone that fails for these instants
        // before a row is written.
        width = listedTimeWidth(times, first, last);
    } catch (const ZoneError& error) {
        throw UsageError("--zone: " + std::string(error.what()));
    }
    // These are the request's own copies of the columns, so the shared tables keep their widths
    // and decimals for other uses. Text columns are left alone by --digits.
    for (Column<Row>& column : columns) {
        if (column.name == instantColumnName) column.textWidth = width;
        if (request.observer.digits && column.kind == ColumnKind::number) column.decimals = *request.observer.digits;
    }
}

// An explicit --columns comes first, then the short choice for a text table on a terminal, then
// the defaults. Output sent to a file or a pipe therefore does not change with the terminal's
// short choice.
template <class Row>
std::vector<Column<Row>> chosenColumns(const Options& options, const ProgramEnvironment& environment,
                                       TablesRequest& request, std::span<const Column<Row>> table,
                                       std::span<const Column<Row>> defaults,
                                       std::vector<Column<Row>> (*select)(std::string_view),
                                       std::span<const std::string_view> first,
                                       std::span<const std::string_view> withoutSite) {
    const bool withSite = request.observer.site.has_value();
    if (const auto columns = options.find("--columns"); columns != options.end())
        return columns->second == "all" ? everyColumn(table, withSite) : select(columns->second);
    if (environment.outputIsTerminal && request.format == OutputFormat::text) {
        // The heading is set only with the short choice, to tell the user that columns were left
        // out and how to get them.
        request.observer.heading = terminalHeading;
        return shortChoice(table, first, withoutSite, withSite);
    }
    return {defaults.begin(), defaults.end()};
}

std::string nightsHeading(const TablesRequest& request) {
    // The defaults are taken just as the listing takes them without --visible, so the limits named
    // here are those the windows were found with. The clock is UTC when times.zone is null, which
    // is also how a --zone of UTC is kept.
    const observing::ObservingLimits limits = request.observer.visible.value_or(observing::ObservingLimits{});
    const std::string clock = request.observer.times.zone ? request.observer.times.zone->name() : "UTC";
    return "times HH:MM in " + clock + "; rise, transit, set: Jupiter's\nwindow: Jupiter " +
           shortest(limits.lowestJupiterAltitudeDegrees) + " degrees up or higher, the Sun below " +
           shortest(limits.highestSunAltitudeDegrees) + " degrees\n";
}

}  // namespace

// An offset in the text settles the instant by itself, even when a zone was given; the zone is
// used only for a time written without one. A time with neither is refused rather than taken as
// UTC.
UtcInstant parseInstant(std::string_view text, const TimeReading& reading, std::string_view optionName) {
    if (text == "now") return reading.now;
    try {
        const timekeeping::WrittenTime written = timekeeping::parseWrittenTime(text);
        if (written.zoneOffsetMinutes) return timekeeping::checkedInstant(text, written.millisecondsAtItsOffset());
        if (!reading.zone)
            refuse(optionName, text, "the time has no zone; add Z for UTC or an offset such as +01:00, or name the "
                                     "zone it is read in with --zone");
        // A local time the zone cannot read raises ZoneError, which is reported below under the
        // option that held the text, not under --zone.
        return {timekeeping::zones::readLocalTimeIn(timekeeping::zones::localDateTime(written), *reading.zone)};
    } catch (const timekeeping::InstantSyntaxError& error) {
        refuse(optionName, text, error.what());
    } catch (const ZoneError& error) {
        refuse(optionName, text, error.what());
    }
}

// This must run before readNights and chooseColumns, which both read the site, the limits and the
// zone stored here.
void readObserverOptions(const Options& options, const ProgramEnvironment& environment, TablesRequest& request) {
    ObserverOptions& observer = request.observer;
    // A variable that is set but empty counts as no site, while an empty --site still goes to the
    // parser.
    if (options.contains("--site") || (environment.siteVariable && !environment.siteVariable->empty()))
        observer.site = readSite(options, environment);
    if (const auto visible = options.find("--visible"); visible != options.end())
        observer.visible = readLimits(visible->second);
    // observer.zone keeps the zone as it was found, UTC included, while times.zone is what the
    // writing of times follows and stays null for UTC.
    if (const auto zone = options.find("--zone"); zone != options.end()) {
        try {
            observer.zone = timekeeping::zones::findZone(zone->second, environment.tzVariable);
        } catch (const ZoneError& error) {
            throw UsageError("--zone: " + std::string(error.what()));
        }
        // UTC's times keep their Z.
        if (observer.zone->name() != "UTC") observer.times.zone = observer.zone;
    }
    if (const auto digits = options.find("--digits"); digits != options.end())
        observer.digits = readDigits(digits->second);
}

// The site must already be read, because its longitude fixes where each night begins and ends.
// Evenings are counted in days from the Unix epoch, so the checks below are plain integer sums.
void readNights(const Options& options, const TimeReading& reading, TablesRequest& request) {
    request.mode = Mode::nights;
    if (!request.observer.site) throw UsageError("--nights needs " + std::string(siteNeeded));
    const double longitude = request.observer.site->longitudeDegrees;
    NightsRequest& nights = request.nights;
    nights.firstEvening = readEvening(options, "--from", reading, longitude);
    nights.lastEvening = readEvening(options, "--to", reading, longitude);
    // The same evening at both ends is allowed and gives one night.
    if (nights.lastEvening < nights.firstEvening)
        throw UsageError("--to names a night before the night of --from");
    // Both ends are listed, so evenings 100 to 102 make 3 nights.
    const std::int64_t count = nights.lastEvening - nights.firstEvening + 1;
    if (count > largestRowCount) throw UsageError(tooManyNights(count));
    // The instants the listing covers, for the warnings of the position source.
    const auto span = [longitude](std::int64_t evening) { return observing::nightOf(evening, longitude); };
    // The range runs from the start of the first night to the end of the last, not from midnight
    // to midnight. chooseColumns checks the zone over this same range.
    request.from = {static_cast<std::int64_t>(span(nights.firstEvening).fromMilliseconds)};
    request.to = {static_cast<std::int64_t>(span(nights.lastEvening).toMilliseconds)};
}

// The mode, the format and the range must be settled before this call, as the checks and the
// widths depend on them. Options that do not go together are refused here, before any output.
void chooseColumns(const Options& options, const ProgramEnvironment& environment, TablesRequest& request) {
    const ObserverOptions& observer = request.observer;
    if (observer.visible && !observer.site) throw UsageError("--visible needs " + std::string(siteNeeded));
    if (observer.visible && request.mode == Mode::instant)
        throw UsageError("--visible does not go with a single instant; give a table (--from, --to) or --transit");
    if (observer.digits && request.format == OutputFormat::json)
        throw UsageError("--digits does not go with --json, which gives every number unrounded");
    switch (request.mode) {
        case Mode::nights:
            refuseWith(options, "--nights, which lists times only", {"--digits"});
            if (const auto columns = options.find("--columns"); columns != options.end())
                request.nightColumns = selectNightColumns(columns->second, request.format);
            else
                request.nightColumns.assign(nightColumns(request.format).begin(), nightColumns(request.format).end());
            // Only the text table gets the heading; its HH:MM times do not show their zone, so the
            // clock has to be named above them.
            if (request.format == OutputFormat::text) request.observer.heading = nightsHeading(request);
            try {
                // The width is not used, as the night columns have fixed ones. The call is made
                // for its ZoneError, so that a zone failing in this range is reported before the
                // listing starts.
                listedTimeWidth(request.observer.times, request.from, request.to);
            } catch (const ZoneError& error) {
                throw UsageError("--zone: " + std::string(error.what()));
            }
            break;
        case Mode::events:
            // The events have no short choice for a terminal: without --columns the defaults apply
            // wherever the output goes.
            if (const auto columns = options.find("--columns"); columns != options.end())
                request.eventColumns = selectEventColumns(columns->second);
            else
                request.eventColumns = defaultColumns(eventColumns());
            settle(request.eventColumns, request, request.observer.times);
            break;
        case Mode::chart:
            // The chart has no columns to settle, so options that would change nothing in it are
            // refused instead of being passed over.
            refuseWith(options, "--chart, which draws the moons in UTC", {"--visible", "--zone", "--digits", "--site"});
            break;
        case Mode::transits:
            request.transitColumns = chosenColumns<TransitRow>(options, environment, request, transitColumns(),
                                                               defaultTransitColumns(), selectTransitColumns,
                                                               shortTransits, shortTransitsWithoutSite);
            // The moons' columns are added before settle, so that --digits reaches them too. Those
            // already chosen by --columns are not added twice and keep their place.
            if (options.contains("--moons")) addMoonCoordinates(request.transitColumns, transitColumns());
            settle(request.transitColumns, request, request.observer.times);
            break;
        // This is the case of a single instant and of a table, which share the same row type and
        // columns.
        default:
            request.ephemerisColumns = chosenColumns<EphemerisRow>(options, environment, request, ephemerisColumns(),
                                                                   defaultEphemerisColumns(), selectEphemerisColumns,
                                                                   shortTable, shortTableWithoutSite);
            if (options.contains("--moons")) addMoonCoordinates(request.ephemerisColumns, ephemerisColumns());
            settle(request.ephemerisColumns, request, request.observer.times);
    }
}

}  // namespace jupiter::tables
