#pragma once

#include <cstdint>
#include <limits>

namespace varnox {

/// A sound is a bare run of these: one channel, in the machine's byte order.
using Sample = std::int16_t;

inline constexpr int SAMPLE_RATE = 32'000;
inline constexpr int FULL_SCALE = std::numeric_limits<Sample>::max();

} // namespace varnox
