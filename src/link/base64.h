#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnox {

/// The standard alphabet, filled up with "=", on one line.
std::string EncodeBase64(std::string_view bytes);

/// Skips blanks, tabs and line ends. Nothing when what remains is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

} // namespace varnox
