#pragma once

#include "engine/painter.h"
#include "platform/rasteriser.h"
#include "platform/texture_cache.h"

#include <map>
#include <string>

namespace varnox {

/// Paints through an SDL renderer. What is at rest is copied pixel for pixel from a texture of just its size
/// and colour, which is sharp in any window and is also the one thing that a renderer without a GPU does
/// fast.
class SdlPainter : public Painter {
public:
    explicit SdlPainter(SDL_Renderer& renderer) : renderer(renderer), textures(renderer) {}

    void SetClip(const Rect& clip) override;
    void FillBox(const Rect& box, float cornerRadius, Colour colour) override;
    void FillGradient(const Rect& box, Colour top, Colour bottom) override;
    void DrawPicture(std::string_view name, const Rect& box, float rotation, Colour tint,
                     bool isResizing) override;
    void DrawText(std::string_view line, Vec2 anchor, const TextStyle& style, bool isResizing) override;
    float MeasureText(std::string_view line) override;

    /// Shows what has been painted.
    void Present();
    /// For when the graphics device has lost them.
    void ForgetTextures() { textures.Clear(); }

private:
    void Fill(const SDL_Rect& area, SDL_Color colour);
    void Copy(const TextureCache::Entry& entry, const SDL_Rect& area, float opacity, float rotation = 0);

    SDL_Renderer& renderer;
    Typeface typeface;
    TextureCache textures;
    std::map<std::string, float, std::less<>> textWidths;
    SDL_Rect currentClip{};
};

} // namespace varnox
