// From the finger on a tile to the slide of its row or column.

#include "board/tile.h"

#include "board/board.h"
#include "board/power_up_display.h"

#include <cmath>
#include <utility>

namespace varnox {
namespace {
/// How far the finger goes, in cells, before the drag is tied to the row or to the column.
constexpr float LOCK_DISTANCE = 0.5f;
} // namespace

void Tile::OnPress() {
    const bool isWaitingForFirstTouch = Board->gameState == Board::GameState::Pregame;
    if (!Board->IsAtRest() || Board->IsBoardInDartMode || !(isWaitingForFirstTouch || Board->IsRunning()))
        return;

    if (isWaitingForFirstTouch) {
        Board->gameState = Board::GameState::Started;
        Board->PowerUpDisplay->UpdateDisplay();
    }

    IsBeingDragged = true;
    follow = DragFollow::Grab(Object());
    IsDragDirectionSet = false;
    RowNumber = -1;
    ColNumber = -1;
    TotalDragDistance = 0;
    JustMoved = false;
}

void Tile::OnDrag() {
    if (Board->ProcessingBoard || !IsBeingDragged || Board->IsBoardInDartMode)
        return;

    const Vec2 target = follow.Point(GetScene());
    if (!IsDragDirectionSet) {
        LockDirection(target - Vec2(X, Y));
    } else if (IsRowDrag) {
        FollowAlongLine(target.x, X, Board->Width);
    } else {
        FollowAlongLine(target.y, Y, Board->Height);
    }
}

void Tile::LockDirection(Vec2 offset) {
    if (std::abs(offset.x) > LOCK_DISTANCE) {
        IsDragDirectionSet = true;
        IsRowDrag = true;
        RowNumber = Y;
    } else if (std::abs(offset.y) > LOCK_DISTANCE) {
        IsDragDirectionSet = true;
        IsRowDrag = false;
        ColNumber = X;
    }
}

/// Takes this tile to the cell nearest the target, and its line with it. Only the other tiles ever wrap
/// round.
void Tile::FollowAlongLine(float target, int place, int length) {
    if (target < 0 || target > static_cast<float>(length - 1))
        return;
    const auto cells = static_cast<int>(std::round(target - static_cast<float>(place)));
    if (cells == 0)
        return;

    Board->SlideLine(RowNumber, ColNumber, cells);
    TotalDragDistance += cells;
    JustMoved = true;
}

void Tile::OnRelease() {
    const bool wasDragged = std::exchange(IsBeingDragged, false);
    if (wasDragged && JustMoved && !Board->ProcessingBoard)
        StartRoutine(Board->ProcessBoard(true, TotalDragDistance, RowNumber, ColNumber));
}

} // namespace varnox
