/*
 * Maps world points to pixels and back by scaling about the two centres and flipping y, which
 * grows downwards on the screen.
 */
#include "engine/camera.h"

#include "engine/screen.h"

#include <algorithm>

namespace varnox {
namespace {

constexpr float CAMERA_Z = -10;
constexpr Vec2 FLIP_Y{1, -1};

Vec2 ScreenCentre() {
    return Screen::Current().Size() / 2.0f;
}

} // namespace

float Camera::PixelsPerUnit() const {
    const Vec2 fit = Screen::Current().Size() / View.Size();
    // The smaller scale fits both sides: a 10 by 10 view on 800 by 600 pixels gets 60.
    return std::min(fit.x, fit.y);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return {ScreenCentre() + (Vec2(world) - View.Centre()) * FLIP_Y * PixelsPerUnit(), world.z - CAMERA_Z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return {View.Centre() + (Vec2(screen) - ScreenCentre()) * FLIP_Y / PixelsPerUnit(), screen.z + CAMERA_Z};
}

} // namespace varnox
