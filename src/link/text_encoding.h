#pragma once

#include <string>
#include <string_view>

namespace varnox {

/// What stands in a decoded text wherever its bytes were malformed.
constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

/// Any bytes as valid UTF-8. They are read as UTF-8 unless a byte-order mark, which is dropped, names UTF-16
/// or UTF-32.
std::string DecodeText(std::string_view bytes);

} // namespace varnox
