#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnox {

/// A number for each kind of power-up. Its text, "timers|darts|scrambles", is the uncommitted text.
struct PowerUpCounts {
    int Timers = 0;
    int Darts = 0;
    int Scrambles = 0;

    /// Items after the third are not read.
    static std::optional<PowerUpCounts> Read(std::string_view text);
    std::string Write() const;

    bool operator==(const PowerUpCounts&) const = default;
};

} // namespace varnox
