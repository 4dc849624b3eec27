// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the window is how a window user quits: an ordinary end at any
// question, where the end of piped input is a fault.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/MainFlow.h"
#include "console/Failures.h"
#include "support/ScriptedRun.h"

namespace jupiter::app {
namespace {

// Gives the answers in turn and is closed at the question numbered `closedAt` (from 0).
class ClosedWindow : public console::Display {
public:
    ClosedWindow(std::vector<std::string> answers, std::size_t closedAt)
        : answers_(std::move(answers)), closedAt_(closedAt) {}
    std::optional<std::string> readLine(console::ScreenModel&) override {
        if (asked_ == closedAt_) throw console::WindowClosed();
        return answers_.at(asked_++);
    }
    void waitForKey(console::ScreenModel&) override {}
    void finish(console::ScreenModel&) override {}

private:
    std::vector<std::string> answers_;
    std::size_t asked_ = 0, closedAt_;
};

TEST(ClosingTheWindow, EndsQuietlyWithStatusZeroAtEveryQuestionAndACutDialogKeepsTheFile) {
    // Continue, reject the settings, five dialog answers, then after the start
    // over: continue, accept, system date, system time, another date.
    const std::vector<std::string> answers{"", "n", "", "", "", "", "", "", "", "", "", "n"};
    const std::string oldFile = "Old settings\r\n60\r\n-1\r\n10\r\n10\r\n.8\r\n";
    constexpr std::size_t firstAfterTheDialog = 7;
    for (std::size_t closedAt = 0; closedAt < answers.size(); ++closedAt) {
        SCOPED_TRACE(closedAt);
        testing::TemporaryDirectory directory;
        testing::writeFile("JUPITER.cfg", oldFile);
        ClosedWindow window(answers, closedAt);
        console::Console console(window, [] { return testing::fixedClockReading(); });
        std::ostringstream errors;
        EXPECT_EQ(runProgram(console, errors), 0);
        EXPECT_EQ(errors.str(), "");
        EXPECT_EQ(testing::readFile("JUPITER.cfg"),
                  closedAt < firstAfterTheDialog ? oldFile : testing::defaultSettingsFile);
    }
}

}  // namespace
}  // namespace jupiter::app
