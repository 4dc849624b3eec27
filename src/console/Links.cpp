// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/Links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace jupiter::console {
namespace {

// As many links as the kernel follows in one name (MAXSYMLINKS).
constexpr int mostLinks = 40;

bool trusted(const struct stat& link) { return link.st_uid == geteuid() || link.st_uid == 0; }

// Room for what a link holds beyond the size lstat gives it, which some
// file systems give as 0.
constexpr std::size_t usualLinkRoom = 4096;

// What the link at `path` holds, read from the folder the link is in.
std::string linkContents(const std::string& path, std::size_t size, int& error) {
    std::vector<char> contents(std::max(size, usualLinkRoom) + 1);
    const ssize_t count = readlink(path.c_str(), contents.data(), contents.size());
    if (count < 0 || static_cast<std::size_t>(count) == contents.size()) {
        error = count < 0 ? errno : ENAMETOOLONG;  // a link that grew as it was read
        return {};
    }
    const std::string target(contents.data(), static_cast<std::size_t>(count));
    if (target.starts_with('/')) return target;
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? target : path.substr(0, slash + 1) + target;
}

}  // namespace

LinkTarget followTrustedLinks(const std::string& name) {
    std::string path = name;
    for (int links = 0; links <= mostLinks; ++links) {
        struct stat entry {};
        if (lstat(path.c_str(), &entry) != 0) {
            // A missing name is no fault of the links; a link to a missing one is.
            return {path, links == 0 && errno == ENOENT ? 0 : errno};
        }
        if (!S_ISLNK(entry.st_mode)) return {path, 0};
        if (!trusted(entry)) return {path, EACCES};
        int error = 0;
        path = linkContents(path, static_cast<std::size_t>(entry.st_size), error);
        if (error != 0) return {name, error};
    }
    return {path, ELOOP};
}

}  // namespace jupiter::console
