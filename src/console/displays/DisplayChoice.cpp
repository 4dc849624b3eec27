#include "console/displays/DisplayChoice.h"

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>

#include "console/displays/PipedDisplay.h"
#include "console/displays/TerminalDisplay.h"
#include "console/displays/WindowDisplay.h"

namespace jupiter::console {
namespace {

bool inputIsPipeOrFile() {
    struct stat status {};
    if (fstat(STDIN_FILENO, &status) != 0) return false;
    return S_ISFIFO(status.st_mode) || S_ISREG(status.st_mode);
}

}  // namespace

std::unique_ptr<Display> chooseDisplay() {
    if (inputIsPipeOrFile()) return std::make_unique<PipedDisplay>(std::cin, std::cout);
    if (std::unique_ptr<WindowDisplay> window = WindowDisplay::open()) return window;
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
        return std::make_unique<TerminalDisplay>(STDIN_FILENO, STDOUT_FILENO);
    return std::make_unique<PipedDisplay>(std::cin, std::cout);
}

}  // namespace jupiter::console
