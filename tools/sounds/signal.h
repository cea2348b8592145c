#pragma once

#include "platform/sound_format.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace varnox {

/// A sound while it is being made: at the game's sample rate, and at any scale.
using Signal = std::vector<double>;

inline std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

inline double SecondsAt(std::size_t sample) {
    return static_cast<double>(sample) / SAMPLE_RATE;
}

/// Adds `source` to `mix` from the sample `start` on, lengthening `mix` to hold it.
inline void Mix(Signal& mix, const Signal& source, double level, std::size_t start = 0) {
    mix.resize(std::max(mix.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i)
        mix[start + i] += level * source[i];
}

} // namespace varnox
