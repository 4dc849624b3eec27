#include "app/MainFlow.h"

#include <array>
#include <ostream>

#include "console/Failures.h"
#include "ephemeris/PhysicalEphemeris.h"
#include "presentation/Disk.h"
#include "presentation/Labels.h"
#include "presentation/Report.h"
#include "settings/SettingsFile.h"
#include "timekeeping/DateEntry.h"
#include "timekeeping/JulianDay.h"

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

void computeAndShow(Console& console, ProgramRecords& records, double etMinusUtApplied) {
    timekeeping::ObservationTime& time = records.time;
    timekeeping::enterDateAndTime(console, time);
    console.clearScreen();  // the entry dialog goes before the report is drawn
    timekeeping::toUniversalTime(records.settings.timeZone, time);
    timekeeping::computeDayCounts(etMinusUtApplied, time);
    records.result =
        ephemeris::computeEphemeris(time.daysFromJ2000, time.centuriesFrom1900, records.rotationElements);
    presentation::printReport(console, time, records.result);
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

int runProgram(Console& console, std::ostream& errors) {
    try {
        ProgramRecords records;
        if (startUp(console, records)) {
            while (runDateCycle(console, records)) {
                records.rotationElements.rewind();
                console.clearScreen();
            }
        }
        console.endProgram();
        return 0;
    } catch (const console::ConsoleFailure& failure) {
        console.reportFailure(failure.what());
        return 1;
    } catch (const console::WindowClosed&) {
        console.endProgram();
        return 0;
    } catch (const console::InputEnded&) {
        console.endProgram();
        errors << "jupiter: input ended before the question was answered\n";
        return 1;
    } catch (const console::Interrupted&) {
        console.endProgram();
        return 130;
    }
}

}  // namespace jupiter::app
