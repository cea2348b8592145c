#include "engine/http.h"

#include <fmt/format.h>

#include <array>
#include <cctype>

namespace varnox {

std::string_view NameOf(TransferState state) {
    constexpr std::array NAMES{"NotStarted", "Queued",  "Processing",         "Finished",
                               "Failed",     "Aborted", "ConnectionTimedOut", "TimedOut"};
    return NAMES.at(static_cast<std::size_t>(state));
}

std::string UrlEncode(std::string_view value) {
    std::string encoded;
    for (const char character : value) {
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) != 0 || character == '-' || character == '_' || character == '.')
            encoded += character;
        else if (character == ' ')
            encoded += '+';
        else
            encoded += fmt::format("%{:02x}", byte);
    }
    return encoded;
}

} // namespace varnox
