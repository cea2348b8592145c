#include "platform/limiter.h"

#include <algorithm>
#include <cmath>

namespace varnox {
namespace {

/// The gain moves in straight lines of this many samples. Each ends at a gain that suits every waiting
/// sample, so both ends of a line suit the samples that are played along it.
constexpr std::size_t RAMP = Limiter::DELAY / 2;
constexpr float RECOVERY_SECONDS = 0.25f;
constexpr float RECOVERY_PER_RAMP = RAMP / (RECOVERY_SECONDS * SAMPLE_RATE);

} // namespace

Sample Limiter::Process(float sample) {
    if (oldest % RAMP == 0)
        AimGain();
    gain += gainStep;
    const float played = waiting[oldest] * gain;
    waiting[oldest] = sample;
    oldest = (oldest + 1) % DELAY;
    return static_cast<Sample>(std::lround(played));
}

void Limiter::AimGain() {
    float peak = CEILING;
    for (const float sample : waiting)
        peak = std::max(peak, std::abs(sample));
    const float target = std::min(CEILING / peak, gain + RECOVERY_PER_RAMP);
    gainStep = (target - gain) / RAMP;
}

} // namespace varnox
