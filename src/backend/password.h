#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varnox::backend {

/// What one Argon2id hash takes. The defaults come to about a tenth of a second.
struct HashCost {
    unsigned Passes = 2;
    std::size_t Bytes = 64 << 20;
};

/// A salted hash that names its own cost.
std::string HashPassword(std::string_view password, const HashCost& cost);

bool PasswordMatches(std::string_view password, const std::string& hash);

} // namespace varnox::backend
