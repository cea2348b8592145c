#pragma once

#include "engine/painter.h"
#include "engine/placement.h"

namespace varnox {

struct Camera;

/// Draws in the units of one scene object. Only pictures turn with the object; boxes and text stay upright.
class Pen {
public:
    /// A pen that draws in world units.
    Pen(Painter& painter, const Camera& camera);

    Pen Within(const Placement& inner, bool isInnerResizing = false) const;
    Pen InWorld() const;
    Pen Faded(float factor) const;
    Pen ClippedTo(const Rect& box) const;

    void FillScreen(Colour colour) const;
    void FillScreen(Colour top, Colour bottom) const;
    void FillBox(const Rect& box, float cornerRadius, Colour colour) const;
    void DrawPicture(std::string_view name, const Rect& box, Colour tint = WHITE) const;
    void DrawText(std::string_view line, Vec2 anchor, TextStyle style) const;

    float TextWidth(std::string_view line, float size) const { return painter->MeasureText(line) * size; }

private:
    Vec2 ToPixels(Vec2 point) const;
    Rect ToPixels(const Rect& box) const;
    Vec2 PixelsPerUnit() const;
    Painter& Clipped() const;

    Painter* painter;
    const Camera* camera;
    Placement world;
    /// In pixels.
    Rect clip;
    float opacity = 1;
    bool isResizing = false;
};

} // namespace varnox
