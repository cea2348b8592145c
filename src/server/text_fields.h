#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Taking apart the texts that the game and its server exchange.

namespace varnox {

/// The pieces between the separators, the empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator);

/// A decimal number with an optional sign and optional blanks around it; nothing if it is none or too large.
std::optional<int> ReadInt32(std::string_view text);
std::optional<std::int64_t> ReadInt64(std::string_view text);

} // namespace varnox
