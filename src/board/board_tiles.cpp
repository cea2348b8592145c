// Putting tiles on the board, finding them, moving them and taking them off.

#include "board/board.h"

#include "board/tile.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/sound_source.h"
#include "engine/touch_area.h"

#include <algorithm>

namespace varnox {
namespace {

constexpr float NEW_TILE_SCALE = 0.1f;
constexpr float GROW_SECONDS = 0.25f;

// Brings any place, even a negative one, into 0 to length - 1. The second step is needed because %
// keeps the sign: for -1 on a length of 8, -1 % 8 is -1, and (-1 + 8) % 8 is 7.
int Wrapped(int place, int length) {
    return (place % length + length) % length;
}

template <class Test>
std::vector<Handle<Tile>> Select(const std::vector<Handle<Tile>>& tiles, Test test) {
    std::vector<Handle<Tile>> selected;
    std::ranges::copy_if(tiles, std::back_inserter(selected), test);
    return selected;
}

} // namespace

void Board::FillTilesFromLevelData() {
    for (int x = 0; x < Width; ++x) {
        for (int y = 0; y < Height; ++y) {
            // A taken cell is skipped before the count moves, so codes are used up by empty cells
            // alone, column by column from the left and upward from y = 0.
            if (std::ranges::any_of(AllTiles, [=](const auto& tile) { return tile->X == x && tile->Y == y; }))
                continue;

            const auto next = static_cast<std::size_t>(TileUseCount++);
            // Once the codes run out, or when one is too short to read, the tile is random
            // instead.
            const auto code = next < LevelTiles.size() ? TileCode::Read(LevelTiles[next]) : std::nullopt;
            AllTiles.emplace_back(code
                                      ? FillTileAt(x, y, code->Letter, code->IsTimerTile, code->IsDartCollect)
                                      : FillTileAt(x, y, std::nullopt, false, false));
        }
    }
}

Tile& Board::FillTileAt(int x, int y, std::optional<char> letter, bool isTimerTile, bool isDartCollect) {
    SceneObject& object = GetScene().Create(TilePrefab);
    Tile& tile = *object.Get<Tile>();
    tile.Init(*this, x, y, letter, isTimerTile, isDartCollect);

    object.SetWorldPosition({x, y, 0});
    object.Local.Scale = Vec3(NEW_TILE_SCALE);
    object.SetParent(Object());
    object.AnimateScale(Tile::FULL_SCALE, {GROW_SECONDS, Ease::InExpo});
    return tile;
}

std::vector<Handle<Tile>> Board::TilesInRow(int y) const {
    auto row = Select(AllTiles, [y](const auto& tile) { return tile->Y == y; });
    std::ranges::sort(row, std::less(), [](const auto& tile) { return tile->X; });
    return row;
}

std::vector<Handle<Tile>> Board::TilesInColumn(int x) const {
    auto column = Select(AllTiles, [x](const auto& tile) { return tile->X == x; });
    // Highest y first, so that the line reads downward.
    std::ranges::sort(column, std::greater(), [](const auto& tile) { return tile->Y; });
    return column;
}

// A number of -1 matches no tile, so its loop does nothing. With a width of 8 and a distance of 1,
// the tile at x = 7 comes back in at 0.
void Board::SlideLine(int rowNumber, int colNumber, int distance) {
    for (const auto& tile : TilesInRow(rowNumber))
        tile->JumpTo(Wrapped(tile->X + distance, Width), tile->Y);
    for (const auto& tile : TilesInColumn(colNumber))
        tile->JumpTo(tile->X, Wrapped(tile->Y + distance, Height));
}

// Drops the tile from AllTiles, which frees its cell for the next fill; the object is left for the
// caller to destroy.
void Board::TakeOffBoard(Tile& tile) {
    std::erase(AllTiles, Handle<Tile>(tile));
    // Its object lingers for seconds, and a touch on it would slide a line that it is no part of.
    tile.Object().Get<TouchArea>()->Enabled = false;
}

void Board::PlayBalloonSound(const Tile& tile, std::size_t choices) const {
    if (BalloonSounds.empty())
        return;
    // The upper bound is exclusive, so choices must be from 1 to the number of sounds.
    tile.Audio->Clip = BalloonSounds[Random::Integer(0, static_cast<int>(choices))];
    tile.Audio->Play();
}

} // namespace varnox
