/*
 * Sends one second of sine wave with a loud burst through the limiter and compares each sample
 * with what went in.
 */
#include "platform/limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace varnox {
namespace {

TEST(Limiter, TurnsABurstDownWithoutFlatteningItAndThenRecovers) {
    constexpr std::size_t BURST_BEGIN = 1001;
    constexpr std::size_t BURST_END = 3000;
    std::vector<float> mix(SAMPLE_RATE);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const bool isBurst = i >= BURST_BEGIN && i < BURST_END;
        // Rounded to whole numbers, so that untouched samples can be compared exactly.
        mix[i] = std::round((isBurst ? 20.0f : 0.5f) * FULL_SCALE * std::sin(0.1f * static_cast<float>(i)));
    }

    Limiter limiter;
    // Fills the delay: from here on, putting in sample i + DELAY brings out sample i.
    for (std::size_t i = 0; i < Limiter::DELAY; ++i)
        limiter.Process(mix[i]);
    for (std::size_t i = 0; i + Limiter::DELAY < mix.size(); ++i) {
        const Sample played = limiter.Process(mix[i + Limiter::DELAY]);
        if (i >= BURST_BEGIN && i < BURST_END) {
            ASSERT_NEAR(played, mix[i] * Limiter::CEILING / (20.0f * FULL_SCALE), 50) << i;
        } else if (i < BURST_BEGIN - Limiter::DELAY || i > SAMPLE_RATE / 2) {
            ASSERT_EQ(played, mix[i]) << i;
        }
    }
}

} // namespace
} // namespace varnox
