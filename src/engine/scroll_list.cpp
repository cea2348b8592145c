#include "engine/scroll_list.h"

#include "engine/pen.h"
#include "engine/scene.h"

#include <algorithm>
#include <cmath>

namespace varnox {
namespace {

// Lengths are in row heights.
/// A touch that moves less is still a press on its row.
constexpr float DRAG_THRESHOLD = 0.15f;
constexpr float WHEEL_STEP = 2;
constexpr float BAR_WIDTH = 0.07f;
constexpr float SHORTEST_BAR = 0.6f;

// Rates, per second.
/// How fast a flicked list slows down.
constexpr float FRICTION = 3;
/// How fast the speed follows the finger's; a single frame's movement is too jittery to go by.
constexpr float GRIP = 25;

} // namespace

void ScrollList::OnShown() {
    scroll = 0;
    speed = 0;
}

void ScrollList::OnPress() {
    lastTouchY = GetScene().TouchPositionIn(Object()).y;
}

bool ScrollList::TakesOverTouch(Vec2 pressedAt) {
    const Scene& scene = GetScene();
    const float startY = Object().World().ToInner(scene.MainCamera.ScreenToWorldPoint({pressedAt, 0})).y;
    const float travelled = scene.TouchPositionIn(Object()).y - startY;
    lastTouchY = startY;

    // A touch on a list that is still gliding catches it, and plays no row.
    const bool isCaught = std::abs(speed) > rowHeight;
    return isCaught || std::abs(travelled) > DRAG_THRESHOLD * rowHeight;
}

void ScrollList::OnDrag() {
    const float touchY = GetScene().TouchPositionIn(Object()).y;
    dragged = touchY - std::exchange(lastTouchY, touchY);
}

void ScrollList::OnWheel(float notches) {
    scroll -= notches * WHEEL_STEP * rowHeight;
    speed = 0;
}

void ScrollList::OnFrame(float frameSeconds) {
    if (GetScene().Input.IsTouchHeld()) {
        if (frameSeconds > 0)
            speed = glm::mix(dragged / frameSeconds, speed, std::exp(-GRIP * frameSeconds));
        scroll += std::exchange(dragged, 0);
    } else {
        scroll += speed * frameSeconds;
        speed *= std::exp(-FRICTION * frameSeconds);
    }

    const float allowed = std::clamp(scroll, 0.0f, std::max(0.0f, ContentHeight() - Viewport().Size().y));
    if (std::exchange(scroll, allowed) != allowed)
        speed = 0;
    PlaceRows();
}

void ScrollList::PlaceRows() const {
    const Rect sight = Viewport().Grown(rowHeight / 2);
    float y = Viewport().Max.y + scroll - rowHeight / 2;
    for (const auto& row : Object().Children()) {
        if (row->IsDoomed())
            continue;
        row->Local.Position = {0, y, 0};
        row->SetShown(y > sight.Min.y && y < sight.Max.y);
        y -= rowHeight;
    }
}

void ScrollList::OnDraw(const Pen& pen) const {
    const Rect& viewport = Viewport();
    const float height = viewport.Size().y;
    if (ContentHeight() <= height)
        return;

    const float width = BAR_WIDTH * rowHeight;
    const float length = std::max(SHORTEST_BAR * rowHeight, height * height / ContentHeight());
    const float top = viewport.Max.y - (height - length) * scroll / (ContentHeight() - height);
    pen.FillBox({{viewport.Max.x - width, top - length}, {viewport.Max.x, top}}, width / 2, barColour);
}

const Rect& ScrollList::Viewport() const {
    return Object().Clip.value();
}

float ScrollList::ContentHeight() const {
    return rowHeight * static_cast<float>(Object().Children().size());
}

} // namespace varnox
