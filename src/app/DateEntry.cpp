// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DateEntry.h"

#include <string>

namespace jupiter::app {
namespace {

// Fills an ObservationTime by dialog, date first and then time: the clock's fields are stored as
// defaults, and any answer other than empty, Y or y, even "yes", has three typed numbers replace
// them.
bool takesDefault(const std::string& answer) { return answer.empty() || answer == "Y" || answer == "y"; }

void enterDate(console::Console& console, ObservationTime& time) {
    console.locate(3, 1);
    std::string date = console.systemDate();  // "mm-dd-yyyy"
    // Positions count from 1: in "09-15-1990", 7,4 gives 1990, 1,2 gives 09 and 4,2 gives 15.
    std::string yearText = console.substring(date, 7, 4);
    std::string monthText = console.substring(date, 1, 2);
    std::string dayText = console.substring(date, 4, 2);
    console.printText("Current Date " + yearText + "," + monthText + "," + dayText, true);
    std::string answer = console.inputText("   Use system date (Y/n) ");
    time.year = console.toNumber(yearText);
    time.month = console.toNumber(monthText);
    time.day = console.toNumber(dayText);
    if (!takesDefault(answer)) {
        auto [year, month, day] = console.inputThreeNumbers("YR,MO,DAY  ");
        time.year = year;
        time.month = month;
        time.day = day;
    }
    // Copied before toUniversalTime works on the same record, so the report keeps the date as
    // entered.
    time.reportYear = time.year;
    time.reportMonth = time.month;
    time.reportDay = time.day;
}

void enterTime(console::Console& console, ObservationTime& time) {
    // Read once, before the question, so hour, minute and second belong to the one instant shown,
    // however long the answer takes.
    std::string clockTime = console.systemTime();  // "hh:mm:ss"
    console.printText(clockTime, true);
    time.hour = console.toNumber(console.substring(clockTime, 1, 2));
    time.minute = console.toNumber(console.substring(clockTime, 4, 2));
    time.second = console.toNumber(console.substring(clockTime, 7, 2));
    std::string answer = console.inputText("Use system time (Y/n) ");
    if (!takesDefault(answer)) {
        auto [hour, minute, second] = console.inputThreeNumbers("Enter Local Time, (H,M,S) ");
        time.hour = hour;
        time.minute = minute;
        time.second = second;
    }
}

}  // namespace

void enterDateAndTime(console::Console& console, ObservationTime& time) {
    enterDate(console, time);
    enterTime(console, time);
}

}  // namespace jupiter::app
