/*
 * Vector names and an upright rectangle that the drawing code uses both in world units and in
 * pixels.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace varnox {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// An upright rectangle.
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    static Rect Centred(Vec2 size) { return Around({0, 0}, size); }
    // Takes two opposite corners in either order.
    static Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Centre() const { return (Min + Max) / 2.0f; }
    // A rectangle without width or height counts as empty, though Contains still accepts points on
    // its edges.
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    // Without an overlap Max falls below Min, as 0 to 2 within 3 to 5 gives 3 to 2, which IsEmpty
    // reports.
    Rect Within(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
};

} // namespace varnox
