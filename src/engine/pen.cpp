/*
 * Carries placement, opacity and clip down to the painter and converts local units to pixels on
 * the way. Each modifier returns a changed copy, so a caller's pen stays as it was and nested
 * changes add up.
 */
#include "engine/pen.h"

#include "engine/camera.h"
#include "engine/screen.h"

namespace varnox {

Pen::Pen(Painter& painter, const Camera& camera)
    : painter(&painter), camera(&camera), clip{{0, 0}, Screen::Current().Size()} {}

Pen Pen::Within(const Placement& inner, bool isInnerResizing) const {
    Pen pen = *this;
    pen.world = world.ToOuter(inner);
    // Once an outer placement is resizing, everything inside it is too.
    pen.isResizing = isResizing || isInnerResizing;
    return pen;
}

Pen Pen::InWorld() const {
    Pen pen = *this;
    // Only the placement is dropped; opacity, clip and the resizing flag stay.
    pen.world = {};
    return pen;
}

Pen Pen::Faded(float factor) const {
    Pen pen = *this;
    pen.opacity *= factor;
    return pen;
}

Pen Pen::ClippedTo(const Rect& box) const {
    Pen pen = *this;
    // The overlap can only shrink, so an inner clip never reveals what an outer one hides.
    pen.clip = clip.Within(ToPixels(box));
    return pen;
}

void Pen::FillScreen(Colour colour) const {
    Clipped().FillBox(clip, 0, colour.Faded(opacity));
}

void Pen::FillScreen(Colour top, Colour bottom) const {
    Clipped().FillGradient(clip, top.Faded(opacity), bottom.Faded(opacity));
}

void Pen::FillBox(const Rect& box, float cornerRadius, Colour colour) const {
    Clipped().FillBox(ToPixels(box), cornerRadius * PixelsPerUnit().y, colour.Faded(opacity));
}

void Pen::DrawPicture(std::string_view name, const Rect& box, Colour tint) const {
    Clipped().DrawPicture(name, ToPixels(box), world.Rotation, tint.Faded(opacity), isResizing);
}

void Pen::DrawText(std::string_view line, Vec2 anchor, TextStyle style) const {
    style.Size *= PixelsPerUnit().y;
    style.Ink = style.Ink.Faded(opacity);
    Clipped().DrawText(line, ToPixels(anchor), style, isResizing);
}

Vec2 Pen::ToPixels(Vec2 point) const {
    return camera->WorldToScreenPoint(world.ToOuter(Vec3(point, 0)));
}

Rect Pen::ToPixels(const Rect& box) const {
    // Built around the centre, because the flipped y would swap the top and bottom of two
    // converted corners.
    return Rect::Around(ToPixels(box.Centre()), box.Size() * PixelsPerUnit());
}

Vec2 Pen::PixelsPerUnit() const {
    return Vec2(world.Scale) * camera->PixelsPerUnit();
}

Painter& Pen::Clipped() const {
    // Set before each painting call, since copies of a pen share one painter but may differ in
    // their clip.
    painter->SetClip(clip);
    return *painter;
}

} // namespace varnox
