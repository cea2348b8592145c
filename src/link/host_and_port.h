#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnox {

constexpr std::string_view HTTPS_SCHEME = "https://";

/// Where a game server is, as in "games.example", "127.0.0.1:8443" or "[::1]:8443".
struct HostAndPort {
    /// Without the brackets of an IPv6 address.
    std::string Host;
    std::optional<std::uint16_t> Port;

    static std::optional<HostAndPort> Read(std::string_view text);
    std::string Write() const;
};

} // namespace varnox
