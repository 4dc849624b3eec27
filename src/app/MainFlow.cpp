// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainFlow.h"

#include <array>
#include <cstring>
#include <new>
#include <ostream>
#include <string>

#include "console/Failures.h"
#include "app/Computation.h"
#include "app/DateEntry.h"
#include "app/UniversalTime.h"
#include "presentation/Disk.h"
#include "presentation/Labels.h"
#include "presentation/Report.h"
#include "settings/SettingsFile.h"

namespace jupiter::app {
namespace {

using console::Console;

// Light grey on black for everything up to the drawing.
constexpr int reportForeground = 7;
constexpr int reportBackground = 0;
constexpr int anotherDateRow = 16;

struct TitleRow {
    int tab;  // 0 for none
    const char* text;
};

// Rows 1 to 19 of the title screen; row 20 is the continue question.
constexpr std::array<TitleRow, 19> titleRows{{
    {25, "PHYSICAL EPHEMERIS OF JUPITER"},
    {0, ""},
    {23, "EGA graphics version: author"},
    {0, ""},
    {0, "    Adapted from a home-computer version by its author (online user id)"},
    {0, " Calculations published in an astronomy magazine, first issue"},
    {0, " and in a later issue of the same magazine"},
    {0, ""},
    {0, " THE PROGRAM ASKS FOR A DATE AND UT TIME, THEN PRESENTS OBSERVATIONAL DATA"},
    {0, " ABOUT THE PLANET JUPITER, AS WELL AS A LINE DRAWING REPRESENTING THE TILT AND"},
    {0, " SIZE OF JUPITER AS COMPARED TO THE MOST FAVORABLE OPPOSITION."},
    {0, ""},
    {0, " CENTRAL MERIDIAN = THE JOVIAN MERIDIAN OF LATITUDE FACING TOWARDS EARTH"},
    {0, " P. A. OF AXIS    = THE POSITION ANGLE OF THE JOVIAN POLE"},
    {0, " DECL. OF EARTH   = THE AMOUNT OF JUPITER AXIS TILT RELATIVE TO EARTH"},
    {0, " ANGULAR DIAMETER = APPARENT JUPITER DIAMETER IN ARC SECONDS"},
    {0, " PHASE            = PER CENT OF PLANET ILLUMINATED BY AS SEEN FROM EARTH"},
    {0, " MAGNITUDE        = BRIGHTNESS IN STELLAR MAGNITUDES"},
    {0, ""},
}};

// The date as entered and the time of day as converted to UT, for the report.
presentation::ReportedTime reportedTime(const ObservationTime& time) {
    return {time.reportYear, time.reportMonth, time.reportDay, time.hour, time.minute, time.second};
}

void computeAndShow(Console& console, ProgramRecords& records, double etMinusUtApplied) {
    ObservationTime& time = records.time;
    enterDateAndTime(console, time);
    console.clearScreen();  // the entry dialog goes before the report is drawn
    toUniversalTime(records.settings.timeZone, time);
    computeDayCounts(etMinusUtApplied, time);
    records.result = computeEphemeris(time, records.rotationElements);
    presentation::printReport(console, reportedTime(time), records.result);
    presentation::printSystemLabels(console);
    presentation::drawDisk(console, records.settings, records.result);
    presentation::printPoleLabels(console);
}

// Start-up up to accepted settings; false when the user ends the program at
// the continue question.
bool startUp(Console& console, ProgramRecords& records) {
    for (;;) {
        console.setGraphicsScreen();
        console.locate(1, 1);
        if (!showTitleScreen(console)) return false;
        if (settings::loadSettings(console, records.settings)) return true;
    }
}

}  // namespace

bool showTitleScreen(Console& console) {
    for (const TitleRow& row : titleRows) {
        if (row.tab) console.tabTo(row.tab);
        console.printText(row.text, true);
    }
    std::string answer = console.inputText("                      DO YOU WANT TO CONTINUE (Y/N)");
    return answer != "N" && answer != "n";
}

bool runDateCycle(Console& console, ProgramRecords& records) {
    console.clearScreen();
    console.setColor(reportForeground, reportBackground);
    const double etMinusUtApplied = settings::etMinusUtApplied(records.settings);
    computeAndShow(console, records, etMinusUtApplied);
    console.locate(anotherDateRow, 1);  // in the colour the drawing left
    std::string answer;
    try {
        answer = console.inputText("** ANOTHER DATE (Y/N) **");
    } catch (const console::InputEnded&) {
        return false;  // the end of input here ends the program like an empty answer
    }
    return answer == "Y" || answer == "y";
}

namespace {

// How a stage of the program ended. The failure report and the end are
// shown only after the stage that failed has been left, never inside the
// handler of its exception: an interrupt or a failed write during the report
// is then one more ending of the same kind, caught in the same way.
struct Ending {
    enum class Kind { ordinary, failure, inputEnded, interrupted, outputFailed };
    Kind kind = Kind::ordinary;
    std::string message;  // the failure's
    int status = 0;       // the exit status it asks for
};

template <typename Stage>
Ending runGuarded(Stage stage) noexcept {
    using Kind = Ending::Kind;
    try {
        stage();
        return {};
    } catch (const console::Interrupted& interrupt) {
        return {Kind::interrupted, {}, interrupt.exitStatus()};
    } catch (const console::OutputFailed& failed) {
        return {Kind::outputFailed, std::strerror(failed.error()), 1};
    } catch (const console::ConsoleFailure& failure) {
        return {Kind::failure, failure.what(), 1};
    } catch (const console::WindowClosed&) {
        return {};  // how a window user quits: an ordinary end
    } catch (const console::InputEnded&) {
        return {Kind::inputEnded, {}, 1};
    } catch (const std::bad_alloc&) {
        return {Kind::failure, "Out of memory", 1};
    } catch (...) {
        return {Kind::failure, "Internal error", 1};
    }
}

void runFlow(Console& console) {
    ProgramRecords records;
    if (startUp(console, records)) {
        while (runDateCycle(console, records)) {
            records.rotationElements.rewind();
            console.clearScreen();
        }
    }
}

// Writes what the user must be told on the error stream; nothing here throws.
void tellOnErrorStream(const Ending& ending, std::ostream& errors) noexcept {
    try {
        if (ending.kind == Ending::Kind::outputFailed) errors << "jupiter: write error: " << ending.message << '\n';
        if (ending.kind == Ending::Kind::inputEnded) errors << "jupiter: input ended before the question was answered\n";
        errors.flush();
    } catch (...) {
        // the error stream itself is gone: the exit status still tells
    }
}

}  // namespace

int runProgram(Console& console, std::ostream& errors) {
    using Kind = Ending::Kind;
    Ending ending = runGuarded([&] { runFlow(console); });
    if (ending.kind == Kind::failure) {
        const Ending report = runGuarded([&] { console.reportFailure(ending.message); });
        // Whatever else stops the report, the program still ends with the failure's status.
        if (report.kind == Kind::interrupted || report.kind == Kind::outputFailed) ending = report;
    }
    if (ending.kind != Kind::outputFailed) {
        const Ending end = runGuarded([&] { console.endProgram(); });
        if (end.kind == Kind::outputFailed && ending.kind != Kind::interrupted) ending = end;
    }
    tellOnErrorStream(ending, errors);
    return ending.status;
}

}  // namespace jupiter::app
