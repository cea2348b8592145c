#pragma once

#include "engine/component.h"

namespace varnox {

class Board;
class PowerUpDisplay;
class SoundSource;

/// Spends a saved scramble, once a round, to shuffle every tile.
class ScrambleButton : public Component {
public:
    // Set by the scene.
    Handle<varnox::Board> Board;
    Handle<varnox::PowerUpDisplay> PowerUpDisplay;
    Handle<SoundSource> ScrambleSound;

    bool UsedSavedScramble = false;
    /// From the press until the scramble is spent.
    bool IsUnderWay = false;

    bool HasScramble() const;

private:
    void OnPress() override;
    Routine ScrambleBoard();
};

} // namespace varnox
