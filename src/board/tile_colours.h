#pragma once

#include "board/tile_kind.h"
#include "engine/colour.h"

namespace varnox {

namespace tile_colour {
constexpr Colour BLUE{0, 0, 1, 1};
constexpr Colour PURPLE{0.55f, 0.09f, 0.5f, 1};
constexpr Colour GREEN{0, 1, 0, 1};
/// During a penalty.
constexpr Colour GREY{0.5f, 0.5f, 0.5f, 1};
/// Part of a word.
constexpr Colour RED{1, 0, 0, 1};
/// In the column that the dart aims at.
constexpr Colour CYAN{0, 1, 1, 1};
} // namespace tile_colour

constexpr Colour ColourOf(TileKind kind) {
    switch (kind) {
    case TileKind::BonusLetter:
        return tile_colour::PURPLE;
    case TileKind::DartCollect:
        return BLACK;
    case TileKind::Timer:
        return tile_colour::GREEN;
    case TileKind::Plain:
        break;
    }
    return tile_colour::BLUE;
}

} // namespace varnox
