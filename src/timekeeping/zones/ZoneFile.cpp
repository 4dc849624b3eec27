// SPDX-License-Identifier: GPL-3.0-or-later
#include "timekeeping/zones/ZoneFile.h"

#include <fstream>
#include <iterator>

namespace jupiter::timekeeping::zones {
namespace {

// Loads a whole compiled zone file and cuts its last line out as the POSIX rule. Failure to open,
// a wrong header and an empty rule all give the same empty result, so a caller cannot tell them
// apart.
constexpr std::string_view magic = "TZif";
constexpr std::size_t versionByte = 4;  // '\0' for version 1, then '2', '3', '4'

}  // namespace

std::optional<std::string> ruleAfterListedChanges(std::string_view zoneName) {
    std::ifstream file(std::string(zoneFileFolder) + std::string(zoneName), std::ios::binary);
    if (!file) return std::nullopt;
    const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!content.starts_with(magic) || content.size() <= versionByte || content[versionByte] == '\0')
        return std::nullopt;
    // The footer: a newline, the rule, a newline, at the very end.
    if (!content.ends_with('\n')) return std::nullopt;
    // Starting at size - 2 steps over the closing newline. With 50 bytes and the earlier newline
    // at 44, the rule is the 50 - 44 - 2 = 4 bytes from 45, without either newline.
    const std::size_t start = content.rfind('\n', content.size() - 2);
    if (start == std::string::npos) return std::nullopt;
    std::string rule = content.substr(start + 1, content.size() - start - 2);
    if (rule.empty()) return std::nullopt;
    return rule;
}

}  // namespace jupiter::timekeeping::zones
