// The yardstick: a bare SDL loop that draws 96 tinted sprites and 96 letters. Prints its median frame's
// seconds.

#include "measure.h"
#include "platform/assets.h"
#include "platform/sdl.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace varnox {
namespace {

constexpr int FRAMES = 300;
constexpr int CELL = 57;
constexpr int SPRITE = 52;

SDL_RWops* Open(std::string_view name) {
    return SDL_RWFromConstMem(Asset(name).data(), static_cast<int>(Asset(name).size()));
}

void Run() {
    const SdlSubsystem video(SDL_INIT_VIDEO, "reach a display");
    TTF_Init();
    const Owned<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("Bare loop", 0, 0, 540, 960, 0));
    const Owned<SDL_Renderer, SDL_DestroyRenderer> owner(SDL_CreateRenderer(window.get(), -1, 0));
    SDL_Renderer* renderer = Checked(owner.get(), "draw in a window");

    const Owned<SDL_RWops, SDL_RWclose> svg(Open("pictures/balloon.svg"));
    const Texture sprite(SDL_CreateTextureFromSurface(
        renderer, Surface(IMG_LoadSizedSVG_RW(svg.get(), SPRITE, SPRITE)).get()));
    const Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFontRW(Open("font.ttf"), SDL_TRUE, 34));
    std::vector<Texture> letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const Surface glyph(TTF_RenderGlyph_Blended(font.get(), letter, {255, 255, 255, 255}));
        letters.emplace_back(SDL_CreateTextureFromSurface(renderer, glyph.get()));
    }

    const auto drawFrame = [&] {
        SDL_PumpEvents();
        SDL_SetRenderDrawColor(renderer, 0x58, 0xb4, 0xf7, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < 96; ++i) {
            SDL_Rect area{45 + i % 8 * CELL, 175 + i / 8 * CELL, SPRITE, SPRITE};
            SDL_SetTextureColorMod(sprite.get(), 0, i % 9 == 0 ? 255 : 0, 255);
            SDL_RenderCopy(renderer, sprite.get(), nullptr, &area);

            SDL_Texture* letter = letters[i % letters.size()].get();
            SDL_QueryTexture(letter, nullptr, nullptr, &area.w, &area.h);
            SDL_RenderCopy(renderer, letter, nullptr, &area);
        }
        SDL_RenderPresent(renderer);
    };
    std::vector<double> seconds(FRAMES);
    std::ranges::generate(seconds, [&] { return SecondsOf(drawFrame); });
    fmt::print("{}\n", Median(seconds));
}

} // namespace
} // namespace varnox

int main() {
    varnox::Run();
}
