// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/TextReader.h"

#include "console/Failures.h"
#include "console/Fields.h"

namespace jupiter::console {

std::size_t TextReader::lineEnd() const {
    std::size_t end = data_.find_first_of("\r\n", position_);
    return end == std::string::npos ? data_.size() : end;
}

void TextReader::skipLineEnd(std::size_t at) {
    // CR LF, CR alone or LF alone.
    position_ = at;
    if (position_ < data_.size() && data_[position_] == '\r') ++position_;
    if (position_ < data_.size() && data_[position_] == '\n') ++position_;
}

std::optional<std::string> TextReader::readLine() {
    if (position_ >= data_.size()) return std::nullopt;
    std::size_t end = lineEnd();
    std::string line = data_.substr(position_, end - position_);
    skipLineEnd(end);
    return line;
}

std::optional<std::string> TextReader::readField() {
    if (position_ >= data_.size()) return std::nullopt;
    std::size_t end = lineEnd();
    std::string_view line = std::string_view(data_).substr(position_, end - position_);
    ScannedField field = scanTextField(line, 0);
    if (field.end < line.size())
        position_ += field.end + 1;  // past the comma: the rest of the line is the next field
    else
        skipLineEnd(end);
    return std::move(field.text);
}

bool LeadingLines::add(std::string_view piece) {
    if (linesFound_ == lineCount_) return true;
    text_ += piece;
    if (scan()) return true;
    std::size_t unfinished = text_.size() - lineStart_;
    if (unfinished > 0 && text_.back() == '\r') --unfinished;  // a line end that waits for its LF
    if (unfinished > maximumLineLength_) throw ConsoleFailure("Line buffer overflow");
    return false;
}

bool LeadingLines::scan() {
    for (;;) {
        const std::size_t end = text_.find_first_of("\r\n", lineStart_);
        if (end == std::string::npos) return false;
        // A carriage return that ends the text so far may be the first half of CR LF.
        const bool nextByteDecides = text_[end] == '\r' && end + 1 == text_.size() && linesFound_ + 1 < lineCount_;
        if (nextByteDecides) return false;
        if (end - lineStart_ > maximumLineLength_) throw ConsoleFailure("Line buffer overflow");
        lineStart_ = end + 1;
        if (text_[end] == '\r' && lineStart_ < text_.size() && text_[lineStart_] == '\n') ++lineStart_;
        if (++linesFound_ == lineCount_) {
            text_.resize(lineStart_);
            return true;
        }
    }
}

}  // namespace jupiter::console
