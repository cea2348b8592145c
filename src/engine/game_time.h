#pragma once

#include <cstdint>

namespace varnox {

/// A scene's own clock, which only the frame times move.
struct GameTime {
    double Now = 0;
    std::uint64_t Frame = 0;
};

} // namespace varnox
