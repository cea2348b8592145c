// The round's clock, from the first touch to the buzzer and the quiet after it.

#include "board/board.h"

#include "board/power_up_display.h"
#include "board/scramble_button.h"
#include "board/timer_button.h"
#include "engine/label.h"
#include "engine/sound_source.h"

#include <fmt/format.h>

#include <utility>

namespace varnox {
namespace {

constexpr float WARNING_SECONDS = 10;
/// How long after the buzzer no word must have been found for the round to end.
constexpr float QUIET_SECONDS = 1.5f;

} // namespace

void Board::OnFrame(float frameSeconds) {
    if (gameState == GameState::Started) {
        CountDown(frameSeconds);
    } else if (gameState == GameState::BuzzerTime) {
        WaitForQuiet(frameSeconds);
    }
}

void Board::CountDown(float frameSeconds) {
    SecondsLeft -= frameSeconds;
    if (SecondsLeft <= 0) {
        ProcessingBoard = true;
        gameState = GameState::BuzzerTime;
        SetEndRoundWarning(false);
        return;
    }

    const auto wholeSeconds = static_cast<int>(SecondsLeft);
    if (std::exchange(LastSecondsLeft, wholeSeconds) != wholeSeconds)
        DisplaySecondsLeft();
    if (SecondsLeft != WARNING_SECONDS)
        SetEndRoundWarning(SecondsLeft < WARNING_SECONDS);
}

void Board::DisplaySecondsLeft() {
    const auto wholeSeconds = static_cast<int>(SecondsLeft);
    txtTimer->Text = fmt::format("{}:{:02}", wholeSeconds / 60, wholeSeconds % 60);
}

void Board::SetEndRoundWarning(bool on) {
    if (std::exchange(IsEndRoundTimerOn, on) != on)
        on ? EndRoundTimer->Play() : EndRoundTimer->Stop();
}

void Board::WaitForQuiet(float frameSeconds) {
    // The score update must know of all points, and of a scramble that is about to be spent.
    if (TilesMovingToScore != 0 || PowerUpDisplay->ScrambleButton->IsUnderWay)
        return;
    BuzzerTimeWithoutMatch += frameSeconds;
    if (BuzzerTimeWithoutMatch <= QUIET_SECONDS)
        return;

    gameState = GameState::GameOver;
    EndDragAndDart();
    if (timerButton->HasTimer()) {
        ShowOutOfTimeOffer();
    } else {
        ShowGameOver();
    }
}

} // namespace varnox
