#pragma once

#include <string>
#include <string_view>

// The characters of a text as C libraries want to see them.

namespace varnox {

inline const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

inline unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace varnox
