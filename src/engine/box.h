#pragma once

#include "engine/component.h"
#include "engine/pen.h"

namespace varnox {

/// A plain rectangle whose corners stay round however it is stretched sideways.
class Box : public Component {
public:
    Box(const Rect& bounds, float cornerRadius, Colour fill)
        : Bounds(bounds), CornerRadius(cornerRadius), Fill(fill) {}

    Rect Bounds;
    float CornerRadius;
    Colour Fill;

private:
    void OnDraw(const Pen& pen) const override { pen.FillBox(Bounds, CornerRadius, Fill); }
};

} // namespace varnox
