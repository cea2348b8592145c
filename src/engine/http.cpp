/*
 * Names transfer states for display and converts query values to and from their escaped form, byte
 * by byte, so UTF-8 text passes through unchanged in a round trip.
 */
#include "engine/http.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <charconv>

namespace varnox {

std::string_view NameOf(TransferState state) {
    constexpr std::array NAMES{"NotStarted", "Queued",  "Processing",         "Finished",
                               "Failed",     "Aborted", "ConnectionTimedOut", "TimedOut"};
    // The names must keep the order of the enum, whose value is the index.
    return NAMES.at(static_cast<std::size_t>(state));
}

std::string UrlEncode(std::string_view value) {
    std::string encoded;
    for (const char character : value) {
        // A negative char would be undefined behaviour in isalnum, and would not format as two
        // digits.
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) != 0 || character == '-' || character == '_' || character == '.') {
            encoded += character;
        } else if (character == ' ') {
            encoded += '+';
        } else {
            encoded += fmt::format("%{:02x}", byte);
        }
    }
    return encoded;
}

std::optional<std::string> UrlDecode(std::string_view encoded) {
    std::string value;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            value += encoded[i] == '+' ? ' ' : encoded[i];
            continue;
        }
        // Near the end of the text this holds fewer than two characters, which the check below
        // turns down.
        const std::string_view digits = encoded.substr(i + 1, 2);
        unsigned char byte = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
        // Both digits must be read: "%4" and "%4g" each stop after one.
        if (end - digits.data() != 2)
            return std::nullopt;
        value += static_cast<char>(byte);
        i += 2;
    }
    return value;
}

} // namespace varnox
