#pragma once

#include "board/tile_colours.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "link/app_instance.h"
#include "support/headless_game.h"

#include <gmock/gmock.h>

namespace varnox::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using State = Board::GameState;

/// Robin, who has 3 darts, 2 scrambles and 1 timer, is at the game-select panel.
struct Round : testing::Test, HeadlessGame {
    static constexpr int TOP = 11;
    /// How far a time that was counted in frames may be off.
    static constexpr float FRAMES = 3 * FRAME;

    Round() { SignIn(); }

    void SlideRow(int y, int cells) { Slide({cells > 0 ? 0 : 7, y}, {cells > 0 ? cells : 7 + cells, y}); }
    void StartClock() { Tap(Vec2(0, 0)); }
    void RunDownTo(float seconds) { GetBoard().SecondsLeft = seconds; }
    float WaitForTheEnd() {
        return WaitUntil([this] { return GetBoard().gameState == State::GameOver; });
    }
    /// Lets the clock run out, declines the offer if there is one, and stays on the game-over screen.
    void FinishRound() {
        StartClock();
        RunDownTo(0);
        WaitForTheEnd();
        if (IsShown("End the round"))
            Tap("End the round");
    }

    std::string Score() const { return GetBoard().txtScore->Text; }
    std::string Clock() const { return GetBoard().txtTimer->Text; }
    bool PenaltyIsShown() const { return GetBoard().txtPenalty->IsShown(); }
    Colour ColourAt(int x, int y) const { return TileAt(x, y).Object().Get<Sprite>()->Tint; }
    auto TimesPlayed(const SoundClip& clip) const { return std::ranges::count(Speakers.Started, clip); }
};

} // namespace varnox::test
