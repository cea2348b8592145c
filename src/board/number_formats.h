#pragma once

#include <fmt/format.h>

#include <string>

namespace varnox {

/// Filled with zeros to at least so many digits, behind the sign.
inline std::string Padded(int number, int digits) {
    return fmt::format("{:0{}}", number, number < 0 ? digits + 1 : digits);
}

/// As in "#0042".
inline std::string BoardNumber(int level) {
    return "#" + Padded(level, 4);
}

} // namespace varnox
