// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/TerminalKeys.h"

#include <gtest/gtest.h>

#include "console/LineEditor.h"

namespace jupiter::console {
namespace {

// The line that the bytes give, edited as the terminal display edits it; a
// '|' in the input stands for a pause longer than the escape delay.
std::string lineFrom(std::string_view bytes) {
    TerminalKeyDecoder keys;
    LineEditor editor;
    for (char byte : bytes) {
        const TerminalKey key = byte == '|' ? keys.timeOut() : keys.take(static_cast<unsigned char>(byte));
        switch (key.kind) {
        case TerminalKey::Kind::character: editor.type(key.text); break;
        case TerminalKey::Kind::backspace: editor.backspace(); break;
        case TerminalKey::Kind::eraseLine: editor.clear(); break;
        case TerminalKey::Kind::enter: return editor.text();
        case TerminalKey::Kind::endOfInput: return editor.text() + "<end>";
        default: break;
        }
    }
    return editor.text() + "<no enter>";
}

TEST(TerminalKeys, CursorAndFunctionKeysNeverReachTheLine) {
    using namespace std::string_literals;
    struct Case {
        std::string bytes;
        std::string line;
    };
    for (const Case& c : {
             Case{"n\r"s, "n"},
             Case{"\x1b[Dn\n"s, "n"},                        // Left (xterm)
             Case{"1990,9\x1b[D\x1b[D\x1b[C,15\r"s, "1990,9,15"},
             Case{"\x1bOPy\r"s, "y"},                        // F1 (xterm)
             Case{"\x1b[15~\x1b[1;5C\x1b[200~a\r"s, "a"},    // F5, Ctrl+Right, a sequence with parameters
             Case{"\x1b[[Ab\r"s, "b"},                       // F1 on the Linux console
             Case{"\x1bOAc\r"s, "c"},                        // Up in application cursor mode
             Case{"\x1b" "d" "e\r"s, "e"},                   // Alt+d
             Case{"ab\x7f\r"s, "a"},                         // Backspace
             Case{"ab\x08\x08" "c\r"s, "c"},                 // Ctrl-H
             Case{"\xC3\xA9\x7f" "f\r"s, "f"},               // Backspace takes a whole character
             Case{"g\xC3\xA9\r"s, "g\xC3\xA9"},
             Case{"xyz\x15h\r"s, "h"},                       // Ctrl-U
             Case{"xyz\x1b|h\r"s, "h"},                      // Escape alone clears the line
             Case{"xyz\x1b\x1b[Dh\r"s, "h"},                 // Escape, then Left
             Case{"i\t\x01\x00j\r"s, "ij"},                  // other control keys
             Case{"k\x1b[|l\r"s, "kl"},                      // a sequence cut short by a pause
             Case{"\x04"s, "<end>"},                         // Ctrl-D on an empty line
         }) {
        EXPECT_EQ(lineFrom(c.bytes), c.line) << ::testing::PrintToString(c.bytes);
    }
}

}  // namespace
}  // namespace jupiter::console
