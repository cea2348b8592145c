/*
 * Splits an address into host and optional port, and joins them again. The port is taken off
 * first, then the rest is checked against the characters allowed for a name or, within brackets,
 * for IPv6. Only characters are checked, not whether the host exists or is well formed.
 */
#include "link/host_and_port.h"

#include "link/text_fields.h"

#include <fmt/format.h>

#include <utility>

namespace varnox {
namespace {

constexpr std::string_view NAME_CHARACTERS =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_";
constexpr std::string_view IPV6_CHARACTERS = "0123456789abcdefABCDEF:.";
constexpr std::string_view DIGITS = "0123456789";

bool IsMadeOf(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

std::optional<std::uint16_t> ReadPort(std::string_view text) {
    const auto port = ReadInt32(text);
    // Demanding digits rules out a sign, and the range check refuses 65536, which the cast would
    // turn into 0.
    if (!IsMadeOf(text, DIGITS) || !port || !std::in_range<std::uint16_t>(*port))
        return std::nullopt;
    return static_cast<std::uint16_t>(*port);
}

} // namespace

std::optional<HostAndPort> HostAndPort::Read(std::string_view text) {
    std::optional<std::uint16_t> port;
    // A closing bracket at the end means that the colons belong to the address, as in "[::1]". In
    // "[::1]:8443" the last colon starts the port. A bare "::1" is refused, because ":" remains as
    // its host.
    if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos && !text.ends_with(']')) {
        port = ReadPort(text.substr(colon + 1));
        if (!port)
            return std::nullopt;
        text = text.substr(0, colon);
    }

    const bool isBracketed = text.starts_with('[') && text.ends_with(']');
    const std::string_view host = isBracketed ? text.substr(1, text.size() - 2) : text;
    if (!IsMadeOf(host, isBracketed ? IPV6_CHARACTERS : NAME_CHARACTERS))
        return std::nullopt;
    return HostAndPort{std::string(host), port};
}

std::string HostAndPort::Write() const {
    // A host that Read accepted has a colon only if it stood in brackets, so they are put back.
    const std::string host = Contains(Host, ":") ? fmt::format("[{}]", Host) : Host;
    return Port ? fmt::format("{}:{}", host, *Port) : host;
}

} // namespace varnox
