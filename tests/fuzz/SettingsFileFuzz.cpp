// A settings file of arbitrary bytes: the header line, the five fields, then
// the conversions the program makes of them.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/Failures.h"
#include "console/Numbers.h"
#include "console/TextReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jupiter::console;
    TextReader reader(std::string(reinterpret_cast<const char*>(data), size));
    std::optional<std::string> header = reader.readLine();
    if (!header) return 0;
    if (header->find_first_of("\r\n") != std::string::npos) std::abort();  // a line never holds its end
    for (int field = 0; field < 5; ++field) {
        std::optional<std::string> text = reader.readField();
        if (!text) return 0;  // ran out before the fifth field: the failure path
        if (text->find_first_of("\r\n") != std::string::npos) std::abort();
        if (!text->empty() && (text->front() == ' ' || text->back() == ' ') &&
            std::string(reinterpret_cast<const char*>(data), size).find('"') == std::string::npos)
            std::abort();  // blanks around an unquoted field are dropped
        try {
            double value = toNumber(*text);
            if (!std::isfinite(value)) std::abort();
        } catch (const ConsoleFailure&) {
            // a number beyond double range: the failure report
        }
    }
    return 0;
}
