/*
 * Converts points, directions and whole placements between a placement's own axes and those around
 * it. Going out scales, then turns, then shifts; going in undoes these in reverse order.
 */
#include "engine/placement.h"

#include <cmath>

namespace varnox {
namespace {

Vec3 Rotated(Vec3 vector, float angle) {
    if (angle == 0)
        return vector;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine, vector.z};
}

} // namespace

Vec3 Placement::Turn(Vec3 direction) const {
    return Rotated(direction, Rotation);
}

Vec3 Placement::ToOuter(Vec3 point) const {
    return Position + Turn(point * Scale);
}

// Divides by the scale, so no axis of it may be zero.
Vec3 Placement::ToInner(Vec3 point) const {
    return Rotated(point - Position, -Rotation) / Scale;
}

// An inner position of 3 under scale 2 at 10, unturned, lands at 16.
Placement Placement::ToOuter(const Placement& inner) const {
    return {ToOuter(inner.Position), Rotation + inner.Rotation, Scale * inner.Scale};
}

Placement Placement::ToInner(const Placement& outer) const {
    return {ToInner(outer.Position), outer.Rotation - Rotation, outer.Scale / Scale};
}

} // namespace varnox
