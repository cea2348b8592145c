#pragma once

#include "engine/colour.h"
#include "engine/component.h"

namespace varnox {

/// Stacks the children of its object as rows of one height and scrolls them, by drag and by wheel, within the
/// object's clip rectangle. Rows out of sight are hidden, so a long list costs little more than a short one.
class ScrollList : public Component {
public:
    ScrollList(float rowHeight, Colour barColour) : rowHeight(rowHeight), barColour(barColour) {}

private:
    void OnShown() override;
    void OnPress() override;
    bool TakesOverTouch(Vec2 pressedAt) override;
    void OnDrag() override;
    void OnWheel(float notches) override;
    void OnFrame(float frameSeconds) override;
    void OnDraw(const Pen& pen) const override;

    const Rect& Viewport() const;
    float ContentHeight() const;
    void PlaceRows() const;

    float rowHeight;
    Colour barColour;
    /// How far the rows have moved up.
    float scroll = 0;
    float speed = 0;
    float lastTouchY = 0;
    /// How far the touch has dragged the rows in this frame.
    float dragged = 0;
};

} // namespace varnox
