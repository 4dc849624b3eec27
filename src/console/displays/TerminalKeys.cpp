// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/TerminalKeys.h"

namespace jupiter::console {
namespace {

constexpr unsigned char escapeByte = 0x1B;
constexpr unsigned char deleteByte = 0x7F;
constexpr unsigned char ctrlH = 0x08, ctrlD = 0x04, ctrlU = 0x15;

TerminalKey key(TerminalKey::Kind kind) { return {kind, {}}; }

// The number of continuation bytes after a UTF-8 lead byte; -1 for a byte that leads nothing.
int continuationBytesAfter(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
}

}  // namespace

TerminalKey TerminalKeyDecoder::fromGround(unsigned char byte) {
    using Kind = TerminalKey::Kind;
    if (byte == escapeByte) {
        state_ = State::escape;
        return key(Kind::incomplete);
    }
    if (byte == '\r' || byte == '\n') return key(Kind::enter);
    if (byte == deleteByte || byte == ctrlH) return key(Kind::backspace);
    if (byte == ctrlU) return key(Kind::eraseLine);
    if (byte == ctrlD) return key(Kind::endOfInput);
    if (byte < 0x20) return key(Kind::ignored);
    if (byte < 0x80) return {Kind::character, std::string(1, static_cast<char>(byte))};
    utf8Missing_ = continuationBytesAfter(byte);
    if (utf8Missing_ < 0) return key(Kind::ignored);
    utf8_.assign(1, static_cast<char>(byte));
    state_ = State::utf8;
    return key(Kind::incomplete);
}

TerminalKey TerminalKeyDecoder::take(unsigned char byte) {
    using Kind = TerminalKey::Kind;
    switch (state_) {
    case State::ground:
        return fromGround(byte);
    case State::escape:
        if (byte == '[') {
            state_ = State::controlSequenceStart;
            return key(Kind::incomplete);
        }
        if (byte == 'O') {
            state_ = State::oneMore;  // SS3: one final byte (F1 to F4, keypad)
            return key(Kind::incomplete);
        }
        if (byte == escapeByte) return key(Kind::eraseLine);  // the first ESC was alone
        state_ = State::ground;
        return key(Kind::ignored);  // Alt with a key
    case State::controlSequenceStart:
        if (byte == '[') {
            state_ = State::oneMore;  // the Linux console's F1 to F5
            return key(Kind::incomplete);
        }
        state_ = State::controlSequence;
        [[fallthrough]];
    case State::controlSequence:
        if (byte >= 0x20 && byte <= 0x3F) return key(Kind::incomplete);  // parameters and intermediates
        state_ = State::ground;
        if (byte >= 0x40 && byte <= 0x7E) return key(Kind::ignored);  // the final byte
        return fromGround(byte);  // a sequence cut short; the byte is a key of its own
    case State::oneMore:
        state_ = State::ground;
        return key(Kind::ignored);
    case State::utf8:
        if ((byte & 0xC0) != 0x80) {
            state_ = State::ground;
            return fromGround(byte);  // a broken character is dropped
        }
        utf8_ += static_cast<char>(byte);
        if (--utf8Missing_ > 0) return key(Kind::incomplete);
        state_ = State::ground;
        return {Kind::character, utf8_};
    }
    return key(Kind::ignored);
}

TerminalKey TerminalKeyDecoder::timeOut() {
    const bool loneEscape = state_ == State::escape;
    state_ = State::ground;
    return key(loneEscape ? TerminalKey::Kind::eraseLine : TerminalKey::Kind::ignored);
}

}  // namespace jupiter::console
