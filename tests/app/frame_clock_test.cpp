/*
 * Feeds made-up time points to the frame clock, so the results do not depend on the speed of the
 * machine.
 */
#include "app/frame_clock.h"

#include <gtest/gtest.h>

namespace varnox {
namespace {

using namespace std::chrono_literals;

TEST(FrameClock, KeepsThePaceWithoutVsyncAndNeverHurriesAfterAStall) {
    const FrameClock::Time start{1h};
    FrameClock clock(start);
    FrameClock::Time now = start;
    for (int frame = 0; frame < 60; ++frame) {
        clock.BeginFrame(now);
        // Each frame works for 3 ms and then jumps to its due time, which makes about 1000 ms for
        // sixty.
        now = clock.NextFrameDue(now + 3ms, 60);
    }
    EXPECT_NEAR((now - start) / 1ms, 1000, 20);
    EXPECT_NEAR(clock.BeginFrame(now), 1.0 / 60, 0.001);

    now += 5s;
    EXPECT_EQ(clock.NextFrameDue(now, 60), now);
    EXPECT_EQ(clock.BeginFrame(now), 0.1f);
    // After the stall the next frame waits its full interval instead of catching up.
    EXPECT_GT(clock.NextFrameDue(now + 3ms, 60), now + 16ms);
}

TEST(FrameClock, AddsNoWaitToThatOfVsync) {
    FrameClock::Time now{1h};
    FrameClock clock(now);
    for (int frame = 0; frame < 60; ++frame) {
        now += 16'600us;
        EXPECT_EQ(clock.NextFrameDue(now, 60), now);
    }
}

} // namespace
} // namespace varnox
