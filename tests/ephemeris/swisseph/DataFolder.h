// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folders of ephemeris files for the tests: Debian's as installed, or a fresh
// folder holding links to some of them, removed again at the end.
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "ephemeris/swisseph/Library.h"

namespace jupiter::ephemeris::swisseph::testing {

class DataFolder {
public:
    // A folder with links to `files` of Debian's data folder ("sepl_18.se1", "sat").
    explicit DataFolder(std::initializer_list<const char*> files) {
        std::string pattern = (std::filesystem::temp_directory_path() / "jupiter-swisseph-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder in " + pattern);
        path_ = pattern;
        for (const char* file : files) {
            std::filesystem::create_symlink(std::filesystem::path(debianDataPath) / file, path_ / file);
        }
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// The tests name their folders, which the library's own variable would
// override: a base of their fixtures, constructed before the fixtures' members.
struct WithoutLibraryPathVariable {
    WithoutLibraryPathVariable() { unsetenv("SE_EPHE_PATH"); }
};

}  // namespace jupiter::ephemeris::swisseph::testing
