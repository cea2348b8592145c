#pragma once

#include "platform/sound_format.h"

#include <array>
#include <cstddef>

namespace varnox {

/// Turns a mix down just before it would clip, and gently up again. A quiet mix passes unchanged.
class Limiter {
public:
    /// No sample that comes out is louder.
    static constexpr float CEILING = 0.9f * FULL_SCALE;
    /// The output runs this many samples behind the input, which is how the limiter sees a peak coming.
    static constexpr std::size_t DELAY = 128;

    /// Takes the next sample of the mix, however loud, and gives the next one to play.
    Sample Process(float sample);

private:
    void AimGain();

    std::array<float, DELAY> waiting{};
    std::size_t oldest = 0;
    float gain = 1;
    float gainStep = 0;
};

} // namespace varnox
