#pragma once

#include <string_view>

namespace varnox::test {

/// A counting pattern in the form of a key text, for envelopes that tests keep.
constexpr std::string_view TEST_KEY = "00112233445566778899AABBCCDDEEFF";

} // namespace varnox::test
