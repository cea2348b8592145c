/*
 * Decides when the board is free: once no routine holds it and no tile is on its way to the score.
 */
#include "board/board_lock.h"

#include "board/board.h"

#include <utility>

namespace varnox {
namespace {
constexpr float UNLOCK_DELAY_SECONDS = 0.4f;
}

BoardLock::BoardLock(Board& board) : board(board) {
    ++board.LockHolders;
    board.ProcessingBoard = true;
}

void BoardLock::Release() {
    // Emptying the handle makes a second release, such as the destructor's after an explicit one,
    // do nothing.
    if (const Handle<Board> held = std::exchange(board, {})) {
        --held->LockHolders;
        held->TryUnlock();
    }
}

void BoardLock::HandOverToBoardRoutine(const SceneObject& host) {
    // Made before the release, which empties the handle used here.
    Routine next = board->ProcessBoard();
    Release();
    host.StartRoutine(std::move(next));
}

void Board::TryUnlock() {
    if (LockHolders == 0 && TilesMovingToScore == 0)
        ProcessingBoard = false;
}

Routine Board::EnableBoard() {
    co_await Seconds(UNLOCK_DELAY_SECONDS);
    TryUnlock();
}

} // namespace varnox
