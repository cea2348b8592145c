#pragma once

#include "engine/component.h"

namespace varnox {

class Board;
class DartButton;
class Label;
class ScrambleButton;
class Sprite;
class TimerButton;

/// Shows how many of each power-up the player has, and dims the buttons of those that cannot be used.
class PowerUpDisplay : public Component {
public:
    // All set by the scene.
    Handle<Label> txtTimerQuantity;
    /// The saved darts.
    Handle<Label> txtDartQuantity1;
    /// The round's free darts.
    Handle<Label> txtDartQuantity2;
    Handle<Label> txtScrambleQuantity;
    Handle<Sprite> TimerButtonImage;
    Handle<Sprite> TimerButtonImageBubble;
    Handle<Sprite> DartButtonImage;
    Handle<Sprite> DartButtonImageBubble1;
    Handle<Sprite> DartButtonImageBubble2;
    Handle<Sprite> ScrambleButtonImage;
    Handle<Sprite> ScrambleButtonImageBubble;
    Handle<varnox::Board> Board;
    Handle<varnox::DartButton> DartButton;
    Handle<varnox::ScrambleButton> ScrambleButton;
    Handle<varnox::TimerButton> TimerButton;

    /// Nothing else changes the display.
    void UpdateDisplay();
};

} // namespace varnox
