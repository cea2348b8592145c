#pragma once

#include "engine/handle.h"

namespace varnox {

class Board;
class SceneObject;

/// A routine's hold on the board. No unlock gets past it, and as a local of the routine it lets go however
/// the routine ends, also when the routine's object is hidden or destroyed.
class BoardLock {
public:
    explicit BoardLock(Board& board);
    BoardLock(const BoardLock&) = delete;
    BoardLock& operator=(const BoardLock&) = delete;
    ~BoardLock() { Release(); }

    /// Lets go. While tiles are in flight the board stays locked until a moment after the last has arrived.
    void Release();

    /// Passes the board on to a new board routine on `host`, with no moment in between for anything else.
    void HandOverToBoardRoutine(const SceneObject& host);

private:
    Handle<Board> board;
};

} // namespace varnox
