/*
 * Sets the height of the timer text when the component is created, from the screen's width divided
 * by its height.
 */
#include "board/aspect_ratio_mod.h"

#include "engine/label.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/screen.h"

#include <fmt/format.h>

#include <array>

namespace varnox {
namespace {

struct Step {
    float LeastRatio;
    float Y;
};
// Must stay in falling order of ratio, as the first bound that is met wins: 1080 by 1920 gives
// 0.5625, which misses 0.6 and takes -195.
constexpr std::array<Step, 4> STEPS{{{0.6f, -190}, {0.56f, -195}, {0.53f, -205}, {0.499f, -210}}};
constexpr float NARROWEST_Y = -215;

float TimerY(float ratio) {
    for (const Step& step : STEPS) {
        if (ratio >= step.LeastRatio)
            return step.Y;
    }
    return NARROWEST_Y;
}

} // namespace

void AspectRatioMod::OnCreate() {
    const Vec2 screen = Screen::Current().Size();
    const float ratio = screen.x / screen.y;
    Log::Line(fmt::to_string(ratio));
    txtTimer->Object().Local.Position.y = TimerY(ratio);
}

} // namespace varnox
