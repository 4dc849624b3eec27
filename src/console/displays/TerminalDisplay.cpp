#include "console/displays/TerminalDisplay.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "console/Interrupt.h"
#include "console/displays/TerminalRendering.h"

namespace jupiter::console {
namespace {

// Reads one byte; false at the end of input. Ctrl-C interrupts the read.
bool readByte(int descriptor, char& byte) {
    for (;;) {
        ssize_t count = read(descriptor, &byte, 1);
        if (count == 1) return true;
        if (count < 0 && errno == EINTR) {
            throwIfInterrupted();
            continue;
        }
        return false;
    }
}

// Single keystrokes without echo for as long as it lives.
class RawKeys {
public:
    explicit RawKeys(int descriptor) : descriptor_(descriptor) {
        active_ = tcgetattr(descriptor, &saved_) == 0;
        if (!active_) return;
        termios raw = saved_;
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(descriptor, TCSANOW, &raw);
    }
    ~RawKeys() {
        if (active_) tcsetattr(descriptor_, TCSANOW, &saved_);
    }
    RawKeys(const RawKeys&) = delete;
    RawKeys& operator=(const RawKeys&) = delete;

private:
    int descriptor_;
    termios saved_{};
    bool active_ = false;
};

}  // namespace

TerminalDisplay::TerminalDisplay(int inputDescriptor, int outputDescriptor)
    : input_(inputDescriptor), output_(outputDescriptor) {
    writeOut("\x1b[2J");
}

TerminalDisplay::~TerminalDisplay() {
    if (!finished_) writeOut(terminalGoodbye());
}

void TerminalDisplay::writeOut(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t count = write(output_, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        done += static_cast<std::size_t>(count);
    }
}

void TerminalDisplay::show(const ScreenModel& screen) { writeOut(renderForTerminal(screen)); }

std::optional<std::string> TerminalDisplay::readLine(ScreenModel& screen) {
    show(screen);
    std::string line;
    char byte;
    for (;;) {
        if (!readByte(input_, byte)) {
            if (line.empty()) return std::nullopt;
            return line;  // Ctrl-D after some text ends the line as typed
        }
        if (byte == '\n') return line;
        line += byte;
    }
}

void TerminalDisplay::waitForKey(ScreenModel& screen) {
    show(screen);
    RawKeys raw(input_);
    char byte;
    (void)readByte(input_, byte);
}

void TerminalDisplay::finish(ScreenModel& screen) {
    show(screen);
    writeOut(terminalGoodbye());
    finished_ = true;
}

}  // namespace jupiter::console
