#pragma once

#include "engine/geometry.h"

namespace varnox {

/// Where something stands within something else. The y axis points up.
struct Placement {
    Vec3 Position{0};
    /// Anticlockwise in the plane of the screen, in radians.
    float Rotation = 0;
    Vec3 Scale{1};

    /// A direction in this placement's own axes, turned but not scaled.
    Vec3 Turn(Vec3 direction) const;

    Vec3 ToOuter(Vec3 point) const;
    Vec3 ToInner(Vec3 point) const;
    Placement ToOuter(const Placement& inner) const;
    Placement ToInner(const Placement& outer) const;
};

} // namespace varnox
