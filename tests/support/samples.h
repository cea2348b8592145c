/*
 * Turns raw bytes, from a recording or a sound asset, into samples that tests can compare or
 * measure.
 */
#pragma once

#include "platform/assets.h"
#include "platform/sound_format.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace varnox::test {

using Samples = std::vector<Sample>;

inline Samples SamplesOf(std::span<const std::byte> bytes) {
    // Rounds down, so a sample cut off at the end, as in a file still being written, is dropped.
    Samples samples(bytes.size() / sizeof(Sample));
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(Sample));
    return samples;
}

inline Samples Sound(const std::string& clip) {
    return SamplesOf(Asset("sounds/" + clip + ".pcm"));
}

// No samples give 0, the same as silence.
inline int PeakOf(std::span<const Sample> samples) {
    int peak = 0;
    for (const Sample sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace varnox::test
