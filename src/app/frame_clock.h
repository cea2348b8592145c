#pragma once

#include <algorithm>
#include <chrono>
#include <utility>

namespace varnox {

/// Tells how long each frame lasted and when the next is due.
class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// After a stall the game goes on from where it was, instead of losing the player seconds at a stroke.
    static constexpr float LONGEST_FRAME_SECONDS = 0.1f;

    explicit FrameClock(Time now) : frameStart(now), due(now) {}

    /// Gives the frame time.
    float BeginFrame(Time now) {
        const std::chrono::duration<float> elapsed = now - std::exchange(frameStart, now);
        return std::min(elapsed.count(), LONGEST_FRAME_SECONDS);
    }

    /// The pace is one frame a second above the display's, so that where vsync works it alone sets the rate.
    /// Time that was lost is not made up for.
    Time NextFrameDue(Time now, int refreshRate) {
        due = std::max(now, due + std::chrono::nanoseconds(std::chrono::seconds(1)) / (refreshRate + 1));
        return due;
    }

private:
    Time frameStart;
    Time due;
};

} // namespace varnox
