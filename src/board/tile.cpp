/*
 * Sets up a tile from a code or at random, and manages its cell, points and look. Init stores the
 * kind in three fields, from which Kind reads it back for the default colour; the other colours
 * paint over that without changing the kind.
 */
#include "board/tile.h"

#include "board/board.h"
#include "board/letter_functions.h"
#include "board/tile_colours.h"
#include "engine/label.h"
#include "engine/particle_effect.h"
#include "engine/sprite.h"

namespace varnox {
namespace {
constexpr int BASE_POINTS = 2;
}

void Tile::OnCreate() {
    Image = Object().Get<Sprite>();
}

void Tile::Init(varnox::Board& board, int x, int y, std::optional<char> letter, bool isTimerTile,
                bool isDartCollect) {
    Board = board;
    X = x;
    Y = y;
    // The letter comes first, since the kind depends on it.
    Letter = letter ? *letter : LetterFunctions::GetRandomWeightedLetter();
    Text->Text = Letter;

    const TileKind kind =
        letter ? KindOfCodedTile(Letter, isTimerTile, isDartCollect) : DrawKindOfRandomTile(Letter);
    IsTimerTile = kind == TileKind::Timer;
    IsDartCollect = kind == TileKind::DartCollect;
    BonusPoints = kind == TileKind::BonusLetter ? BONUS_LETTER_POINTS : 0;

    if (kind != TileKind::Plain)
        Particle->StartColour = ColourOf(kind);
    ShowDefaultColor();
}

TileKind Tile::Kind() const {
    if (IsTimerTile)
        return TileKind::Timer;
    if (IsDartCollect)
        return TileKind::DartCollect;
    return BonusPoints > 0 ? TileKind::BonusLetter : TileKind::Plain;
}

int Tile::Points() const {
    // The cast drops the fraction: without a bonus, a factor of 1 gives 2 points, 1.5 gives 3, and
    // 1.25 gives 2, from 2.5.
    return static_cast<int>(PointAdjustment * static_cast<float>(BASE_POINTS * (BonusPoints + 1)));
}

void Tile::JumpTo(int x, int y) {
    X = x;
    Y = y;
    Object().SetWorldPosition({x, y, Object().WorldPosition().z});
}

void Tile::ShowDefaultColor() {
    Image->Tint = ColourOf(Kind());
}

void Tile::MakeGrey() {
    Image->Tint = tile_colour::GREY;
}

void Tile::MakeRed() {
    Image->Tint = tile_colour::RED;
}

void Tile::MakeDartHighlight() {
    // Dart::Highlight relies on this flag to tell which tiles to restore.
    IsDartHighlight = true;
    Image->Tint = tile_colour::CYAN;
}

void Tile::TurnOffDartHighlight() {
    IsDartHighlight = false;
    ShowDefaultColor();
}

// The tile keeps its cell and its place in AllTiles; removing it is up to the caller.
void Tile::Burst() {
    Image->Enabled = false;
    Text->Object().Hide();
    Particle->Object().Show();
    Particle->Play();
}

} // namespace varnox
