/*
 * Draws SVG pictures, discs and lines of text into 32-bit surfaces held in memory, and touches no
 * renderer. Pictures and discs are made by free functions that keep no state. Text goes through
 * one open font whose size and outline are changed as needed, so each method of Typeface sets what
 * it depends on before it draws or measures.
 */
#include "platform/rasteriser.h"

#include "platform/assets.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace varnox {
namespace {

/// As shares of the text's size.
constexpr float CAPITAL_HEIGHT = 0.7f;
constexpr float OUTLINE_WIDTH = 0.05f;
constexpr float FATTENING = 0.018f;
constexpr float MEASURING_SIZE = 200;
/// SDL_ttf takes whole points. At this many dots per inch a point is a quarter of a pixel.
constexpr int DOTS_PER_INCH = 18;
constexpr float POINTS_PER_PIXEL = 72.0f / DOTS_PER_INCH;

using Stream = Owned<SDL_RWops, SDL_RWclose>;

Stream OpenAsset(std::string_view name) {
    const std::span<const std::byte> bytes = Asset(name);
    // The stream reads straight from the asset's bytes without copying them, so they must outlive
    // it. For the font that means as long as it is open.
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

Surface BlankSurface(int width, int height) {
    return Surface(Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                           "make room for a picture"));
}

} // namespace

Surface RasterisePicture(std::string_view name, int width, int height, SDL_Color tint) {
    const Stream svg = OpenAsset(fmt::format("pictures/{}.svg", name));
    const Surface drawing(Checked(IMG_LoadSizedSVG_RW(svg.get(), width, height), "draw a picture"));
    // Without blending, the tinted colour and alpha are written as they are. Blending onto the
    // transparent surface would darken the soft edges.
    SDL_SetSurfaceBlendMode(drawing.get(), SDL_BLENDMODE_NONE);
    SDL_SetSurfaceColorMod(drawing.get(), tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(drawing.get(), tint.a);

    Surface tinted = BlankSurface(width, height);
    SDL_BlitSurface(drawing.get(), nullptr, tinted.get(), nullptr);
    return tinted;
}

Surface RasteriseDisc(int radius, SDL_Color colour) {
    Surface disc = BlankSurface(2 * radius, 2 * radius);
    auto* pixel = static_cast<Uint32*>(disc->pixels);
    for (int y = -radius; y < radius; ++y) {
        for (int x = -radius; x < radius; ++x) {
            // Measures from the pixel's centre and lets the edge fade over one pixel. With radius
            // 4, the pixel at x 3, y 1 is 3.81 from the middle, so its cover is 0.69 and an alpha
            // of 255 becomes 176.
            const double cover = std::clamp(radius + 0.5 - std::hypot(x + 0.5, y + 0.5), 0.0, 1.0);
            *pixel++ =
                SDL_MapRGBA(disc->format, colour.r, colour.g, colour.b, static_cast<Uint8>(cover * colour.a));
        }
    }
    return disc;
}

Typeface::Library::Library() {
    if (TTF_Init() != 0)
        ThrowSdlError("start the font library");
}

// The font takes over the stream and closes it with itself, hence the release. The size of 1 is a
// placeholder until SetSize is called.
Typeface::Typeface()
    : font(Checked(TTF_OpenFontRW(OpenAsset("font.ttf").release(), SDL_TRUE, 1), "open the font")) {
    // Keeps a line's width in proportion to its size, so that one measurement serves for all sizes.
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

void Typeface::SetSize(float size) {
    if (std::exchange(currentSize, size) != size) {
        // A size of 18.25 pixels becomes 73 points, which at 18 dots per inch is 18.25 pixels
        // again. Anything finer than a quarter is cut off.
        TTF_SetFontSizeDPI(font.get(), static_cast<int>(size * POINTS_PER_PIXEL), DOTS_PER_INCH,
                           DOTS_PER_INCH);
    }
}

Surface Typeface::Render(const std::string& text, SDL_Color colour, int stroke) {
    // Changing the outline throws away the font's cached glyphs, so it is set only when it
    // differs.
    if (TTF_GetFontOutline(font.get()) != stroke)
        TTF_SetFontOutline(font.get(), stroke);
    return Surface(TTF_RenderUTF8_Blended(font.get(), text.c_str(), colour));
}

Typeface::Line Typeface::Rasterise(const std::string& text, float size, SDL_Color ink,
                                   std::optional<SDL_Color> outline) {
    SetSize(size);
    const auto pixels = [size](float share) { return static_cast<int>(std::lround(size * share)); };
    // The ascent reaches from the top to the baseline, and half a capital's height is then taken
    // off: 14 pixels at size 40.
    const int middle = TTF_FontAscent(font.get()) - pixels(CAPITAL_HEIGHT / 2);
    if (!outline)
        return {Render(text, ink, 0), middle};

    // An outline makes a letter look thinner, so the letter is fattened within it.
    const int fattening = pixels(FATTENING);
    // At size 40 the fattening is 1 and the outline 2, so the margin is 3. The outline is at least
    // one pixel, however small the text.
    const int margin = fattening + std::max(1, pixels(OUTLINE_WIDTH));
    Surface outlined = Render(text, *outline, margin);
    // A stroke adds its own width on every side, so the offset shrinks by as much to keep the
    // letters aligned: 2 for stroke 1, then 3 for stroke 0. The plain letters come last to fill
    // the hollow middle, which also leaves the font without an outline for Width.
    for (const int stroke : {fattening, 0}) {
        SDL_Rect inside{margin - stroke, margin - stroke, 0, 0};
        SDL_BlitSurface(Render(text, ink, stroke).get(), nullptr, outlined.get(), &inside);
    }
    return {std::move(outlined), middle + margin};
}

float Typeface::Width(const std::string& text) {
    // Widths come in whole pixels, so measuring large keeps the rounding error small: 500 pixels
    // here gives 2.5, or 100 pixels at size 40. The next Rasterise sets its own size again.
    SetSize(MEASURING_SIZE);
    int width = 0;
    TTF_SizeUTF8(font.get(), text.c_str(), &width, nullptr);
    return static_cast<float>(width) / MEASURING_SIZE;
}

} // namespace varnox
