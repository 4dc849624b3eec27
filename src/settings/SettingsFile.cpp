// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"

#include <array>

#include "console/Failures.h"
#include "console/Numbers.h"

namespace jupiter::settings {
namespace {

using console::Console;

constexpr const char* fileHeader = "Configuration file for JUPITER Ephemeris";
// The header and the five values: however commas shift the fields, the five
// values are read from at most the five lines after the header.
constexpr int settingsFileLines = 6;

// Reads the header and the five values; any failure here means the file is
// missing or unusable. The header is shown as soon as it is read.
bool readSettingsFile(Console& console, Settings& settings) {
    try {
        console.clearScreen();
        console.openForReading(settingsFileName, settingsFileLines);
        settings.headerLine = console.readLine();
        console.printText("Data read from JUPITER.cfg, " + settings.headerLine, true);
        settings.etMinusUtText = console.readField();
        settings.timeZoneText = console.readField();
        settings.latitudeGridIntervalText = console.readField();
        settings.longitudeGridIntervalText = console.readField();
        settings.flatteningFactorText = console.readField();
        console.closeFiles();
        return true;
    } catch (const console::ConsoleFailure&) {
        return false;
    }
}

void showSettings(Console& console, const Settings& settings) {
    console.printText("", true);
    console.printText("Ephemeris Time - Universal Time ", true);
    console.printText("Enter difference in seconds = " + settings.etMinusUtText, true);
    console.printText("", true);
    console.printText("Time Zone (EDT = 4, EST = 5)", true);
    console.printText("Enter Time Zone = " + settings.timeZoneText, true);
    console.printText("", true);
    console.printText("Latitude Grid Interval = " + settings.latitudeGridIntervalText, true);
    console.printText("Longitude Grid Interval = " + settings.longitudeGridIntervalText, true);
    console.printText("", true);
    console.printText("Flattening Factor = " + settings.flatteningFactorText, true);
    console.printText("", true);
}

void acceptSettings(Settings& settings) {
    settings.timeZone = console::toNumber(settings.timeZoneText);
    settings.latitudeGridInterval = console::toNumber(settings.latitudeGridIntervalText);
    settings.longitudeGridInterval = console::toNumber(settings.longitudeGridIntervalText);
    settings.flatteningFactor = console::toNumber(settings.flatteningFactorText);
}

struct DialogQuestion {
    const char* lead;  // written before the question; nullptr for none, "" for a blank row
    const char* prompt;
    const char* defaultAnswer;
};

constexpr std::array<DialogQuestion, 5> dialogQuestions{{
    {"Ephemeris Time - Universal Time (1990 value 57 seconds)", "Enter difference in seconds ", "57"},
    {"Time Zone (EDT = 4, EST = 5)", "Enter Time Zone", "5"},
    {nullptr, "Latitude Grid Interval", "15"},
    {nullptr, "Longitude Grid Interval ", "15"},
    {"", "Flattening Factor (Try for EGA Screen .70)", ".70"},
}};

}  // namespace

bool loadSettings(Console& console, Settings& settings) {
    if (!readSettingsFile(console, settings)) {
        console.clearScreen();
        console.printText("     JUPITER.Cfg not found, or corrupt, enter data for new .cfg file", true);
        runSettingsDialog(console);
        return false;
    }
    showSettings(console, settings);
    std::string answer = console.inputText("Run with these values (Y/n) ");
    if (answer == "n" || answer == "N") {
        runSettingsDialog(console);
        return false;
    }
    acceptSettings(settings);
    return true;
}

void runSettingsDialog(Console& console) {
    console.closeFiles();
    console.printText("", true);
    console.openForWriting(settingsFileName);
    console.writeLine(fileHeader);
    for (const DialogQuestion& question : dialogQuestions) {
        if (question.lead) console.printText(question.lead, true);
        std::string answer = console.inputText(question.prompt);
        console.writeLine(answer.empty() ? question.defaultAnswer : answer);
    }
    console.closeFiles();
    console.clearScreen();
}

double etMinusUtApplied(const Settings& settings) {
    // The configured difference enters the day count as it stands: the series
    // of Van Flandern and Pulkkinen and the IAU rotation are both reckoned in
    // Ephemeris (now Terrestrial) Time, so the day count needs UT + (ET - UT)
    // and nothing more. Taking a further 195 s off, as an earlier version
    // did, dates the rotation back by 195 s x 878 degrees a day: the
    // meridians come out 2.0 degrees low (up to 2.1 against an independent
    // ephemeris).
    return console::toNumber(settings.etMinusUtText);
}

}  // namespace jupiter::settings
