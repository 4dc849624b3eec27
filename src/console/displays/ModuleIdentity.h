// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The build identity that the window's module carries in a section of its
// own (WindowModule.h), read from the file as it lies on disk, before it is
// loaded: a module of another build is refused without loading it and the
// fifty-odd libraries beneath it, or running any of its code.
#include <filesystem>
#include <string>

namespace jupiter::console {

struct ModuleIdentity {
    std::string identity;  // empty when it could not be read
    std::string failure;   // why not
};

// The contents of the ELF section `section` of the shared object at `path`,
// up to its first NUL, when the file is an ELF object of this machine's kind.
ModuleIdentity readModuleIdentity(const std::filesystem::path& path, const char* section);

}  // namespace jupiter::console
