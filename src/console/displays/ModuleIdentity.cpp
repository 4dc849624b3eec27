// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/ModuleIdentity.h"

#include <link.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace jupiter::console {
namespace {

// Bounds on what is read of a file that may be anything: the table of
// section names, and the identity, which is a digest of 64 digits.
constexpr std::size_t largestSectionNames = 65536;
// A section larger than this is never allocated or read; readModuleIdentity then reports that no
// identity was found.
constexpr std::size_t largestIdentity = 4096;

// The ELF class and byte order of the program itself.
constexpr unsigned char ourClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char ourByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// The caller sizes `records` first, and that size decides how many bytes are read. A file that
// ends early sets the stream's fail bit, so a partly filled vector comes back as false.
template <typename Record>
bool readRecords(std::ifstream& file, std::uint64_t offset, std::vector<Record>& records) {
    file.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(
        file.read(reinterpret_cast<char*>(records.data()), static_cast<std::streamsize>(records.size() * sizeof(Record))));
}

// The class and byte order must match before the wider header fields mean anything here. The entry
// size lets the section table be read as an array of ElfW(Shdr), and the last test keeps the index
// of the names section inside that table, which also rules out an empty one.
bool isOurKindOfElf(const ElfW(Ehdr) & header) {
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == ourClass &&
           header.e_ident[EI_DATA] == ourByteOrder && header.e_shentsize == sizeof(ElfW(Shdr)) &&
           header.e_shstrndx < header.e_shnum;
}

}  // namespace

ModuleIdentity readModuleIdentity(const std::filesystem::path& path, const char* section) {
    const auto failed = [&path](const std::string& why) { return ModuleIdentity{{}, path.string() + ": " + why}; };
    std::ifstream file(path, std::ios::binary);
    if (!file) return failed(std::strerror(errno));
    std::vector<ElfW(Ehdr)> header(1);
    if (!readRecords(file, 0, header) || !isOurKindOfElf(header[0]))
        return failed("not a shared object of this machine's kind");
    // e_shnum is a 16-bit field, so the table has at most 65535 entries and needs no bound of its
    // own.
    std::vector<ElfW(Shdr)> sections(header[0].e_shnum);
    if (!readRecords(file, header[0].e_shoff, sections)) return failed("its section table is cut short");
    const ElfW(Shdr)& namesSection = sections[header[0].e_shstrndx];
    if (namesSection.sh_size > largestSectionNames) return failed("its section names are too long");
    std::vector<char> names(namesSection.sh_size);
    if (!readRecords(file, namesSection.sh_offset, names)) return failed("its section names are cut short");
    names.push_back('\0');  // a last name without its end stops here
    for (const ElfW(Shdr)& candidate : sections) {
        // sh_name is an offset into `names` taken from the file, so it is checked before strcmp
        // follows it. With 10 bytes, the added NUL included, offsets 0 to 9 pass.
        if (candidate.sh_name >= names.size() || std::strcmp(&names[candidate.sh_name], section) != 0) continue;
        if (candidate.sh_size > largestIdentity) break;
        std::vector<char> contents(candidate.sh_size);
        if (!readRecords(file, candidate.sh_offset, contents)) return failed("its identity is cut short");
        // strnlen stops at the section's end when it holds no NUL: 64 digits and a NUL give 64
        // characters, and 64 digits alone give the same.
        return {std::string(contents.data(), strnlen(contents.data(), contents.size())), {}};
    }
    return failed("it carries no build identity of jupiter's");
}

}  // namespace jupiter::console
