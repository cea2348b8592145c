#pragma once

#include "engine/colour.h"
#include "engine/geometry.h"

#include <optional>
#include <string_view>

namespace varnox {

enum class Align { Left, Centre, Right };

/// The look of one line of text, in the game's one typeface.
struct TextStyle {
    /// The height of the em.
    float Size = 1;
    Colour Ink = BLACK;
    Align Alignment = Align::Centre;
    std::optional<Colour> Outline;
};

/// Puts things on the screen. All is in pixels from the top left.
///
/// `isResizing` says that the size will be another in the next frame, so that it is not worth rendering the
/// thing sharply at just this one.
class Painter {
public:
    virtual ~Painter() = default;

    /// Nothing is painted outside this rectangle until the next one is set.
    virtual void SetClip(const Rect& clip) = 0;

    virtual void FillBox(const Rect& box, float cornerRadius, Colour colour) = 0;
    virtual void FillGradient(const Rect& box, Colour top, Colour bottom) = 0;
    /// `rotation` is anticlockwise about the middle, in radians.
    virtual void DrawPicture(std::string_view name, const Rect& box, float rotation, Colour tint,
                             bool isResizing) = 0;
    /// The anchor lies half-way up the capital letters.
    virtual void DrawText(std::string_view line, Vec2 anchor, const TextStyle& style, bool isResizing) = 0;

    /// The width of a line of size 1.
    virtual float MeasureText(std::string_view line) = 0;
};

} // namespace varnox
