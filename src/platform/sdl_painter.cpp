/*
 * Turns boxes, gradients, pictures and text given in fractional coordinates into SDL draw calls on
 * whole pixels. Plain areas are filled directly; discs, pictures and text are looked up in the
 * texture cache, rasterised on a miss and then copied. Cached pictures and text are opaque, with
 * opacity applied at each copy, so fading needs no new texture. Present must close each frame,
 * because it also ages and sweeps the cache.
 */
#include "platform/sdl_painter.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace varnox {
namespace {

using Kind = TextureCache::Kind;

/// How many screens' worth of pixels the cache may hold before it is swept.
constexpr int CACHED_SCREENS = 2;
constexpr std::size_t MOST_TEXT_WIDTHS = 500;
constexpr int GRADIENT_BANDS = 160;
/// Sizes of text are told apart to a quarter of a pixel.
constexpr float TEXT_SIZE_STEPS = 4;

// Halves go up on both sides of zero, -1.5 to -1 and 1.5 to 2, so shapes do not jump unevenly as
// they cross it.
int Round(float value) {
    return static_cast<int>(std::floor(value + 0.5f));
}

SDL_Color ToSdl(Colour colour) {
    const auto byte = [](float channel) {
        return static_cast<Uint8>(Round(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    return {byte(colour.R), byte(colour.G), byte(colour.B), byte(colour.A)};
}

SDL_Color Opaque(Colour colour) {
    return ToSdl({colour.R, colour.G, colour.B, 1});
}

std::uint32_t Packed(SDL_Color colour) {
    return std::bit_cast<std::uint32_t>(colour);
}

/// The size is rounded by itself, so that a thing keeps its size in pixels as it moves.
SDL_Rect Snapped(const Rect& box) {
    // A box 10.4 wide with its left edge at 3.3 has its centre at 8.5, so it is drawn 10 wide from
    // 3.5, rounded to 4.
    const Vec2 size = glm::round(box.Size());
    const Vec2 corner = box.Centre() - size / 2.0f;
    return {Round(corner.x), Round(corner.y), Round(size.x), Round(size.y)};
}

/// What changes size is rasterised at the next power of two and scaled down from there.
float OversizeFactor(float size, bool isResizing) {
    // A size of 48 gives 64 / 48, or 1.33, and 64 gives exactly 1. All sizes from just over 32 up
    // to 64 thus share one texture. The size must be above zero, which both callers check first.
    return isResizing ? std::exp2(std::ceil(std::log2(size))) / size : 1;
}

} // namespace

void SdlPainter::SetClip(const Rect& clip) {
    const SDL_Rect area = Snapped(clip);
    // Skips the call when the rectangle is already in force.
    if (SDL_RectEquals(&area, &currentClip) == SDL_FALSE) {
        currentClip = area;
        SDL_RenderSetClipRect(&renderer, &area);
    }
}

void SdlPainter::FillBox(const Rect& box, float cornerRadius, Colour colour) {
    // Edge by edge, so that a box within a box leaves a border of one width all round.
    const auto [x, y, w, h] = Snapped({glm::round(box.Min), glm::round(box.Max)});
    // The radius is held to half the shorter side, so opposite corners cannot overlap.
    const int r = std::min({Round(cornerRadius), w / 2, h / 2});
    const SDL_Color fill = ToSdl(colour);
    // The middle band, the two strips and the four corners meet without overlapping, since a
    // translucent colour would show darker wherever it was painted twice.
    Fill({x, y + r, w, h - 2 * r}, fill);
    if (r <= 0)
        return;
    Fill({x + r, y, w - 2 * r, r}, fill);
    Fill({x + r, y + h - r, w - 2 * r, r}, fill);

    // Unlike pictures and text, a disc is keyed with its alpha, which is baked into its pixels.
    // The key holds the radius, while the texture is twice that on each side.
    const TextureCache::Key key{Kind::Disc, r, r, Packed(fill)};
    const auto* disc = textures.Find(key);
    if (disc == nullptr)
        disc = &textures.Add(key, RasteriseDisc(r, fill));
    // Each quarter of the disc goes to its own corner. For the right-hand ones, the source starts
    // at r and the target at x + w - r.
    for (const int right : {0, 1}) {
        for (const int down : {0, 1}) {
            const SDL_Rect quarter{right * r, down * r, r, r};
            const SDL_Rect corner{x + right * (w - r), y + down * (h - r), r, r};
            SDL_RenderCopy(&renderer, disc->Pixels.get(), &quarter, &corner);
        }
    }
}

void SdlPainter::FillGradient(const Rect& box, Colour top, Colour bottom) {
    const auto [x, y, w, h] = Snapped(box);
    for (int band = 0; band < GRADIENT_BANDS; ++band) {
        const float t = static_cast<float>(band) / (GRADIENT_BANDS - 1);
        // Each band ends exactly where the next begins, so rounding leaves no gaps. With a height
        // of 100, band 0 covers no rows and Fill skips it, and band 1 covers row 0.
        const int from = h * band / GRADIENT_BANDS;
        const int to = h * (band + 1) / GRADIENT_BANDS;
        Fill({x, y + from, w, to - from},
             ToSdl({glm::mix(top.R, bottom.R, t), glm::mix(top.G, bottom.G, t), glm::mix(top.B, bottom.B, t),
                    glm::mix(top.A, bottom.A, t)}));
    }
}

void SdlPainter::DrawPicture(std::string_view name, const Rect& box, float rotation, Colour tint,
                             bool isResizing) {
    const SDL_Rect area = Snapped(box);
    if (area.w <= 0 || area.h <= 0)
        return;

    // Both sides grow by the factor found from the width, which keeps the proportions: 48 by 24 is
    // rasterised at 64 by 32.
    const Vec2 size = Vec2(area.w, area.h) * OversizeFactor(static_cast<float>(area.w), isResizing);
    const TextureCache::Key key{Kind::Picture,    Round(size.x), Round(size.y), Packed(Opaque(tint)), 0,
                                std::string(name)};
    const auto* picture = textures.Find(key);
    if (picture == nullptr)
        picture = &textures.Add(key, RasterisePicture(name, key.Width, key.Height, Opaque(tint)));
    Copy(*picture, area, tint.A, rotation);
}

void SdlPainter::DrawText(std::string_view line, Vec2 anchor, const TextStyle& style, bool isResizing) {
    if (line.empty() || style.Size < 1)
        return;

    const float oversize = OversizeFactor(style.Size, isResizing);
    // A size of 18.3 makes 73 steps. The text is then rasterised at 73 / 4, or 18.25, rather than
    // at the size asked for, so the texture does not depend on which size within the step came
    // first.
    const int steps = Round(style.Size * oversize * TEXT_SIZE_STEPS);
    const auto outline = style.Outline ? std::optional(Opaque(*style.Outline)) : std::nullopt;
    const TextureCache::Key key{
        Kind::Text, 0, steps, Packed(Opaque(style.Ink)), outline ? Packed(*outline) : 0, std::string(line)};
    const auto* text = textures.Find(key);
    if (text == nullptr) {
        const float size = static_cast<float>(steps) / TEXT_SIZE_STEPS;
        const Typeface::Line rendered = typeface.Rasterise(key.Name, size, Opaque(style.Ink), outline);
        text = &textures.Add(key, rendered.Pixels, rendered.Middle);
    }

    constexpr std::array SHARE_LEFT_OF_ANCHOR{0.0f, 0.5f, 1.0f};
    const Vec2 size = Vec2(text->Width, text->Height) / oversize;
    const Vec2 corner =
        anchor - Vec2(size.x * SHARE_LEFT_OF_ANCHOR[static_cast<std::size_t>(style.Alignment)],
                      static_cast<float>(text->Middle) / oversize);
    Copy(*text, Snapped({corner, corner + size}), style.Ink.A);
}

float SdlPainter::MeasureText(std::string_view line) {
    if (const auto known = textWidths.find(line); known != textWidths.end())
        return known->second;
    // The whole table is dropped when full, which costs only fresh measurements. Widths are for
    // size 1, so one entry serves every size of the line.
    if (textWidths.size() >= MOST_TEXT_WIDTHS)
        textWidths.clear();
    const std::string text(line);
    return textWidths[text] = typeface.Width(text);
}

void SdlPainter::Present() {
    SDL_RenderPresent(&renderer);
    // A change of the window's size makes the renderer forget its clip rectangle.
    currentClip = {};

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    // In a window of 1920 by 1080 the limit is 4,147,200 pixels. The sweep follows the frame's
    // drawing, so textures that it used count as fresh.
    textures.EndFrame(CACHED_SCREENS * width * height);
}

void SdlPainter::Fill(const SDL_Rect& area, SDL_Color colour) {
    if (area.w <= 0 || area.h <= 0)
        return;
    // An opaque fill can overwrite what is there, which spares the renderer the blending.
    SDL_SetRenderDrawBlendMode(&renderer,
                               colour.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(&renderer, &area);
}

void SdlPainter::Copy(const TextureCache::Entry& entry, const SDL_Rect& area, float opacity, float rotation) {
    SDL_Texture* texture = entry.Pixels.get();
    if (texture == nullptr)
        return;
    // Set on every copy, because the same texture may last have been drawn at another opacity.
    SDL_SetTextureAlphaMod(texture, ToSdl(WHITE.Faded(opacity)).a);
    // SDL wants degrees and turns clockwise, so the radians are converted and negated: a positive
    // rotation turns anticlockwise on the screen.
    SDL_RenderCopyEx(&renderer, texture, nullptr, &area, -glm::degrees(rotation), nullptr, SDL_FLIP_NONE);
}

} // namespace varnox
