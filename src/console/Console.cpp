// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/Console.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "console/Failures.h"
#include "console/Interrupt.h"
#include "console/Limits.h"
#include "console/Links.h"
#include "console/Numbers.h"

namespace jupiter::console {
namespace {

[[noreturn]] void failToRead(int error) {
    throw ConsoleFailure(error == ENOENT ? "File not found"
                         : error == EACCES || error == EPERM ? "Permission denied"
                         : error == EISDIR ? "Path/File access error"
                                           : "Device I/O error");
}

// Closes the descriptor however the reading ends.
class ReadDescriptor {
public:
    explicit ReadDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~ReadDescriptor() { close(descriptor_); }
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// The file's first `lineCount` lines and no more, so that neither a huge file
// nor one without line ends costs more than the line cap allows.
std::string readLeadingLines(const std::string& name, int lineCount) {
    // Another user's link is not followed; the target itself is opened as
    // no link, in case one has taken its place since. Non-blocking, so that a
    // pipe in the file's place cannot stop the program.
    const LinkTarget target = followTrustedLinks(name);
    if (target.error != 0) failToRead(target.error);
    const int opened = open(target.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (opened < 0) failToRead(errno);
    ReadDescriptor descriptor(opened);
    struct stat status {};
    if (fstat(descriptor.get(), &status) != 0 || !S_ISREG(status.st_mode))
        // Only a file has an end: a directory or a device in its place is no settings file.
        failToRead(S_ISDIR(status.st_mode) ? EISDIR : EIO);
    LeadingLines lines(lineCount, maximumFileLineLength);
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t count = read(descriptor.get(), buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) failToRead(errno);
        if (count == 0 || lines.add(std::string_view(buffer.data(), static_cast<std::size_t>(count))))
            return lines.take();
    }
}

}  // namespace

Console::Console(Display& display, Clock clock) : display_(display), clock_(std::move(clock)) {}

void Console::setGraphicsScreen() { screen_.reset(); }
void Console::clearScreen() { screen_.clear(); }
void Console::locate(int row, int column) { screen_.locate(row, column); }
void Console::setColor(int foreground) { screen_.setForeground(foreground); }

void Console::setColor(int foreground, int background) {
    screen_.setForeground(foreground);
    screen_.setBackground(background);
}

void Console::printText(std::string_view text, bool endLine) {
    screen_.write(text);
    if (endLine) screen_.endLine();
}

void Console::tabTo(int column) { screen_.tabTo(column); }
void Console::printNumber(double value, bool endLine) { printText(formatNumber(value), endLine); }

void Console::printUsing(std::string_view picture, double value, bool endLine) {
    printText(formatUsing(picture, value), endLine);
}

void Console::drawLine(double x1, double y1, double x2, double y2) {
    throwIfInterrupted();  // a drawing of many lines must not outlast a signal
    screen_.drawLine(x1, y1, x2, y2);
}
void Console::drawLater(SharedDrawing drawing) { screen_.drawLater(std::move(drawing)); }

std::vector<Field> Console::inputFields(std::string_view prompt, std::span<const FieldKind> kinds) {
    for (;;) {
        printText(std::string(prompt) + "? ", false);
        std::optional<std::string> line = display_.readLine(screen_);
        if (!line) throw InputEnded();
        screen_.write(*line, false);
        screen_.endLine(false);
        if (std::optional<std::vector<Field>> fields = parseFields(*line, kinds)) return std::move(*fields);
        printText("Redo from start", true);
    }
}

std::string Console::inputText(std::string_view prompt) {
    constexpr std::array kinds{FieldKind::text};
    return inputFields(prompt, kinds).front().text;
}

std::array<double, 3> Console::inputThreeNumbers(std::string_view prompt) {
    constexpr std::array kinds{FieldKind::number, FieldKind::number, FieldKind::number};
    std::vector<Field> fields = inputFields(prompt, kinds);
    return {fields[0].number, fields[1].number, fields[2].number};
}

std::string Console::systemDate() { return formatClockDate(clock_()); }
std::string Console::systemTime() { return formatClockTime(clock_()); }

double Console::toNumber(std::string_view text) const { return console::toNumber(text); }

std::string Console::substring(std::string_view text, int start, int length) const {
    std::size_t from = static_cast<std::size_t>(std::max(start, 1) - 1);
    if (from >= text.size() || length <= 0) return {};
    return std::string(text.substr(from, static_cast<std::size_t>(length)));
}

void Console::openForReading(const std::string& name, int lineCount) {
    closeFiles();
    reader_.emplace(readLeadingLines(name, lineCount));
}

TextReader& Console::openReader() {
    if (!reader_) throw ConsoleFailure("Bad file number");
    return *reader_;
}

std::string Console::readLine() {
    std::optional<std::string> line = openReader().readLine();
    if (!line) throw ConsoleFailure("Input past end");
    return std::move(*line);
}

std::string Console::readField() {
    std::optional<std::string> field = openReader().readField();
    if (!field) throw ConsoleFailure("Input past end");
    return std::move(*field);
}

void Console::openForWriting(const std::string& name) {
    closeFiles();
    writer_.emplace(name);
}

void Console::writeLine(std::string_view text) {
    if (!writer_) throw ConsoleFailure("Bad file number");
    writer_->writeLine(text);
}

void Console::closeFiles() {
    reader_.reset();
    if (!writer_) return;
    try {
        throwIfInterrupted();  // a dialog cut short by a signal keeps the old file
        writer_->commit();
    } catch (...) {
        writer_.reset();
        throw;
    }
    writer_.reset();
}

void Console::endProgram() { display_.finish(screen_); }

void Console::reportFailure(std::string_view message) {
    writer_.reset();  // an unfinished file never replaces the earlier one
    reader_.reset();
    if (screen_.cursorColumn() != 1) screen_.endLine();
    printText(message, true);
    printText("Hit any key to return to system", true);
    display_.waitForKey(screen_);
}

}  // namespace jupiter::console
