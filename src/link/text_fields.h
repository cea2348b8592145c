#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Taking apart the texts that the game and its server exchange.

namespace varnox {

bool Contains(std::string_view text, std::string_view part);
std::string_view Trim(std::string_view text);

/// The pieces between the separators, the empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator);

/// A decimal number with an optional sign and optional blanks around it; nothing if it is none or too large.
std::optional<int> ReadInt32(std::string_view text);
std::optional<std::int64_t> ReadInt64(std::string_view text);

/// Reads pieces into numbers, one after the other. False at the first that is missing or is no number; the
/// numbers before it stay read.
bool ReadNumbers(std::span<const std::string_view> pieces, std::initializer_list<int*> numbers);

} // namespace varnox
