// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program driven through the piped display, in a fresh directory.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <new>
#include <sstream>
#include <stdexcept>

#include "app/MainFlow.h"
#include "console/Failures.h"

#include "support/ScriptedRun.h"

namespace jupiter::app {
namespace {

using testing::defaultSettingsFile;
using testing::readFile;
using testing::runProgramWith;
using testing::writeFile;

// Runs the program from the title question to its exit status on scripted answers, then checks the
// transcript, the status and the settings file. Most tests write a settings file first, because
// without one the program goes to the dialog instead of the confirmation. A script holds one line
// for each question in order, so a question added or removed shifts every later answer. The last
// group bypasses the piped input and uses a display that throws, to reach the failure paths.
constexpr const char* titleQuestion = "                      DO YOU WANT TO CONTINUE (Y/N)? ";
constexpr const char* allDefaults = "\n\n\n\n\n\n";  // continue, then five empty dialog answers

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// GoogleTest builds a new fixture for each test and each parameter, so the directory lives exactly
// as long as one case and no settings file carries over to the next.
class Flow : public ::testing::Test {
protected:
    testing::TemporaryDirectory directory;
};

TEST_F(Flow, WithoutASettingsFileTheDialogWritesTheDefaultsAndTheProgramStartsOver) {
    const auto run = runProgramWith(std::string(allDefaults) + "N\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(readFile("JUPITER.cfg"), defaultSettingsFile);
    // The second title question is the proof of the restart; the script's final N answers it and
    // gives the status 0.
    EXPECT_EQ(countOf(run.transcript, titleQuestion), 2);
    EXPECT_NE(run.transcript.find(std::string(titleQuestion) + "\n"
                                  "     JUPITER.Cfg not found, or corrupt, enter data for new .cfg file\n"
                                  "\n"
                                  "Ephemeris Time - Universal Time (1990 value 57 seconds)\n"
                                  "Enter difference in seconds ? \n"
                                  "Time Zone (EDT = 4, EST = 5)\n"
                                  "Enter Time Zone? \n"
                                  "Latitude Grid Interval? \n"
                                  "Longitude Grid Interval ? \n"
                                  "\n"
                                  "Flattening Factor (Try for EGA Screen .70)? \n"),
              std::string::npos)
        << run.transcript;
    EXPECT_TRUE(run.errors.empty());
}

TEST_F(Flow, TheTitleScreenStandsAtItsRowsAndColumns) {
    const auto run = runProgramWith("N\n");
    EXPECT_EQ(run.status, 0);
    // Cutting the transcript at its first newline compares the whole first row, so a shifted
    // column or trailing text would fail.
    EXPECT_EQ(run.transcript.substr(0, run.transcript.find('\n')), std::string(24, ' ') + "PHYSICAL EPHEMERIS OF JUPITER");
    EXPECT_NE(run.transcript.find("\n CENTRAL MERIDIAN = THE JOVIAN"), std::string::npos);
    EXPECT_NE(run.transcript.find("\n MAGNITUDE        = BRIGHTNESS IN STELLAR MAGNITUDES\n\n" + std::string(titleQuestion) + "N\n"),
              std::string::npos);
}

TEST_F(Flow, TheSettingsDisplayShowsTheTextsAsReadWithShiftedFields) {
    // The header is taken as a whole line despite its comma, but the comma in "5,5" separates two
    // values. Everything after it moves up by one: zone 5, latitude 5, longitude 15, and the blank
    // line becomes the flattening, while .70 is left over.
    writeFile("JUPITER.cfg", "My header, with comma\r\n57\r\n5,5\r\n  15  \r\n\r\n.70\r\n");
    const auto run = runProgramWith("\nN\n");  // "N" at the confirmation runs the dialog
    EXPECT_NE(run.transcript.find("Data read from JUPITER.cfg, My header, with comma\n\n"
                                  "Ephemeris Time - Universal Time\n"
                                  "Enter difference in seconds = 57\n\n"
                                  "Time Zone (EDT = 4, EST = 5)\n"
                                  "Enter Time Zone = 5\n\n"
                                  "Latitude Grid Interval = 5\n"
                                  "Longitude Grid Interval = 15\n\n"
                                  "Flattening Factor =\n\n"  // the empty sixth line; trailing blanks are not printed

                                  "Run with these values (Y/n) ? N\n"
                                  "\n"
                                  "Ephemeris Time - Universal Time (1990 value 57 seconds)\n"),
              std::string::npos)
        << run.transcript;
    EXPECT_EQ(run.status, 1);  // input ended inside the dialog
    // The dialog was cut short, so the old file must still be there byte for byte.
    EXPECT_EQ(readFile("JUPITER.cfg"), "My header, with comma\r\n57\r\n5,5\r\n  15  \r\n\r\n.70\r\n");
}

struct ConfirmationCase {
    const char* answer;
    bool runsDialog;
};

// Flow supplies the directory and WithParamInterface the case, which lets TEST_P use both.
class Confirmation : public Flow, public ::testing::WithParamInterface<ConfirmationCase> {};

// The dialog and the date question are alternatives, so each case checks that one appears and the
// other does not. The script stops there; the status is left unchecked because the input ends in
// either branch.
TEST_P(Confirmation, OnlyNRunsTheDialog) {
    writeFile("JUPITER.cfg", defaultSettingsFile);
    const auto run = runProgramWith(std::string("\n") + GetParam().answer + "\n");
    EXPECT_EQ(run.transcript.find("(1990 value 57 seconds)") != std::string::npos, GetParam().runsDialog);
    EXPECT_EQ(run.transcript.find("Current Date") != std::string::npos, !GetParam().runsDialog);
}

// Blanks around the answer and its case do not matter, but the answer must be the single letter:
// "no" accepts the settings.
INSTANTIATE_TEST_SUITE_P(Answers, Confirmation, ::testing::Values(
    ConfirmationCase{"n", true}, ConfirmationCase{"N", true}, ConfirmationCase{"  n  ", true},
    ConfirmationCase{"", false}, ConfirmationCase{"Y", false}, ConfirmationCase{"no", false}));

struct QuestionCase {
    const char* answer;
    bool goesOn;
};

class ContinueQuestion : public Flow, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(ContinueQuestion, OnlyNEnds) {
    // The file is needed for the text looked for below, which the settings display prints only
    // after reading one.
    writeFile("JUPITER.cfg", defaultSettingsFile);
    const auto run = runProgramWith(std::string(GetParam().answer) + "\n");
    EXPECT_EQ(run.transcript.find("Data read from") != std::string::npos, GetParam().goesOn);
    EXPECT_EQ(run.status, GetParam().goesOn ? 1 : 0);  // going on, the input then ends too early
}

INSTANTIATE_TEST_SUITE_P(Answers, ContinueQuestion, ::testing::Values(
    QuestionCase{"N", false}, QuestionCase{"n", false}, QuestionCase{"  n ", false}, QuestionCase{"", true},
    QuestionCase{"Y", true}, QuestionCase{"yes", true}, QuestionCase{"no", true}));

// The clock's 20:00 on 15 September appears here as 1:00 UT on the 16th: five hours are added for
// the zone, 20 + 5 = 25, and the 24 that overflow go into the day.
constexpr const char* expectedResultScreen =
    "                         PHYSICAL EPHEMERIS OF JUPITER\n"
    "\n"
    "Date (Y,M,D): 1990 , 9 , 16                   SOUTH \\/ POLE\n"
    "Time (H,M,S UT): 1 , 0 , 0\n"
    "System I  meridian: 175.32\n"
    "System II meridian: 131.49\n"
    "P.A. of axis:        16.11\n"
    "Decl. of Earth:       0.83           |                              | System II\n"
    "Angular diameter:    33.5            |                              |\n"
    "Phase:                0.995          |                              | System I\n"
    "Magnitude:           -1.9            |                              |\n"
    "  Angular diameter at                |                              | System II\n"
    "    best opposition   ----------->\n"
    "     (48 arc sec)\n"
    "                                              NORTH /\\ POLE\n"
    "** ANOTHER DATE (Y/N) **? ";

// The fixed clock supplies both date and time, so the script holds nothing but empty answers; the
// last one declines another date.
TEST_F(Flow, ACycleWithTheClocksDateAndTimeShowsTheReport) {
    writeFile("JUPITER.cfg", defaultSettingsFile);
    const auto run = runProgramWith("\n\n\n\n\n");  // continue, accept, system date, system time, another date
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.transcript.find("Current Date 1990,09,15\n"
                                  "   Use system date (Y/n) ? \n"
                                  "20:00:00\n"
                                  "Use system time (Y/n) ? \n" + std::string(expectedResultScreen) + "\n"),
              std::string::npos)
        << run.transcript;
}

// The clock is set to a different year, so the expected screen can come only from the typed
// values. A date with two of its three numbers is asked for again. At the system time question
// "no" does refuse, unlike at the settings confirmation.
TEST_F(Flow, TypedDateAndTimeWithRedoFromStart) {
    writeFile("JUPITER.cfg", defaultSettingsFile);
    const auto run = runProgramWith("\n\nn\n1990,9\n1990 , 9 , 15\nno\n20,0,0\nn\n", {2024, 1, 5, 7, 3, 2.0});
    EXPECT_NE(run.transcript.find("Current Date 2024,01,05\n"
                                  "   Use system date (Y/n) ? n\n"
                                  "YR,MO,DAY  ? 1990,9\n"
                                  "Redo from start\n"
                                  "YR,MO,DAY  ? 1990 , 9 , 15\n"
                                  "07:03:02\n"
                                  "Use system time (Y/n) ? no\n"
                                  "Enter Local Time, (H,M,S) ? 20,0,0\n" + std::string(expectedResultScreen) + "n\n"),
              std::string::npos)
        << run.transcript;
    EXPECT_EQ(run.status, 0);
}

TEST_F(Flow, AnotherDateRepeatsTheCycleWithTheSameResult) {
    writeFile("JUPITER.cfg", defaultSettingsFile);
    // Each repeat goes back to the system date question, not to the title, so it takes two empty
    // answers. "y" and "Y" repeat, while "yes" ends the program: had it repeated, the input would
    // have run out at a question and the status would be 1.
    const auto run = runProgramWith("\n\n\n\ny\n\n\nY\n\n\nyes\n");
    EXPECT_EQ(countOf(run.transcript, expectedResultScreen), 3);
    EXPECT_EQ(run.status, 0);
}

TEST_F(Flow, AVeryLongAnswerWrapsAndScrollsAndIsAnsweredAsAnyOther) {
    writeFile("JUPITER.cfg", defaultSettingsFile);
    const std::string longAnswer(100000, 'y');
    // The long answer is used twice: at the title question, where anything but N goes on, and at
    // the date question, where it is no date and must be asked again.
    const auto run = runProgramWith(longAnswer + "\n\nn\n" + longAnswer + "\n1990,9,15\n\n\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.transcript.find("YR,MO,DAY  ? " + longAnswer + "\nRedo from start\n"), std::string::npos);
    EXPECT_NE(run.transcript.find(expectedResultScreen), std::string::npos);
}

TEST_F(Flow, DatesFarOutsideTheCalendarStillGiveAReport) {
    writeFile("JUPITER.cfg", defaultSettingsFile);
    // Hour 25 plus the zone's 5 gives 30, which becomes hour 6 on day 2. The month, minutes and
    // seconds are not normalised and reach the report as typed.
    const auto run = runProgramWith("\n\nn\n-100000,1e6,1\nn\n25,-61,1e9\n\n");
    EXPECT_EQ(run.status, 0) << run.transcript;
    EXPECT_NE(run.transcript.find("Date (Y,M,D):-100000 , 1000000 , 2    "), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find("Time (H,M,S UT): 6 ,-61 , 1000000000\n"), std::string::npos);
    EXPECT_NE(run.transcript.find("System I  meridian:"), std::string::npos);
}

struct DrawingSettingsCase {
    const char* latitude;
    const char* longitude;
    const char* flattening;
    int status;
};

class DrawingSettings : public Flow, public ::testing::WithParamInterface<DrawingSettingsCase> {};

TEST_P(DrawingSettings, NeitherHangNorCrashAndAHugeFlatteningFailsAsADrawingError) {
    const DrawingSettingsCase& c = GetParam();
    // The last three lines of the file are the values under test; the header, the 57 seconds and
    // the zone stay fixed.
    writeFile("JUPITER.cfg", std::string("h\r\n57\r\n5\r\n") + c.latitude + "\r\n" + c.longitude + "\r\n" + c.flattening + "\r\n");
    const auto run = runProgramWith("\n\n\n\n\n");
    // A drawing error must end the run with status 1 through the failure report, and a run with
    // status 0 must show neither the error nor the key prompt.
    EXPECT_EQ(run.status, c.status) << run.transcript;
    // The report is written at the cursor, over the legend's row.
    EXPECT_EQ(run.transcript.find("Illegal function call") != std::string::npos, c.status == 1);
    EXPECT_EQ(run.transcript.find("\nHit any key to return to system\n") != std::string::npos, c.status == 1);
}

// Zero, negative and enormous intervals still finish, as does .1. A flattening of 1e6 fails, and
// so does a tiny interval on either axis, even when the other is an ordinary 15.
INSTANTIATE_TEST_SUITE_P(Values, DrawingSettings, ::testing::Values(
    DrawingSettingsCase{"0", "0", ".70", 0}, DrawingSettingsCase{"-15", "-15", "-1", 0},
    DrawingSettingsCase{"1e300", "0", "0", 0}, DrawingSettingsCase{"15", "15", "2", 0},
    DrawingSettingsCase{"15", "15", "1e6", 1}, DrawingSettingsCase{".1", ".1", ".70", 0},
    // A grid finer than the drawing can show, down to intervals lost in the rounding.
    DrawingSettingsCase{"1e-9", "15", ".70", 1}, DrawingSettingsCase{"15", "1e-6", ".70", 1},
    DrawingSettingsCase{"1e-300", "1e-300", ".70", 1}));

struct EndOfInputCase {
    const char* answers;
    int status;
};

class EndOfInput : public Flow, public ::testing::WithParamInterface<EndOfInputCase> {};

// Running out of input is an error while the program still needs an answer, but counts as a
// refusal once a report has been shown.
TEST_P(EndOfInput, IsAnErrorExceptAtTheAnotherDateQuestion) {
    writeFile("JUPITER.cfg", defaultSettingsFile);
    const auto run = runProgramWith(GetParam().answers);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.errors.empty(), GetParam().status == 0) << run.errors;
    // A reader that took the end of input for a wrong answer would ask again and again, which this
    // bound would catch.
    EXPECT_LE(countOf(run.transcript, "Redo from start"), 1);  // only for the one wrong answer
}

// The scripts stop in turn at the title, the confirmation, the system date, the typed date, the
// typed date asked again, the system time, the typed time and, with status 0, the question about
// another date.
INSTANTIATE_TEST_SUITE_P(Questions, EndOfInput, ::testing::Values(
    EndOfInputCase{"", 1}, EndOfInputCase{"\n", 1}, EndOfInputCase{"\n\n", 1}, EndOfInputCase{"\n\nn\n", 1},
    EndOfInputCase{"\n\nn\n1990,9\n", 1}, EndOfInputCase{"\n\n\n", 1}, EndOfInputCase{"\n\n\nn\n", 1},
    EndOfInputCase{"\n\n\n\n", 0}));

// A display on which the first question and the failure report's wait go wrong in a chosen way.
struct Faults {
    const char* name;
    // Plain function pointers suffice because the lambdas in the table capture nothing; each of
    // them throws the fault it stands for.
    void (*atFirstQuestion)();
    void (*atTheWait)();  // nullptr: a key is pressed
    int status;
    const char* reported;  // the failure report's message; nullptr when none is shown
};

// Stands in for the piped display and counts how often the program waits for a key and how often
// it finishes, the two calls the test checks.
class FaultyDisplay : public console::Display {
public:
    explicit FaultyDisplay(const Faults& faults) : faults_(faults) {}
    std::optional<std::string> readLine(console::ScreenModel&) override {
        faults_.atFirstQuestion();
        return std::nullopt;
    }
    void waitForKey(console::ScreenModel&) override {
        // Counted before the fault is raised, so that a wait that throws is still recorded.
        ++waits;
        if (faults_.atTheWait) faults_.atTheWait();
    }
    void finish(console::ScreenModel&) override { ++finishes; }
    int waits = 0, finishes = 0;

private:
    // Held by reference, so the case must outlive the display; GoogleTest keeps the parameter for
    // the whole test.
    const Faults& faults_;
};

class Fault : public ::testing::TestWithParam<Faults> {};

TEST_P(Fault, EndsThroughTheFailureReportOrItsSignalAndNeverEscapes) {
    FaultyDisplay display(GetParam());
    console::Console console(display, [] { return testing::fixedClockReading(); });
    std::ostringstream errors;
    EXPECT_EQ(runProgram(console, errors), GetParam().status);
    std::string screen;
    // Screen rows are numbered from 1. Joining them with newlines lets one search check that the
    // prompt stands on the row directly below the message.
    for (int row = 1; row <= 25; ++row) screen += console.screen().rowText(row) + "\n";
    if (GetParam().reported) {
        EXPECT_NE(screen.find(std::string(GetParam().reported) + "\nHit any key to return to system"), std::string::npos)
            << screen;
    }
    // A signal at a question ends the program without a report, so no key is waited for; every
    // reported failure waits exactly once, even if that wait fails too.
    EXPECT_EQ(display.waits, GetParam().reported ? 1 : 0);
    EXPECT_EQ(display.finishes, 1);  // the display is always left as the program ends
}

// A signal gives 128 plus its number: SIGTERM 128 + 15 = 143, SIGHUP 129, SIGINT 130. A signal
// during the wait replaces the failure's status 1, whereas a second failure there leaves both the
// status and the first message as they were. The closing lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(Faults, Fault, ::testing::Values(
    Faults{"UnexpectedException", [] { throw std::logic_error("unforeseen"); }, nullptr, 1, "Internal error"},
    Faults{"OutOfMemory", [] { throw std::bad_alloc(); }, nullptr, 1, "Out of memory"},
    Faults{"InterruptAtTheWait", [] { throw console::ConsoleFailure("Overflow"); },
           [] { throw console::Interrupted(SIGTERM); }, 143, "Overflow"},
    Faults{"HangUpAtTheWait", [] { throw console::ConsoleFailure("Overflow"); },
           [] { throw console::Interrupted(SIGHUP); }, 129, "Overflow"},
    Faults{"FailureAtTheWait", [] { throw console::ConsoleFailure("Overflow"); },
           [] { throw console::ConsoleFailure("Device I/O error"); }, 1, "Overflow"},
    Faults{"InterruptAtAQuestion", [] { throw console::Interrupted(SIGINT); }, nullptr, 130, nullptr}),
    [](const auto& generated) { return std::string(generated.param.name); });

}  // namespace
}  // namespace jupiter::app
