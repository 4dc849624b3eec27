// jupiter: the physical ephemeris of Jupiter for one instant, with its globe.
#include <iostream>

#include "app/MainFlow.h"
#include "console/Clock.h"
#include "console/Console.h"
#include "console/displays/DisplayChoice.h"
#include "console/Interrupt.h"

int main() {
    using namespace jupiter;
    console::installInterruptHandler();
    int status = 0;
    {
        std::unique_ptr<console::Display> display = console::chooseDisplay();
        console::Console screen(*display, console::readLocalClock);
        status = app::runProgram(screen, std::cerr);
    }
    return status;
}
