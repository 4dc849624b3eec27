#pragma once
// Reading a text file held in memory by lines and by fields. A line ends at a
// carriage return and line feed, or at either alone.
#include <optional>
#include <string>
#include <string_view>

namespace jupiter::console {

class TextReader {
public:
    explicit TextReader(std::string contents) : data_(std::move(contents)) {}

    // The rest of the current line, whole; empty optional at the end of the data.
    std::optional<std::string> readLine();
    // The next field (the text-field rules of a typed line), ending at a comma
    // or the end of its line; empty optional at the end of the data.
    std::optional<std::string> readField();

private:
    std::size_t lineEnd() const;
    void skipLineEnd(std::size_t at);

    std::string data_;
    std::size_t position_ = 0;
};

}  // namespace jupiter::console
