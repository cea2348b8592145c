/*
 * Measures the recorded samples of effects and tunes for loudness, quiet ends and a smooth loop.
 */
#include "support/samples.h"

#include <gtest/gtest.h>

namespace varnox::test {
namespace {

TEST(Sounds, AnEffectStandsAboveTheTuneAndBeginsAndEndsInSilence) {
    const int tunePeak = PeakOf(Sound("board_tune"));
    for (const char* clip : {"pop_1", "pop_2", "pop_3", "pop_4", "pop_5", "fail", "timer_tile", "timer_saved",
                             "scramble", "milestone_1", "milestone_2", "milestone_3", "warning"}) {
        SCOPED_TRACE(clip);
        const Samples sound = Sound(clip);
        EXPECT_GT(PeakOf(sound), tunePeak);
        // The two peaks together stay below full scale, so an effect mixed over the tune cannot
        // clip.
        EXPECT_LT(PeakOf(sound) + tunePeak, FULL_SCALE);
        EXPECT_EQ(sound.front(), 0);
        EXPECT_LE(PeakOf(std::span(sound).last(8)), 2);
    }
}

TEST(Sounds, ATuneLoopsWithoutAClickOrAGap) {
    for (const char* clip : {"board_tune", "menu_tune"}) {
        SCOPED_TRACE(clip);
        const Samples tune = Sound(clip);
        // This also keeps the start of the loop below from falling under zero.
        ASSERT_GE(tune.size(), 20u * SAMPLE_RATE);

        // A click is a sudden change of slope, so the seam must bend no more than the wave before it.
        const auto bendAt = [&](std::size_t i) {
            // Samples 0, 10, 20 bend by 0, and 0, 10, 0 by 20. After the last sample the index
            // wraps to the first, as playback does.
            return std::abs(tune[i - 1] - 2 * tune[i] + tune[(i + 1) % tune.size()]);
        };
        const std::size_t seam = tune.size() - 1;
        int sharpest = 0;
        for (std::size_t i = seam - SAMPLE_RATE / 100; i < seam; ++i)
            sharpest = std::max(sharpest, bendAt(i));
        EXPECT_LE(bendAt(seam), sharpest);
        // A tune that faded into silence would pass the test for clicks but leave a gap.
        EXPECT_GT(PeakOf(std::span(tune).last(SAMPLE_RATE / 100)), PeakOf(tune) / 50);
    }
}

} // namespace
} // namespace varnox::test
