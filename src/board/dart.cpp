/*
 * Lets a held touch pick and highlight a column, and throws on release. The column leaves the
 * board at once, while a routine on the dart's own object locks the board, refills the empty cells
 * and hands the board on. Throwing and withdrawing both end dart mode, and WillBeDestroyed keeps
 * either from following the other.
 */
#include "board/dart.h"

#include "board/board.h"
#include "board/board_lock.h"
#include "board/board_size.h"
#include "board/tile.h"

#include <algorithm>
#include <cmath>

namespace varnox {
namespace {

constexpr float AIMING_Y = -1.7f;
constexpr float AIMING_Z = 7;
constexpr float THROWN_Y = 20;
constexpr float THROW_SECONDS = 0.5f;
/// Long enough for the routines that run on the dart to have passed the board on.
constexpr float DART_LINGER_SECONDS = 15;

constexpr float POPPED_SCALE = 0.01f;
constexpr float POP_SECONDS = 0.3f;
constexpr float TILE_LINGER_SECONDS = 10;
constexpr float REFILL_SECONDS = 0.3f;

constexpr int NO_COLUMN = -1;

} // namespace

void Dart::OnFrame(float /*frameSeconds*/) {
    if (WillBeDestroyed)
        return;

    const Input& input = GetScene().Input;
    // A release that is refused leaves the dart out, and the next touch aims it again.
    if (input.IsTouchHeld()) {
        Aim();
    } else if (input.WasTouchReleased() && !Board->ProcessingBoard && Board->IsRunning() && !Disabled) {
        Throw();
    }
}

void Dart::Aim() {
    const float x = std::clamp(Follow.Point(GetScene()).x, 0.0f, float{BOARD_COLUMNS - 1});
    Object().SetWorldPosition({x, AIMING_Y, AIMING_Z});
    // Clamped before rounding, so the column is from 0 to 7: an x of 3.4 aims at 3, and 3.6 at 4.
    LastCol = static_cast<int>(std::round(x));
    Highlight(LastCol);
}

void Dart::Highlight(int column) {
    for (const auto& tile : Board->AllTiles) {
        if (tile->X == column) {
            tile->MakeDartHighlight();
        } else if (tile->IsDartHighlight) {
            // Done only for highlighted tiles, as it puts the default colour over any other tint.
            tile->TurnOffDartHighlight();
        }
    }
}

void Dart::Throw() {
    Object().AnimateWorldY(THROWN_Y, {THROW_SECONDS, Ease::Linear});
    // This list is a copy, so taking tiles out of AllTiles does not disturb the loop.
    for (const auto& tile : Board->TilesInColumn(LastCol)) {
        Board->TakeOffBoard(*tile);
        tile->Object().AnimateScale(POPPED_SCALE, {POP_SECONDS, Ease::Linear});
        Board->PlayBalloonSound(*tile, Board->BalloonSounds.size());
        tile->Object().Destroy(TILE_LINGER_SECONDS);
    }
    StartRoutine(FillTilesThenProcessBoard());
    LeaveDartMode();
    Object().Destroy(DART_LINGER_SECONDS);
}

void Dart::Withdraw() {
    if (WillBeDestroyed)
        return;
    Highlight(NO_COLUMN);
    LeaveDartMode();
    Object().Destroy();
}

void Dart::LeaveDartMode() {
    WillBeDestroyed = true;
    Board->IsBoardInDartMode = false;
    ButtonHolder->Show();
}

Routine Dart::FillTilesThenProcessBoard() {
    BoardLock lock(*Board);
    co_await Seconds(POP_SECONDS);
    Board->FillTilesFromLevelData();
    // Longer than the 0.25 seconds for which new tiles grow, so they are full size before the
    // board is handed on.
    co_await Seconds(REFILL_SECONDS);
    lock.HandOverToBoardRoutine(Object());
}

} // namespace varnox
