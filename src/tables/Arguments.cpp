// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/Arguments.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "tables/ArgumentReading.h"
#include "tables/ObserverArguments.h"
#include "chart/MoonChart.h"
#include "tables/MoonArguments.h"
#include "tables/Quoting.h"
#include "tables/ThreadCount.h"
#include "tables/UsageError.h"

namespace jupiter::tables {
namespace {

using timekeeping::millisecondsPerDay;
using timekeeping::millisecondsPerHour;
using timekeeping::millisecondsPerMinute;
using timekeeping::millisecondsPerSecond;

constexpr std::string_view valueOptions[] = {"--at",      "--from",    "--to",        "--step",    "--transit",
                                             "--system",  "--drift",   "--epoch",     "--delta-t", "--columns",
                                             "--ephemeris", "--site",  "--zone",      "--digits",  "--moon",
                                             "--kind",    "--chart",   "--radio-sources", "--threads"};
constexpr std::string_view flagOptions[] = {"--csv", "--json", "--help", "--version", "--nights", "--events", "--moons"};
// Options whose value may be left out: it is then not an option that follows.
constexpr std::string_view optionalValueOptions[] = {"--visible"};
// The longest step of a table, days.
constexpr double longestStepDays = 1e7;

bool contains(std::span<const std::string_view> names, std::string_view name) {
    for (std::string_view known : names)
        if (known == name) return true;
    return false;
}

bool isOption(std::string_view argument) { return argument.starts_with("--") || argument == "-h"; }

// Every option once, as "--name" -> value ("" for flags). "--name=value" and
// "--name value" are both read.
Options readOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        std::string name(argument == "-h" ? "--help" : argument), value;
        const std::size_t equals = argument.find('=');
        const bool inlineValue = argument.rfind("--", 0) == 0 && equals != std::string_view::npos;
        if (inlineValue) {
            name = std::string(argument.substr(0, equals));
            value = std::string(argument.substr(equals + 1));
        }
        if (contains(valueOptions, name)) {
            if (!inlineValue) {
                if (i + 1 == arguments.size()) throw UsageError(name + " needs a value");
                value = std::string(arguments[++i]);
            }
        } else if (contains(optionalValueOptions, name)) {
            if (!inlineValue && i + 1 < arguments.size() && !isOption(arguments[i + 1])) value = arguments[++i];
        } else if (contains(flagOptions, name)) {
            if (inlineValue) throw UsageError(name + " takes no value");
        } else if (argument.rfind("-", 0) == 0) {
            throw UsageError("unknown option " + quoted(argument) + "; see --help");
        } else {
            throw UsageError("unexpected argument " + quoted(argument) + "; see --help");
        }
        if (!options.emplace(name, value).second) throw UsageError(name + " is given twice");
    }
    return options;
}

}  // namespace

[[noreturn]] void refuse(std::string_view optionName, std::string_view text, const std::string& why) {
    throw UsageError(std::string(optionName) + ": " + quoted(text) + ": " + why);
}

double parseNumber(std::string_view text, std::string_view optionName) {
    std::string_view digits = text;
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || end != digits.data() + digits.size() || (error != std::errc() && error != std::errc::result_out_of_range))
        refuse(optionName, text, "not a number");
    if (error == std::errc::result_out_of_range) {
        const std::string copy(digits);
        errno = 0;
        value = std::strtod(copy.c_str(), nullptr);
        if (std::isinf(value)) refuse(optionName, text, "too large");
    }
    if (!std::isfinite(value)) refuse(optionName, text, "not a finite number");
    return value;
}

void refuseWith(const Options& options, std::string_view mode, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        if (options.contains(name)) throw UsageError(std::string(name) + " does not go with " + std::string(mode));
}

namespace {

MeridianSystem parseSystem(std::string_view text) {
    if (text == "I" || text == "1") return MeridianSystem::I;
    if (text == "II" || text == "2") return MeridianSystem::II;
    if (text == "III" || text == "3") return MeridianSystem::III;
    refuse("--system", text, "expected I, II or III");
}

// A positive duration: a number and one of s, m, h, d ("90s", "10m",
// "1.5h"), a whole number of milliseconds.
std::int64_t parseDurationMilliseconds(std::string_view text, std::string_view optionName) {
    const std::string expected = "expected a positive number and a unit s, m, h or d, such as 10m";
    if (text.empty()) refuse(optionName, text, expected);
    std::int64_t unit = 0;
    switch (text.back()) {
        case 's': unit = millisecondsPerSecond; break;
        case 'm': unit = millisecondsPerMinute; break;
        case 'h': unit = millisecondsPerHour; break;
        case 'd': unit = millisecondsPerDay; break;
        default: refuse(optionName, text, expected);
    }
    const std::string_view number = text.substr(0, text.size() - 1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        refuse(optionName, text, expected);
    const double milliseconds = value * static_cast<double>(unit);
    if (!(milliseconds > 0)) refuse(optionName, text, "the step must be positive");
    if (milliseconds > static_cast<double>(millisecondsPerDay) * longestStepDays)
        refuse(optionName, text, "the step is too long");
    // A step between whole milliseconds would be rounded without a word.
    const double whole = std::round(milliseconds);
    if (std::fabs(milliseconds - whole) > 1e-9 * std::fmax(1, whole) || whole < 1)
        refuse(optionName, text, "the step must be a whole number of milliseconds");
    return static_cast<std::int64_t>(whole);
}

UtcInstant requiredInstant(const Options& options, std::string_view name, const TimeReading& now,
                           std::string_view purpose) {
    const auto found = options.find(name);
    if (found == options.end()) throw UsageError(std::string(purpose) + " needs " + std::string(name));
    return parseInstant(found->second, now, name);
}

void readRange(const Options& options, const TimeReading& now, std::string_view purpose, TablesRequest& request) {
    request.from = requiredInstant(options, "--from", now, purpose);
    request.to = requiredInstant(options, "--to", now, purpose);
    if (request.to < request.from)
        throw UsageError("--to " + timekeeping::formatInstant(request.to) + " is before --from " +
                         timekeeping::formatInstant(request.from));
}

std::string tooMany(double rows) {
    return "the output would have up to " + std::to_string(static_cast<long long>(rows)) + " rows, more than the " +
           std::to_string(largestRowCount) + " one run writes; split the range";
}

void readTable(const Options& options, const TimeReading& now, TablesRequest& request) {
    request.mode = Mode::table;
    readRange(options, now, "a table", request);
    if (const auto step = options.find("--step"); step != options.end())
        request.stepMilliseconds = parseDurationMilliseconds(step->second, "--step");
    const std::int64_t rows = tableRowCount(request);
    if (rows > largestRowCount) throw UsageError(tooMany(static_cast<double>(rows)));
}

void readTransits(const Options& options, const TimeReading& now, TablesRequest& request) {
    request.mode = Mode::transits;
    refuseWith(options, "--transit", {"--step"});
    readRange(options, now, "--transit", request);
    events::TransitQuery& query = request.transit.query;
    const std::string& longitude = options.at("--transit");
    query.longitudeDegrees = parseNumber(longitude, "--transit");
    if (query.longitudeDegrees < 0 || query.longitudeDegrees > 360)
        refuse("--transit", longitude, "the longitude must be from 0 to 360 degrees");
    query.longitudeDegrees = std::fmod(query.longitudeDegrees, 360);
    if (const auto system = options.find("--system"); system != options.end())
        request.transit.system = parseSystem(system->second);
    const bool drift = options.contains("--drift"), epoch = options.contains("--epoch");
    if (drift != epoch) throw UsageError("--drift and --epoch go together: the drift counts from the epoch");
    if (drift) {
        const std::string& rate = options.at("--drift");
        query.driftDegreesPer30Days = parseNumber(rate, "--drift");
        if (std::fabs(query.driftDegreesPer30Days) > largestDriftDegreesPer30Days)
            refuse("--drift", rate, "at most 360 degrees per 30 days");
        query.epoch = parseInstant(options.at("--epoch"), now, "--epoch");
    }
    const auto from = static_cast<double>(request.from.millisecondsFromUnixEpoch);
    const auto to = static_cast<double>(request.to.millisecondsFromUnixEpoch);
    const double rows = events::largestTransitCount(from, to);
    if (rows > static_cast<double>(largestRowCount)) throw UsageError(tooMany(rows));
}

// The moons' events (--events) and chart (--chart) over a range, for the
// moons of --moon and the kinds of --kind.
void readMoonEvents(const Options& options, const TimeReading& now, TablesRequest& request) {
    const bool chart = !options.contains("--events");
    const std::string_view mode = chart ? "--chart" : "--events";
    refuseWith(options, mode, {"--at", "--step", "--transit", "--system", "--drift", "--epoch", "--moons"});
    if (chart) refuseWith(options, mode, {"--kind", "--columns", "--csv", "--json"});
    if (!chart) refuseWith(options, mode, {"--chart"});
    request.mode = chart ? Mode::chart : Mode::events;
    readRange(options, now, mode, request);
    if (const auto moons = options.find("--moon"); moons != options.end())
        request.moonEvents.moons = parseMoonList(moons->second);
    if (const auto kinds = options.find("--kind"); kinds != options.end())
        request.moonEvents.kinds = parseKindList(kinds->second);
    const auto from = static_cast<double>(request.from.millisecondsFromUnixEpoch);
    const auto to = static_cast<double>(request.to.millisecondsFromUnixEpoch);
    if (chart) {
        request.chartFile = options.at("--chart");
        if (!chart::chartFormatOf(request.chartFile))
            refuse("--chart", request.chartFile, "the file's name must end in .svg, .pdf or .png");
        if ((to - from) / static_cast<double>(millisecondsPerDay) > chart::largestChartDays)
            throw UsageError("--chart: the range is longer than the 32 days a chart shows; split it");
    } else if (const double rows = events::largestMoonEventCount(from, to);
               rows > static_cast<double>(largestRowCount)) {
        throw UsageError(tooMany(rows));
    }
}

}  // namespace

std::int64_t tableRowCount(const TablesRequest& request) {
    if (request.mode == Mode::instant) return 1;
    return (request.to.millisecondsFromUnixEpoch - request.from.millisecondsFromUnixEpoch) /
               request.stepMilliseconds + 1;
}

TablesRequest parseArguments(std::span<const std::string_view> arguments, UtcInstant clock,
                             const ProgramEnvironment& environment) {
    const Options options = readOptions(arguments);
    TablesRequest request;
    if (options.contains("--help") || options.contains("--version")) {
        request.mode = options.contains("--help") ? Mode::help : Mode::version;
        return request;
    }

    if (options.contains("--csv") && options.contains("--json")) throw UsageError("--csv and --json exclude each other");
    if (options.contains("--csv")) request.format = OutputFormat::csv;
    if (options.contains("--json")) request.format = OutputFormat::json;
    if (const auto deltaT = options.find("--delta-t"); deltaT != options.end()) {
        const double seconds = parseNumber(deltaT->second, "--delta-t");
        if (std::fabs(seconds) > largestTerrestrialMinusUniversalSeconds)
            refuse("--delta-t", deltaT->second, "TT - UT must lie within 1000000 seconds either way");
        request.givenTerrestrialMinusUniversalSeconds = seconds;
    }

    if (const auto ephemeris = options.find("--ephemeris"); ephemeris != options.end()) {
        request.ephemeris = ephemerisNamed(ephemeris->second);
        if (!request.ephemeris) refuse("--ephemeris", ephemeris->second, "expected short or jpl");
    }

    readObserverOptions(options, environment, request);
    const TimeReading now{clock, request.observer.zone};
    if (options.contains("--nights")) {
        refuseWith(options, "--nights", {"--at", "--step", "--transit", "--system", "--drift", "--epoch", "--moons"});
        readNights(options, now, request);
    } else if (options.contains("--events") || options.contains("--chart")) {
        readMoonEvents(options, now, request);
    } else if (options.contains("--moon") || options.contains("--kind")) {
        throw UsageError("--moon and --kind choose what --events lists (--moon also what --chart draws)");
    } else if (options.contains("--transit")) {
        refuseWith(options, "--transit", {"--at"});
        readTransits(options, now, request);
    } else if (options.contains("--from") || options.contains("--to")) {
        refuseWith(options, "a table", {"--at", "--system", "--drift", "--epoch"});
        readTable(options, now, request);
    } else {
        refuseWith(options, "a single instant", {"--step", "--system", "--drift", "--epoch"});
        request.mode = Mode::instant;
        const auto at = options.find("--at");
        request.at = at == options.end() ? clock : parseInstant(at->second, now, "--at");
    }

    chooseColumns(options, environment, request);
    request.rowParts = request.mode == Mode::transits ? partsNeeded<TransitRow>(request.transitColumns)
                                                      : partsNeeded<EphemerisRow>(request.ephemerisColumns);
    if (const auto file = options.find("--radio-sources"); file != options.end()) {
        if (!request.rowParts.radioSource)
            throw UsageError("--radio-sources gives the boxes of the radio_source column, not asked for");
        request.radioSourcesFile = file->second;
    }
    request.threads = readThreadCount(options, environment, request.mode);
    return request;
}

}  // namespace jupiter::tables
