#pragma once

#include "platform/sdl_painter.h"

namespace varnox::test {

/// The real painter, painting into memory.
class Sketchpad {
    Surface surface;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};

public:
    Sketchpad(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)) {}

    SdlPainter Painter{*renderer};

    /// As 0xRRGGBB, of what has been presented.
    std::uint32_t At(int x, int y) const {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->w + x] & 0xffffffU;
    }
};

} // namespace varnox::test
