#pragma once

#include "engine/geometry.h"

namespace varnox {

/// Shows a rectangle of the world, scaled to fit the screen and centred on it. A screen point is in pixels
/// from the top left; its z is the distance from the camera, which changes nothing of what is seen.
struct Camera {
    Rect View{{0, 0}, {1, 1}};

    float PixelsPerUnit() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
};

} // namespace varnox
