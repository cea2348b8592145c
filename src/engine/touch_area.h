#pragma once

#include "engine/component.h"

#include <optional>

namespace varnox {

/// Where a touch presses this object.
class TouchArea : public Component {
public:
    /// Everywhere: what makes a panel modal, since nothing under it can then be touched.
    TouchArea() = default;
    explicit TouchArea(const Rect& bounds) : bounds(bounds) {}

    bool Contains(Vec2 point) const { return !bounds || bounds->Contains(point); }

private:
    std::optional<Rect> bounds;
};

} // namespace varnox
