// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display for a terminal: the grid is drawn with ANSI sequences at every
// wait and after every key, and the line is edited here, not by the
// terminal, so that cursor and function keys never reach an answer. A resize
// (SIGWINCH) and a return from Ctrl-Z (SIGCONT) draw the whole screen again;
// a terminal smaller than the grid shows a line that says so instead.
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <optional>

#include "console/Display.h"

namespace jupiter::console {

class TerminalKeyDecoder;
struct TerminalKey;

class TerminalDisplay : public Display {
public:
    TerminalDisplay(int inputDescriptor, int outputDescriptor);
    ~TerminalDisplay() override;
    TerminalDisplay(const TerminalDisplay&) = delete;
    TerminalDisplay& operator=(const TerminalDisplay&) = delete;

    std::optional<std::string> readLine(ScreenModel& screen) override;
    void waitForKey(ScreenModel& screen) override;
    void finish(ScreenModel& screen) override;

private:
    // Keys one at a time without the terminal's echo, for as long as it lives.
    class KeyMode {
    public:
        explicit KeyMode(int descriptor);
        ~KeyMode();
        KeyMode(const KeyMode&) = delete;
        KeyMode& operator=(const KeyMode&) = delete;
        void apply();  // again, after a stop in which the shell had the terminal

    private:
        int descriptor_;
        std::optional<termios> saved_;
    };

    // The next key, or an empty optional at the end of input. Repaints
    // `view` when the terminal asks for it.
    std::optional<TerminalKey> nextKey(TerminalKeyDecoder& keys, KeyMode& mode, const ScreenModel& view);
    // The terminal's size when it is known and smaller than the grid.
    std::optional<winsize> tooSmall() const;
    void show(const ScreenModel& screen, bool wholeScreen);
    void writeOut(const std::string& text);

    int input_, output_;
    bool tooSmallShown_ = false;
    bool finished_ = false;
    struct ::sigaction previousResize_ {}, previousContinue_ {}, previousStop_ {};
};

}  // namespace jupiter::console
