/*
 * Rasterises the embedded pictures and inspects their pixels, and checks the lookup of assets by
 * name. One helper turns a picture into a flat list of colours, from which the tests count visible
 * or tinted pixels.
 */
#include "platform/assets.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace varnox {
namespace {

constexpr int WIDTH = 64;

std::vector<SDL_Color> PixelsOf(const std::string& picture) {
    const auto svg = Asset("pictures/" + picture);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    // A height of 0 lets SDL_image derive it from the picture's proportions.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(stream.get(), WIDTH, 0), SDL_FreeSurface);
    // The cast below relies on this format, whose bytes lie in the order of SDL_Color's fields.
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32)
        throw std::runtime_error(picture + " does not rasterise: " + IMG_GetError());
    const auto* pixels = static_cast<const SDL_Color*>(surface->pixels);
    return {pixels, pixels + surface->w * surface->h};
}

TEST(Pictures, EachIsAVisibleShapeOnAClearGround) {
    int pictures = 0;
    for (const auto& file : std::filesystem::directory_iterator(VARNOX_PICTURES_FOLDER)) {
        SCOPED_TRACE(file.path());
        const auto pixels = PixelsOf(file.path().filename());
        const auto visible = std::ranges::count_if(pixels, [](SDL_Color pixel) { return pixel.a > 40; });
        // A square picture has 64 * 64 = 4096 pixels, so at least 410 must be visible.
        EXPECT_GT(visible, std::ssize(pixels) / 10);
        EXPECT_EQ(pixels.front().a, 0);
        ++pictures;
    }
    // With an empty folder the loop would check nothing and still pass.
    EXPECT_GT(pictures, 0);
}

TEST(Pictures, ThoseThatTakeATintAreWhite) {
    const auto isColoured = [](SDL_Color pixel) {
        // Fully clear pixels are passed over, since their colour does not show.
        return pixel.a > 0 && std::min({pixel.r, pixel.g, pixel.b}) < 250;
    };
    for (const char* picture : {"balloon.svg", "spark.svg"})
        EXPECT_EQ(std::ranges::count_if(PixelsOf(picture), isColoured), 0) << picture;
}

TEST(Assets, HoldTheFontAndRefuseAnUnknownName) {
    EXPECT_GT(Asset("font.ttf").size(), 10'000u);
    EXPECT_THROW(Asset("pictures/star"), std::out_of_range);
}

} // namespace
} // namespace varnox
