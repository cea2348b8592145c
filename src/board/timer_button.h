#pragma once

#include "engine/component.h"

namespace varnox {

class Board;
class PowerUpDisplay;
class SoundSource;

/// Spends a saved timer, once a round, for more time.
class TimerButton : public Component {
public:
    static constexpr int ADDED_SECONDS = 15;

    // Set by the scene.
    Handle<varnox::Board> Board;
    Handle<varnox::PowerUpDisplay> PowerUpDisplay;
    Handle<SoundSource> TimerSound;

    bool UsedSavedTimer = false;

    bool HasTimer() const;
    /// Spends the timer. Whether there is one to spend is the caller's concern.
    void UpdateTimer();

private:
    void OnPress() override;
};

} // namespace varnox
