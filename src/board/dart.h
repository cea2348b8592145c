#pragma once

#include "board/drag_follow.h"
#include "engine/component.h"

namespace varnox {

class Board;

/// Follows the finger below the board, and on release pops the column that it aims at.
class Dart : public Component {
public:
    // Set by the dart button.
    Handle<varnox::Board> Board;
    DragFollow Follow;
    /// Hidden for as long as the dart is out.
    Handle<SceneObject> ButtonHolder;

    /// Set by the template: no release pops anything.
    bool Disabled = false;

    /// Takes the dart away if it was never thrown. It is not given back.
    void Withdraw();

private:
    void OnFrame(float frameSeconds) override;
    void Aim();
    void Highlight(int column);
    void Throw();
    void LeaveDartMode();
    Routine FillTilesThenProcessBoard();

    int LastCol = -1;
    bool WillBeDestroyed = false;
};

} // namespace varnox
