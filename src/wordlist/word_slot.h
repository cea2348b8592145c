#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace varnox {

/// One word or nothing, padded with zeros to eight bytes so that two slots compare in one instruction.
struct alignas(std::uint64_t) WordSlot {
    char Letters[sizeof(std::uint64_t)];

    bool IsEmpty() const { return Letters[0] == '\0'; }
    std::string_view Text() const { return Letters; }

    bool operator==(const WordSlot& other) const {
        return std::bit_cast<std::uint64_t>(*this) == std::bit_cast<std::uint64_t>(other);
    }
};

} // namespace varnox
