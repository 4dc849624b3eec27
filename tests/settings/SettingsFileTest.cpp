// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/ScriptedRun.h"

namespace jupiter::settings {
namespace {

using namespace std::string_literals;
using testing::readFile;
using testing::writeFile;

// Puts a prepared JUPITER.cfg, or something odd under that name, into a temporary directory, lets
// the settings code meet it, and checks the transcript, the exit status and what is left on disk.
// The table of file contents goes straight through loadSettings, while the later tests run the
// whole program on scripted answers. Paths are relative, so a test creates its TemporaryDirectory
// before it touches a file. The text here marks the failure path: it shows up when the file could
// not be used and new values are needed.
constexpr const char* notFound = "     JUPITER.Cfg not found, or corrupt, enter data for new .cfg file";

// Lists the names in the current directory, without descending into subdirectories. The order of a
// directory_iterator is unspecified, so the names are sorted before they are compared. Comparing
// the whole list also shows up a temporary file left behind by a write.
std::vector<std::string> directoryEntries() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

struct FileCase {
    const char* name;
    // A std::string rather than a C string, because a case may hold NUL bytes, which would end a C
    // string early.
    std::string contents;
    bool readable;
    // Cases that are not readable leave this empty, as the test returns before looking at it.
    Settings expected;  // the texts when readable
};

class ReadingTheFile : public ::testing::TestWithParam<FileCase> {};

// Checks both outcomes with one script: an accepted file makes loadSettings return true and leaves
// the texts in settings, a refused one shows the notFound text and runs the dialog. Of the six
// empty lines, the dialog path uses one to go on and five to take the defaults of its five values.
TEST_P(ReadingTheFile, GivesTheTextsOrTheFailurePath) {
    testing::TemporaryDirectory directory;
    writeFile("JUPITER.cfg", GetParam().contents);
    // Accept what was read, or answer the dialog with its defaults.
    testing::ScriptedConsole scripted("\n\n\n\n\n\n");
    Settings settings;
    const bool accepted = loadSettings(scripted.console, settings);
    EXPECT_EQ(accepted, GetParam().readable);
    const std::string transcript = scripted.output.str();
    EXPECT_EQ(transcript.find(notFound) != std::string::npos, !GetParam().readable) << transcript;
    // The header of the EscapesInTheHeader case begins with an escape byte. It must be kept in
    // headerLine, yet must not reach the output, where a terminal would obey it.
    EXPECT_EQ(transcript.find('\x1b'), std::string::npos);
    if (!accepted) {
        // Taking each default must write the same bytes as the default file, line ends included.
        EXPECT_EQ(readFile("JUPITER.cfg"), testing::defaultSettingsFile);
        return;
    }
    const Settings& e = GetParam().expected;
    EXPECT_EQ(settings.headerLine, e.headerLine);
    EXPECT_EQ(settings.etMinusUtText, e.etMinusUtText);
    EXPECT_EQ(settings.timeZoneText, e.timeZoneText);
    EXPECT_EQ(settings.latitudeGridIntervalText, e.latitudeGridIntervalText);
    EXPECT_EQ(settings.longitudeGridIntervalText, e.longitudeGridIntervalText);
    EXPECT_EQ(settings.flatteningFactorText, e.flatteningFactorText);
    // The number must be what the console's own conversion makes of the text. Comparing the two
    // covers odd texts, such as a 5 followed by a NUL, without stating their value here.
    EXPECT_EQ(settings.timeZone, scripted.console.toNumber(e.timeZoneText));
    EXPECT_EQ(settings.flatteningFactor, scripted.console.toNumber(e.flatteningFactorText));
}

// Builds the expected texts, with the parameters in the order of the lines in the file. The
// numeric fields are not set, so a comparison must use the texts alone.
Settings texts(std::string header, std::string a, std::string b, std::string c, std::string d, std::string e) {
    Settings s;
    s.headerLine = header, s.etMinusUtText = a, s.timeZoneText = b;
    s.latitudeGridIntervalText = c, s.longitudeGridIntervalText = d, s.flatteningFactorText = e;
    return s;
}

// A file is refused when it yields fewer than six texts: with its first line deleted, 57 becomes
// the header and one value is missing. A comma also separates values, so "5,5" fills the time zone
// and the latitude interval, the two 15s move on to the longitude interval and the flattening, and
// .70 is left unread. CR LF, a lone LF and a lone CR each end a line, and the last line may lack
// its end. An empty line counts as an empty text.
INSTANTIATE_TEST_SUITE_P(Files, ReadingTheFile, ::testing::Values(
    FileCase{"Default", testing::defaultSettingsFile, true, texts("Configuration file for JUPITER Ephemeris", "57", "5", "15", "15", ".70")},
    FileCase{"Empty", "", false, {}},
    FileCase{"FiveLines", "h\r\n57\r\n5\r\n15\r\n15\r\n", false, {}},
    FileCase{"FirstLineDeleted", "57\r\n5\r\n15\r\n15\r\n.70\r\n", false, {}},
    FileCase{"ShiftedByAComma", "h\r\n57\r\n5,5\r\n15\r\n15\r\n.70\r\n", true, texts("h", "57", "5", "5", "15", "15")},
    FileCase{"LineFeedsOnly", "h\n57\n5\n15\n15\n.70\n", true, texts("h", "57", "5", "15", "15", ".70")},
    FileCase{"CarriageReturnsOnly", "h\r57\r5\r15\r15\r.70\r", true, texts("h", "57", "5", "15", "15", ".70")},
    FileCase{"NoFinalLineEnd", "h\r\n57\r\n5\r\n15\r\n15\r\n.70", true, texts("h", "57", "5", "15", "15", ".70")},
    FileCase{"EmptyValueLines", "h\r\n\r\n5\r\n\r\n15\r\n\r\n", true, texts("h", "", "5", "", "15", "")},
    FileCase{"NulBytes", "h\0x\r\n57\r\n5\0\r\n15\r\n15\r\n.70\r\n"s, true,
             texts("h\0x"s, "57", "5\0"s, "15", "15", ".70")},
    FileCase{"EscapesInTheHeader", "\x1b[2J\x07\xEF\xBB\xBFh\xFF\r\n57\r\n5\r\n15\r\n15\r\n.70\r\n", true,
             texts("\x1b[2J\x07\xEF\xBB\xBFh\xFF", "57", "5", "15", "15", ".70")},
    FileCase{"VeryLongLines", std::string(1 << 20, 'h') + "\r\n57\r\n5\r\n15\r\n15" + std::string(1 << 20, 'x') + "\r\n.70\r\n",
             true, texts(std::string(1 << 20, 'h'), "57", "5", "15", "15" + std::string(1 << 20, 'x'), ".70")}),
    [](const auto& generated) { return std::string(generated.param.name); });

// A directory can be neither read as settings nor replaced by a file, so the run passes through
// the notFound text and then ends with status 1. The directory must still be there, with nothing
// new beside it.
TEST(SettingsFile, ADirectoryInItsPlaceTakesTheFailurePathAndTheWriteFails) {
    testing::TemporaryDirectory directory;
    std::filesystem::create_directory("JUPITER.cfg");
    const auto run = testing::runProgramWith("\n\n\n\n\n\n\n");
    EXPECT_NE(run.transcript.find(notFound), std::string::npos);
    EXPECT_NE(run.transcript.find("Hit any key to return to system"), std::string::npos);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.transcript.find("Enter difference in seconds"), std::string::npos);  // before the first question
    EXPECT_TRUE(std::filesystem::is_directory("JUPITER.cfg"));
    EXPECT_EQ(directoryEntries(), std::vector<std::string>{"JUPITER.cfg"});
}

// 1e999 is above the largest double, about 1.8e308. The file still has six texts, so it is read
// and shown. The first empty line goes on and the second accepts the values; the expected
// transcript has the overflow straight after that question, so reading the texts alone does not
// raise it.
TEST(SettingsFile, AValueBeyondDoubleRangeEndsThroughTheFailureReport) {
    testing::TemporaryDirectory directory;
    writeFile("JUPITER.cfg", "h\r\n57\r\n1e999\r\n15\r\n15\r\n.70\r\n");
    const auto run = testing::runProgramWith("\n\n\n");
    EXPECT_NE(run.transcript.find("Run with these values (Y/n) ? \nOverflow\nHit any key to return to system\n"),
              std::string::npos)
        << run.transcript;
    EXPECT_EQ(run.status, 1);
}

// The answers 62 and 4 have been taken when the input runs out. None of them may reach the disk:
// the file must keep its earlier bytes, and no partly written file may lie beside it.
TEST(SettingsFile, AnUnfinishedDialogLeavesTheEarlierFileAsItWas) {
    testing::TemporaryDirectory directory;
    const std::string earlier = "Mine\r\n60\r\n4\r\n10\r\n10\r\n.75\r\n";
    writeFile("JUPITER.cfg", earlier);
    const auto run = testing::runProgramWith("\nn\n62\n4\n");  // the input ends at the third question
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(run.errors.empty());
    EXPECT_EQ(readFile("JUPITER.cfg"), earlier);
    EXPECT_EQ(directoryEntries(), std::vector<std::string>{"JUPITER.cfg"});
}

TEST(SettingsFile, AFullDiskEndsThroughTheFailureReport) {
    testing::TemporaryDirectory directory;
    // On Linux, a write to /dev/full fails with ENOSPC, the error of a full disk, so the test
    // needs no disk that is really full.
    std::filesystem::create_symlink("/dev/full", "JUPITER.cfg");
    // A device is no settings file: the dialog runs, and the file it closes cannot be written.
    const auto run = testing::runProgramWith("\n\n\n\n\n\n");
    EXPECT_NE(run.transcript.find(notFound), std::string::npos);
    EXPECT_NE(run.transcript.find("Disk full\nHit any key to return to system\n"), std::string::npos) << run.transcript;
    EXPECT_EQ(run.status, 1);
    // The link must survive the failed write; a replacement by renaming would have put an ordinary
    // file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink("JUPITER.cfg"));
    EXPECT_EQ(directoryEntries(), std::vector<std::string>{"JUPITER.cfg"});
}

// Renaming a new file over JUPITER.cfg would destroy the link and leave its target old, so the
// write has to reach the file behind the link. The old target has a single line and is refused as
// settings, which is why the script holds no answer that refuses shown values. The final N ends
// the run at the continue question.
TEST(SettingsFile, ALinkToAFileIsKeptAndTheFileReplaced) {
    testing::TemporaryDirectory directory;
    std::filesystem::create_directory("elsewhere");
    writeFile("elsewhere/settings", "old\r\n");
    std::filesystem::create_symlink("elsewhere/settings", "JUPITER.cfg");
    const auto run = testing::runProgramWith("\n\n\n\n\n\nN\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink("JUPITER.cfg"));
    EXPECT_EQ(readFile("elsewhere/settings"), testing::defaultSettingsFile);
}

// Answers that go on, refuse the values shown (where they are shown), take
// every default of the dialog and end at the next continue question.
constexpr const char* refuseThenDefaults = "\nn\n\n\n\n\n\nN\n";
constexpr const char* firstQuestion = "Enter difference in seconds ?";  // the prompt, not the display of the values

// Follows links, so for a link this is the mode of its target.
std::filesystem::perms permissionsOf(const char* path) { return std::filesystem::status(path).permissions(); }

// The parameter is the mode given to JUPITER.cfg. Only the TEST_P below uses this fixture: the
// plain TESTs that share its name derive from ::testing::Test, so they repeat the check for the
// superuser themselves.
class SettingsFileAsAnOrdinaryUser : public ::testing::TestWithParam<std::filesystem::perms> {
protected:
    // Permission bits do not stop the superuser, so the expected refusal would not happen. A skip
    // in SetUp also keeps the test body from running.
    void SetUp() override {
        if (geteuid() == 0) GTEST_SKIP() << "the superuser may write every file; run as an ordinary user";
    }
};

TEST_P(SettingsFileAsAnOrdinaryUser, AFileTheUserMayNotWriteEndsInTheFailureReportBeforeTheFirstQuestion) {
    // Mode 444 is shown and refused; mode 000 cannot be read, so the dialog runs as for a missing file.
    testing::TemporaryDirectory directory;
    const std::string earlier = "Mine\r\n60\r\n4\r\n10\r\n10\r\n.75\r\n";
    writeFile("JUPITER.cfg", earlier);
    std::filesystem::permissions("JUPITER.cfg", GetParam());
    const auto run = testing::runProgramWith(refuseThenDefaults);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.transcript.find("\nPermission denied\nHit any key to return to system\n"), std::string::npos)
        << run.transcript;
    // Write access has to be found out before the dialog starts, so that the user does not type
    // five values that cannot be saved.
    EXPECT_EQ(run.transcript.find(firstQuestion), std::string::npos) << run.transcript;
    EXPECT_EQ(permissionsOf("JUPITER.cfg"), GetParam());
    // Mode 000 would keep the test itself from reading the file. The owner may change the mode
    // even without any access bits, and this comes after the mode has been checked.
    std::filesystem::permissions("JUPITER.cfg", std::filesystem::perms::owner_read);
    EXPECT_EQ(readFile("JUPITER.cfg"), earlier);
    EXPECT_EQ(directoryEntries(), std::vector<std::string>{"JUPITER.cfg"});
}

INSTANTIATE_TEST_SUITE_P(Modes, SettingsFileAsAnOrdinaryUser,
                         ::testing::Values(std::filesystem::perms{0444}, std::filesystem::perms::none));

// Replacing a file by renaming needs write permission on the directory, which is taken away here,
// while writing into an existing file needs it only on the file. The run must therefore succeed by
// writing in place, which the unchanged inode number shows.
TEST(SettingsFileAsAnOrdinaryUser, AWritableFileInAReadOnlyDirectoryIsRewrittenInPlace) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only directories";
    testing::TemporaryDirectory directory;
    writeFile("JUPITER.cfg", "Mine\r\n60\r\n4\r\n10\r\n10\r\n.75\r\n");
    struct stat before {};
    stat("JUPITER.cfg", &before);
    // Read and search permission remain, so the program can still list the directory and open the
    // file, but cannot create, rename or delete an entry.
    std::filesystem::permissions(".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto run = testing::runProgramWith(refuseThenDefaults);
    // Restored before the first check, so that whatever the outcome the entries of the directory
    // can be removed again.
    std::filesystem::permissions(".", std::filesystem::perms::owner_all);
    EXPECT_EQ(run.status, 0) << run.transcript;
    EXPECT_EQ(readFile("JUPITER.cfg"), testing::defaultSettingsFile);
    struct stat after {};
    stat("JUPITER.cfg", &after);
    EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, written in place
    EXPECT_EQ(directoryEntries(), std::vector<std::string>{"JUPITER.cfg"});
}

// With no file to open, saving would have to create one, which the directory forbids. That must
// come out before the first question, as it does for a file that may not be written. The directory
// stays empty, so no trial file remains either.
TEST(SettingsFileAsAnOrdinaryUser, NoFileInAReadOnlyDirectoryEndsInTheFailureReportBeforeTheFirstQuestion) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only directories";
    testing::TemporaryDirectory directory;
    std::filesystem::permissions(".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto run = testing::runProgramWith(refuseThenDefaults);
    std::filesystem::permissions(".", std::filesystem::perms::owner_all);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.transcript.find("\nPermission denied\nHit any key to return to system\n"), std::string::npos);
    EXPECT_EQ(run.transcript.find(firstQuestion), std::string::npos);
    EXPECT_TRUE(directoryEntries().empty());
}

// The parameter is the mode that JUPITER.cfg has before the run and must still have after it.
class ReplacedFile : public ::testing::TestWithParam<std::filesystem::perms> {};

// Compares the whole mode, so added bits fail as well as lost ones. 0602 and 0660 hold write bits
// for group or others that a common umask of 022 would clear from a newly created file, so leaving
// the mode to the umask would not pass.
TEST_P(ReplacedFile, KeepsExactlyItsMode) {
    // A corrupt file, so that the dialog runs for the superuser and an ordinary user alike.
    testing::TemporaryDirectory directory;
    writeFile("JUPITER.cfg", "h\r\n");
    std::filesystem::permissions("JUPITER.cfg", GetParam());
    const auto run = testing::runProgramWith("\n\n\n\n\n\nN\n");
    EXPECT_EQ(run.status, 0) << run.transcript;
    EXPECT_EQ(permissionsOf("JUPITER.cfg"), GetParam());
    // Only after the mode has been checked: a file of mode 0200 has to be made readable before an
    // ordinary user can compare its contents.
    std::filesystem::permissions("JUPITER.cfg", std::filesystem::perms::owner_read);
    EXPECT_EQ(readFile("JUPITER.cfg"), testing::defaultSettingsFile);
}

// Write-only for its owner, and modes without the owner's read bit, which a
// replacement must not add.
INSTANTIATE_TEST_SUITE_P(Modes, ReplacedFile,
                         ::testing::Values(std::filesystem::perms{0200}, std::filesystem::perms{0640},
                                           std::filesystem::perms{0602}, std::filesystem::perms{0660}));

struct OddEntryCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything. It is called
    // with the temporary directory as the current one and after "elsewhere" exists, which the
    // links rely on.
    void (*make)();
    // Expected as a line of its own, directly before the line that asks for a key.
    const char* message;
};

class OddEntry : public ::testing::TestWithParam<OddEntryCase> {};

// Each entry is something other than a usable file, so the run reports it as not found, then fails
// before the first question because it cannot be written either. Afterwards the entry must have
// its old type, and a link its old target.
TEST_P(OddEntry, EndsInTheFailureReportBeforeTheFirstQuestionAndStaysAsItWas) {
    testing::TemporaryDirectory directory;
    std::filesystem::create_directory("elsewhere");
    GetParam().make();
    // symlink_status looks at the link itself. Following it would report a dangling link as not
    // found and a link to a directory as a directory, and a replaced link could go unnoticed.
    const auto type = std::filesystem::symlink_status("JUPITER.cfg").type();
    // A plain open of a FIFO for reading waits until some process opens it for writing. None does
    // here, so the Fifo case would hang if the program opened it that way.
    const auto run = testing::runProgramWith(refuseThenDefaults);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.transcript.find(notFound), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find(std::string("\n") + GetParam().message + "\nHit any key to return to system\n"),
              std::string::npos)
        << run.transcript;
    EXPECT_EQ(run.transcript.find(firstQuestion), std::string::npos);
    EXPECT_EQ(std::filesystem::symlink_status("JUPITER.cfg").type(), type);
    if (type == std::filesystem::file_type::symlink) {
        EXPECT_EQ(std::filesystem::read_symlink("JUPITER.cfg"), "elsewhere/x");
    }
    // Only the top level is listed, so the directory elsewhere/x of the last case does not appear.
    EXPECT_EQ(directoryEntries(), (std::vector<std::string>{"JUPITER.cfg", "elsewhere"}));
}

// For the dangling link, the directory elsewhere exists but x in it does not, and the run must
// report this rather than create the target. ASSERT_EQ returns from the lambda only, not from the
// test that called it.
INSTANTIATE_TEST_SUITE_P(Entries, OddEntry, ::testing::Values(
    OddEntryCase{"Fifo", [] { ASSERT_EQ(mkfifo("JUPITER.cfg", 0644), 0); }, "Path/File access error"},
    OddEntryCase{"DanglingLink", [] { std::filesystem::create_symlink("elsewhere/x", "JUPITER.cfg"); }, "Path not found"},
    OddEntryCase{"LinkToADirectory",
                 [] {
                     std::filesystem::create_directory("elsewhere/x");
                     // A relative target is resolved from the directory that holds the link, so
                     // this names the directory made just before.
                     std::filesystem::create_symlink("elsewhere/x", "JUPITER.cfg");
                 },
                 "Path/File access error"}),
    [](const auto& generated) { return std::string(generated.param.name); });

}  // namespace
}  // namespace jupiter::settings
