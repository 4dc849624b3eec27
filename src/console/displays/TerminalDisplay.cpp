// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/TerminalDisplay.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>

#include "console/Interrupt.h"
#include "console/LineEditor.h"
#include "console/displays/TerminalKeys.h"
#include "console/displays/TerminalRendering.h"

namespace jupiter::console {
namespace {

// A terminal sends the bytes of one key together; an ESC with nothing after
// it for this long is the Escape key itself.
constexpr std::chrono::milliseconds escapeDelay(50);
// The wait between looks at the interrupt request when no key comes.
constexpr std::chrono::milliseconds idleWake(250);

// Set by SIGWINCH and SIGCONT: the terminal's contents are no longer ours.
volatile std::sig_atomic_t repaintRequested = 0;
void noteRepaint(int) { repaintRequested = 1; }

bool takeRepaintRequest() {
    if (!repaintRequested) return false;
    repaintRequested = 0;
    return true;
}

struct ::sigaction installHandler(int signal, void (*handler)(int)) {
    struct ::sigaction action {}, previous {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the wait for a key returns and repaints
    sigaction(signal, &action, &previous);
    return previous;
}

// The terminal that Ctrl-Z hands back to the shell, while a display draws on it.
volatile std::sig_atomic_t stoppingOutput = -1;
constexpr char plainColoursAndCursor[] = "\x1b[0m\x1b[?25h";

// Ctrl-Z: the shell's prompt gets the terminal's own colours and a visible
// cursor, then the program stops as it would have; SIGCONT repaints.
void stopPolitely(int) {
    const int savedErrno = errno;
    if (stoppingOutput >= 0) {
        [[maybe_unused]] const ssize_t ignored =
            write(stoppingOutput, plainColoursAndCursor, sizeof plainColoursAndCursor - 1);
    }
    installHandler(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);  // stopped here until fg
    installHandler(SIGTSTP, stopPolitely);
    errno = savedErrno;
}

}  // namespace

TerminalDisplay::KeyMode::KeyMode(int descriptor) : descriptor_(descriptor) {
    termios current{};
    if (tcgetattr(descriptor, &current) != 0) return;
    saved_ = current;
    apply();
}

void TerminalDisplay::KeyMode::apply() {
    if (!saved_) return;
    termios keys = *saved_;
    // No line editing, no echo and no literal-next key; Ctrl-C, Ctrl-Z and
    // Ctrl-\ still signal.
    keys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    keys.c_cc[VMIN] = 1;
    keys.c_cc[VTIME] = 0;
    tcsetattr(descriptor_, TCSANOW, &keys);
}

TerminalDisplay::KeyMode::~KeyMode() {
    if (saved_) tcsetattr(descriptor_, TCSANOW, &*saved_);
}

TerminalDisplay::TerminalDisplay(int inputDescriptor, int outputDescriptor)
    : input_(inputDescriptor),
      output_(outputDescriptor),
      previousResize_(installHandler(SIGWINCH, noteRepaint)),
      previousContinue_(installHandler(SIGCONT, noteRepaint)),
      previousStop_(installHandler(SIGTSTP, stopPolitely)) {
    stoppingOutput = outputDescriptor;
    writeOut("\x1b[2J");
}

TerminalDisplay::~TerminalDisplay() {
    if (!finished_) writeOut(terminalGoodbye());
    sigaction(SIGWINCH, &previousResize_, nullptr);
    sigaction(SIGCONT, &previousContinue_, nullptr);
    sigaction(SIGTSTP, &previousStop_, nullptr);
    stoppingOutput = -1;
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

std::optional<winsize> TerminalDisplay::tooSmall() const {
    winsize size{};
    if (ioctl(output_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return std::nullopt;  // unknown
    if (size.ws_col >= textColumns && size.ws_row >= textRows) return std::nullopt;
    return size;
}

void TerminalDisplay::show(const ScreenModel& screen, bool wholeScreen) {
    if (const std::optional<winsize> size = tooSmall()) {
        writeOut(terminalTooSmall(size->ws_col, size->ws_row));
        tooSmallShown_ = true;
        return;
    }
    if (wholeScreen || tooSmallShown_) writeOut("\x1b[0m\x1b[2J");
    tooSmallShown_ = false;
    writeOut(renderForTerminal(screen));
}

std::optional<TerminalKey> TerminalDisplay::nextKey(TerminalKeyDecoder& keys, KeyMode& mode,
                                                    const ScreenModel& view) {
    for (;;) {
        if (takeRepaintRequest()) {
            mode.apply();
            show(view, true);
        }
        const auto wait = keys.midKey() ? escapeDelay : idleWake;
        pollfd waiting{input_, POLLIN, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(wait.count()));
        throwIfInterrupted();
        if (ready < 0 && errno != EINTR) return std::nullopt;
        if (ready <= 0) {
            if (keys.midKey()) return keys.timeOut();
            continue;
        }
        unsigned char byte = 0;
        const ssize_t count = read(input_, &byte, 1);
        throwIfInterrupted();
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (count != 1) return std::nullopt;  // the terminal hung up
        TerminalKey key = keys.take(byte);
        if (key.kind != TerminalKey::Kind::incomplete) return key;
    }
}

std::optional<std::string> TerminalDisplay::readLine(ScreenModel& screen) {
    using Kind = TerminalKey::Kind;
    KeyMode mode(input_);
    TerminalKeyDecoder keys;
    LineEditor editor;
    ScreenModel view = screen;
    show(view, takeRepaintRequest());  // a resize since the last question clears the whole terminal
    for (;;) {
        std::optional<TerminalKey> key = nextKey(keys, mode, view);
        if (!key) return editor.text().empty() ? std::nullopt : std::optional(editor.text());
        if (tooSmall()) continue;  // keys typed at a screen the user cannot see are dropped
        switch (key->kind) {
        case Kind::enter:
            return editor.text();
        case Kind::endOfInput:
            if (editor.text().empty()) return std::nullopt;
            continue;
        case Kind::character:
            editor.type(key->text);
            break;
        case Kind::backspace:
            editor.backspace();
            break;
        case Kind::eraseLine:
            editor.clear();
            break;
        default:
            continue;
        }
        view = screen.withTypedText(editor.text());
        show(view, false);
    }
}

void TerminalDisplay::waitForKey(ScreenModel& screen) {
    KeyMode mode(input_);
    TerminalKeyDecoder keys;
    show(screen, takeRepaintRequest());
    for (;;) {
        if (!nextKey(keys, mode, screen)) return;
        if (!tooSmall()) return;
    }
}

void TerminalDisplay::finish(ScreenModel& screen) {
    show(screen, false);
    writeOut(terminalGoodbye());
    finished_ = true;
}

}  // namespace jupiter::console
