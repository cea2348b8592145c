#pragma once

#include "platform/sdl.h"

#include <SDL_ttf.h>

#include <optional>
#include <string_view>

// Turning the built-in drawings and typeface into pixels, at exactly the size that is asked for.

namespace varnox {

Surface RasterisePicture(std::string_view name, int width, int height, SDL_Color tint);
/// With a smooth edge.
Surface RasteriseDisc(int radius, SDL_Color colour);

class Typeface {
public:
    Typeface();

    struct Line {
        /// Null when the text leaves no mark.
        Surface Pixels;
        /// From the top of the pixels to half-way up the capital letters.
        int Middle = 0;
    };

    Line Rasterise(const std::string& text, float size, SDL_Color ink, std::optional<SDL_Color> outline);
    /// At size 1.
    float Width(const std::string& text);

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    void SetSize(float size);
    /// With a stroke, only a band of that width on either side of the letters' edges.
    Surface Render(const std::string& text, SDL_Color colour, int stroke);

    Library library;
    Owned<TTF_Font, TTF_CloseFont> font;
    float currentSize = 0;
};

} // namespace varnox
