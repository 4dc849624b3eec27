// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/RadioSources.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <system_error>

#include "tables/Quoting.h"

namespace jupiter::tables {
namespace {

// Reads a table of boxes and finds the box that holds a pair of angles. read loads a file up to a
// size limit and hands its text to parse, which skips blank lines and comments, insists on the
// header, and makes a box of each further line through fieldsOf and rangeOf. Failures travel as
// RadioSourcesError: parsing supplies the line number, and read puts the file's name in front.
// regionAt scans the boxes in file order, so that order decides where boxes overlap.
constexpr std::string_view header = "name,cml_from,cml_to,phase_from,phase_to";
constexpr std::string_view anyValue = "any";
constexpr double fullTurnDegrees = 360;
// A file of boxes is a few hundred bytes; this much is surely no such file.
constexpr std::size_t largestFileBytes = 1 << 20;

// The carriage return counts as a blank, so lines ending in CR LF parse like the others. Text of
// blanks alone gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The views point into the text behind `line` and must not outlive it. Empty fields are kept, so
// "a,,b" gives three and a trailing comma adds an empty last one; parse relies on this for its
// count of fields.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(trimmed(line.substr(start, comma == std::string_view::npos ? line.npos : comma - start)));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

[[noreturn]] void refuseLine(std::size_t lineNumber, const std::string& why) {
    throw RadioSourcesError("line " + std::to_string(lineNumber) + ": " + why);
}

double degreesOf(std::string_view text, std::size_t lineNumber) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the field: from_chars stops at the first character it cannot use, so
    // without the test of `end`, "12x" would pass as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        refuseLine(lineNumber, tables::quoted(text) + " is not a number of degrees");
    // Negated so that a NaN, which from_chars reads from "nan" and which fails both comparisons,
    // is refused as well.
    if (!(value >= 0 && value <= fullTurnDegrees))
        refuseLine(lineNumber, tables::quoted(text) + " is not from 0 to 360 degrees");
    return value;
}

DegreeRange rangeOf(std::string_view from, std::string_view to, std::size_t lineNumber) {
    if (from == anyValue || to == anyValue) {
        if (from != to) refuseLine(lineNumber, "\"any\" stands for both ends of a range or for neither");
        return {};
    }
    return {degreesOf(from, lineNumber), degreesOf(to, lineNumber)};
}

bool hasControlCharacter(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    return false;
}

}  // namespace

bool DegreeRange::holds(double degrees) const {
    // A range that wraps needs only one of its two tests to hold: for 300 to 20, 350 passes the
    // first and 10 the second, while 100 fails both.
    return from <= to ? degrees >= from && degrees <= to : degrees >= from || degrees <= to;
}

RadioSources RadioSources::parse(std::string_view text) {
    RadioSources sources;
    bool headerSeen = false;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        // Without a final newline find gives npos, which min turns into the end of the text; start
        // then lands one past the size and the loop ends.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        if (!headerSeen) {
            if (line != header) refuseLine(lineNumber, "expected the header " + std::string(header));
            headerSeen = true;
            continue;
        }
        const std::vector<std::string_view> fields = fieldsOf(line);
        if (fields.size() != 5) refuseLine(lineNumber, "expected 5 fields, found " + std::to_string(fields.size()));
        if (fields[0].empty() || hasControlCharacter(fields[0]) || fields[0].find_first_of("\"\\ ") != fields[0].npos)
            refuseLine(lineNumber, "the name " + tables::quoted(fields[0]) +
                                       " is empty or holds a space, a quote, a backslash"
                                       " or a control character");
        sources.boxes_.push_back({std::string(fields[0]), rangeOf(fields[1], fields[2], lineNumber),
                                  rangeOf(fields[3], fields[4], lineNumber)});
    }
    if (!headerSeen) throw RadioSourcesError("no header " + std::string(header));
    return sources;
}

RadioSources RadioSources::read(const std::filesystem::path& file) {
    const std::string name = tables::quoted(file.string());
    std::error_code failed;
    // Asked before opening, because on Linux a directory can be opened for reading and fails only
    // when it is read.
    if (std::filesystem::is_directory(file, failed)) throw RadioSourcesError(name + ": is a directory");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RadioSourcesError(name + ": " + std::strerror(errno));
    // Room for one byte more than the limit: if that byte arrives, the file is too large. A
    // shorter file sets eof and fail but not bad, and gcount tells how much of the buffer to keep.
    std::string text(largestFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) throw RadioSourcesError(name + ": " + std::strerror(errno));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > largestFileBytes) throw RadioSourcesError(name + ": larger than 1 MiB, no file of boxes");
    try {
        return parse(text);
    } catch (const RadioSourcesError& error) {
        throw RadioSourcesError(name + ": " + error.what());
    }
}

std::string_view RadioSources::regionAt(double centralMeridianDegrees, double ioPhaseDegrees) const {
    // The view returned points into the box's own name, so it holds only as long as these sources
    // do.
    for (const RadioSourceBox& box : boxes_)
        if (box.centralMeridian.holds(centralMeridianDegrees) && box.ioPhase.holds(ioPhaseDegrees)) return box.name;
    return {};
}

std::filesystem::path installedRadioSources() {
    constexpr std::string_view fileName = "radio-sources.csv";
    std::error_code failed;
    // When the link cannot be read, `folder` is empty; `failed` is therefore tested before exists
    // reuses it, and the last return gives a path without the program's folder.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", failed).parent_path();
    if (!failed && std::filesystem::exists(folder / fileName, failed)) return folder / fileName;
    return folder / JUPITER_DATA_FROM_BIN / fileName;
}

}  // namespace jupiter::tables
