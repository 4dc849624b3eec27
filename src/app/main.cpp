// SPDX-License-Identifier: GPL-3.0-or-later
// jupiter: the physical ephemeris of Jupiter for one instant, with its globe.
#include <iostream>

#include "app/MainFlow.h"
#include "console/Clock.h"
#include "console/Console.h"
#include "console/displays/DisplayChoice.h"
#include "console/Interrupt.h"
#include "console/StandardStreams.h"

int main() {
    using namespace jupiter;
    console::installInterruptHandler();
    try {
        console::StandardStreams standardStreams;
        console::ChosenDisplay chosen = console::chooseDisplay();
        console::Console screen(*chosen.display, console::readLocalClock);
        const int status = app::runProgram(screen, std::cerr);
        // Why a window that was wanted did not open, told once the run is over.
        if (!chosen.note.empty()) std::cerr << "jupiter: " << chosen.note << std::endl;
        return status;
    } catch (...) {
        // Only a display that could not be set up comes here: runProgram
        // lets nothing escape, and without a display there is no screen for
        // the failure report.
        std::cerr << "jupiter: the display could not be opened\n";
        return 1;
    }
}
