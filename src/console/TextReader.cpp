#include "console/TextReader.h"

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

}  // namespace jupiter::console
