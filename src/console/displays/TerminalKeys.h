// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys in the bytes a terminal sends when it does not edit lines itself.
// Cursor and function keys arrive as escape sequences (Left is ESC [ D, F1
// is ESC O P, F5 is ESC [ 1 5 ~, on the Linux console ESC [ [ A); they are
// recognised whole so that none of their bytes reaches an answer.
#include <string>

namespace jupiter::console {

struct TerminalKey {
    enum class Kind {
        incomplete,  // part of a key: more bytes follow
        character,   // `text` holds its UTF-8 bytes
        backspace,
        eraseLine,   // Escape or Ctrl-U
        enter,
        endOfInput,  // Ctrl-D
        ignored,     // a cursor, function or control key
    };
    Kind kind = Kind::incomplete;
    std::string text;
};

class TerminalKeyDecoder {
public:
    // Takes the next byte and returns the key it completes.
    TerminalKey take(unsigned char byte);
    // No byte followed within the escape delay: an ESC alone was the Escape
    // key, and a cut sequence is dropped.
    TerminalKey timeOut();
    // Inside a key of several bytes.
    bool midKey() const { return state_ != State::ground; }

private:
    enum class State { ground, escape, controlSequence, controlSequenceStart, oneMore, utf8 };
    TerminalKey fromGround(unsigned char byte);

    State state_ = State::ground;
    std::string utf8_;
    int utf8Missing_ = 0;
};

}  // namespace jupiter::console
