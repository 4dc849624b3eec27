// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

}  // namespace
}  // namespace jupiter::console
