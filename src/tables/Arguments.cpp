// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/Arguments.h"

#include <charconv>
#include <cmath>
#include <map>
#include <string>

#include "tables/UsageError.h"

namespace jupiter::tables {
namespace {

using Options = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view valueOptions[] = {"--at",   "--from",  "--to",      "--step",    "--transit",
                                             "--system", "--drift", "--epoch", "--delta-t", "--columns"};
constexpr std::string_view flagOptions[] = {"--csv", "--json", "--help", "--version"};

bool contains(std::span<const std::string_view> names, std::string_view name) {
    for (std::string_view known : names)
        if (known == name) return true;
    return false;
}

// Every option once, as "--name" -> value ("" for flags). "--name=value" and
// "--name value" are both read.
Options readOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        std::string name(argument), value;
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
        } else if (contains(flagOptions, name)) {
            if (inlineValue) throw UsageError(name + " takes no value");
        } else if (argument.rfind("-", 0) == 0) {
            throw UsageError("unknown option '" + std::string(argument) + "'; see --help");
        } else {
            throw UsageError("unexpected argument '" + std::string(argument) + "'; see --help");
        }
        if (!options.emplace(name, value).second) throw UsageError(name + " is given twice");
    }
    return options;
}

double parseNumber(std::string_view text, std::string_view optionName) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw UsageError(std::string(optionName) + ": '" + std::string(text) + "' is not a finite number");
    return value;
}

ephemeris::MeridianSystem parseSystem(std::string_view text) {
    if (text == "I" || text == "1") return ephemeris::MeridianSystem::I;
    if (text == "II" || text == "2") return ephemeris::MeridianSystem::II;
    if (text == "III" || text == "3") return ephemeris::MeridianSystem::III;
    throw UsageError("--system: '" + std::string(text) + "': expected I, II or III");
}

void refuseWith(const Options& options, std::string_view mode, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        if (options.contains(name)) throw UsageError(std::string(name) + " does not go with " + std::string(mode));
}

UtcInstant requiredInstant(const Options& options, std::string_view name, UtcInstant now, std::string_view purpose) {
    const auto found = options.find(name);
    if (found == options.end()) throw UsageError(std::string(purpose) + " needs " + std::string(name));
    return parseInstant(found->second, now, name);
}

void readRange(const Options& options, UtcInstant now, std::string_view purpose, TablesRequest& request) {
    request.from = requiredInstant(options, "--from", now, purpose);
    request.to = requiredInstant(options, "--to", now, purpose);
    if (request.to < request.from)
        throw UsageError("--to " + formatInstant(request.to) + " is before --from " + formatInstant(request.from));
}

std::string tooMany(double rows) {
    return "the output would have up to " + std::to_string(static_cast<long long>(rows)) + " rows, more than the " +
           std::to_string(largestRowCount) + " one run writes; split the range";
}

void readTable(const Options& options, UtcInstant now, TablesRequest& request) {
    request.mode = Mode::table;
    readRange(options, now, "a table", request);
    if (const auto step = options.find("--step"); step != options.end())
        request.stepMilliseconds = parseDurationMilliseconds(step->second, "--step");
    const std::int64_t span = request.to.millisecondsFromUnixEpoch - request.from.millisecondsFromUnixEpoch;
    const std::int64_t rows = span / request.stepMilliseconds + 1;
    if (rows > largestRowCount) throw UsageError(tooMany(static_cast<double>(rows)));
}

void readTransits(const Options& options, UtcInstant now, TablesRequest& request) {
    request.mode = Mode::transits;
    refuseWith(options, "--transit", {"--step"});
    readRange(options, now, "--transit", request);
    TransitQuery& query = request.transit;
    query.longitudeDegrees = parseNumber(options.at("--transit"), "--transit");
    if (query.longitudeDegrees < 0 || query.longitudeDegrees > 360)
        throw UsageError("--transit: the longitude must be from 0 to 360 degrees");
    query.longitudeDegrees = std::fmod(query.longitudeDegrees, 360);
    if (const auto system = options.find("--system"); system != options.end()) query.system = parseSystem(system->second);
    const bool drift = options.contains("--drift"), epoch = options.contains("--epoch");
    if (drift != epoch) throw UsageError("--drift and --epoch go together: the drift counts from the epoch");
    if (drift) {
        query.driftDegreesPer30Days = parseNumber(options.at("--drift"), "--drift");
        if (std::fabs(query.driftDegreesPer30Days) > largestDriftDegreesPer30Days)
            throw UsageError("--drift: at most 360 degrees per 30 days");
        query.epoch = parseInstant(options.at("--epoch"), now, "--epoch");
    }
    query.from = request.from;
    query.to = request.to;
    const double rows = largestTransitCount(request.from, request.to);
    if (rows > static_cast<double>(largestRowCount)) throw UsageError(tooMany(rows));
}

}  // namespace

TablesRequest parseArguments(std::span<const std::string_view> arguments, UtcInstant now) {
    const Options options = readOptions(arguments);
    TablesRequest request;
    if (options.contains("--help") || options.contains("--version")) {
        request.mode = options.contains("--help") ? Mode::help : Mode::version;
        return request;
    }

    if (options.contains("--csv") && options.contains("--json")) throw UsageError("--csv and --json exclude each other");
    if (options.contains("--csv")) request.format = OutputFormat::csv;
    if (options.contains("--json")) request.format = OutputFormat::json;
    if (const auto deltaT = options.find("--delta-t"); deltaT != options.end())
        request.givenTerrestrialMinusUniversalSeconds = parseNumber(deltaT->second, "--delta-t");

    if (options.contains("--transit")) {
        refuseWith(options, "--transit", {"--at"});
        readTransits(options, now, request);
    } else if (options.contains("--from") || options.contains("--to")) {
        refuseWith(options, "a table", {"--at", "--system", "--drift", "--epoch"});
        readTable(options, now, request);
    } else {
        refuseWith(options, "a single instant", {"--step", "--system", "--drift", "--epoch"});
        request.mode = Mode::instant;
        const auto at = options.find("--at");
        request.at = at == options.end() ? now : parseInstant(at->second, now, "--at");
    }
    request.transit.givenTerrestrialMinusUniversalSeconds = request.givenTerrestrialMinusUniversalSeconds;

    const bool transitListing = request.mode == Mode::transits;
    const auto columns = options.find("--columns");
    request.columns = columns == options.end() ? defaultColumns(transitListing)
                                               : selectColumns(columns->second, transitListing);
    return request;
}

}  // namespace jupiter::tables
