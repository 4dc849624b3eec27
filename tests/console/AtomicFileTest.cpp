// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/AtomicFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/ScriptedRun.h"

namespace jupiter::console {
namespace {

// Whatever the umask, the program must be able to read back the file it has
// just written (a browser's runtime starts with a umask of 0777).
TEST(AtomicFile, ANewFileStaysReadableAndWritableByItsOwnerUnderAnyUmask) {
    testing::TemporaryDirectory directory;
    const mode_t previous = umask(0777);
    {
        AtomicFile file("new.txt");
        file.writeLine("text");
        file.commit();
    }
    umask(previous);
    struct stat status {};
    ASSERT_EQ(stat("new.txt", &status), 0);
    EXPECT_EQ(status.st_mode & 0777, S_IRUSR | S_IWUSR);
    EXPECT_EQ(testing::readFile("new.txt"), "text\r\n");
}

void makeOld(const char* name) {
    // Two minutes ago, for the entry itself (a link is not followed).
    const timespec old[2] = {{std::time(nullptr) - 120, 0}, {std::time(nullptr) - 120, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, name, old, AT_SYMLINK_NOFOLLOW), 0) << name;
}

TEST(AtomicFile, RemovesTheUsersOwnStaleTemporaryFilesOfTheTargetAndNothingElse) {
    // What a run killed while it wrote the file leaves, and what looks like it.
    testing::TemporaryDirectory directory;
    struct Entry {
        const char* name;
        bool old;
        bool removed;
    };
    const Entry entries[] = {
        {"JUPITER.cfg.aZ09xy", true, true},    // a killed run's
        {"JUPITER.cfg.Fresh1", false, false},  // a run that is writing it now
        {"JUPITER.cfg.aZ09x", true, false},    // five letters
        {"JUPITER.cfg.aZ09xyz", true, false},  // seven
        {"JUPITER.cfg.aZ-9xy", true, false},   // not mkstemp's letters
        {"JUPITER.cfgXaZ09xy", true, false},   // no dot
        {"OTHER.cfg.aZ09xy", true, false},     // another file's
    };
    for (const Entry& entry : entries) {
        testing::writeFile(entry.name, "left\r\n");
        if (entry.old) makeOld(entry.name);
    }
    std::filesystem::create_directory("JUPITER.cfg.Folder");
    makeOld("JUPITER.cfg.Folder");
    std::filesystem::create_symlink("JUPITER.cfg.aZ09xy", "JUPITER.cfg.Linked");
    makeOld("JUPITER.cfg.Linked");
    const bool asRoot = geteuid() == 0;
    if (asRoot) {  // another user's file, which only the superuser can make
        testing::writeFile("JUPITER.cfg.Theirs", "theirs\r\n");
        ASSERT_EQ(chown("JUPITER.cfg.Theirs", 65534, 65534), 0);
        makeOld("JUPITER.cfg.Theirs");
    }

    AtomicFile file("JUPITER.cfg");
    file.writeLine("new");
    file.commit();

    for (const Entry& entry : entries)
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(entry.name)), !entry.removed) << entry.name;
    EXPECT_TRUE(std::filesystem::is_directory("JUPITER.cfg.Folder"));
    EXPECT_TRUE(std::filesystem::is_symlink("JUPITER.cfg.Linked"));
    if (asRoot) {
        EXPECT_TRUE(std::filesystem::exists("JUPITER.cfg.Theirs"));
    }
    EXPECT_EQ(testing::readFile("JUPITER.cfg"), "new\r\n");
}

}  // namespace
}  // namespace jupiter::console
