// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file of arbitrary bytes: the header line, the five fields, then
// the conversions the program makes of them; and the same reads from only
// the leading lines that the file reader keeps, collected from pieces.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/Failures.h"
#include "console/Numbers.h"
#include "console/TextReader.h"

namespace {

using jupiter::console::TextReader;

constexpr int settingsLines = 6;
constexpr std::size_t smallLineCap = 40;  // small, so that the fuzzer reaches it

// The header and the five fields, as far as the text holds them.
std::vector<std::optional<std::string>> settingsReads(const std::string& text) {
    TextReader reader(text);
    std::vector<std::optional<std::string>> reads{reader.readLine()};
    for (int field = 0; field < 5; ++field) reads.push_back(reader.readField());
    return reads;
}

bool someLeadingLineLongerThan(const std::string& text, std::size_t cap) {
    TextReader reader(text);
    for (int line = 0; line < settingsLines; ++line) {
        std::optional<std::string> read = reader.readLine();
        if (!read) return false;
        if (read->size() > cap) return true;
    }
    return false;
}

void checkLeadingLines(const std::string& text, std::size_t pieceSize) {
    jupiter::console::LeadingLines lines(settingsLines, smallLineCap);
    try {
        for (std::size_t at = 0; at < text.size(); at += pieceSize)
            if (lines.add(std::string_view(text).substr(at, pieceSize))) break;
    } catch (const jupiter::console::ConsoleFailure&) {
        if (!someLeadingLineLongerThan(text, smallLineCap)) std::abort();
        return;
    }
    if (someLeadingLineLongerThan(text, smallLineCap)) std::abort();
    const std::string kept = lines.take();
    if (text.compare(0, kept.size(), kept) != 0) std::abort();  // a prefix of the file
    if (settingsReads(kept) != settingsReads(text)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jupiter::console;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (std::size_t pieceSize : {std::size_t{1}, std::size_t{3}, std::size_t{64}}) checkLeadingLines(text, pieceSize);

    TextReader reader(text);
    std::optional<std::string> header = reader.readLine();
    if (!header) return 0;
    if (header->find_first_of("\r\n") != std::string::npos) std::abort();  // a line never holds its end
    for (int field = 0; field < 5; ++field) {
        std::optional<std::string> value = reader.readField();
        if (!value) return 0;  // ran out before the fifth field: the failure path
        if (value->find_first_of("\r\n") != std::string::npos) std::abort();
        if (!value->empty() && (value->front() == ' ' || value->back() == ' ') && text.find('"') == std::string::npos)
            std::abort();  // blanks around an unquoted field are dropped
        try {
            double number = toNumber(*value);
            if (!std::isfinite(number)) std::abort();
        } catch (const ConsoleFailure&) {
            // a number beyond double range: the failure report
        }
    }
    return 0;
}
