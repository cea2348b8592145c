// The beginning of a round.

#include "board/board.h"

#include "board/dart.h"
#include "board/dart_button.h"
#include "board/power_up_display.h"
#include "board/score_bar_script.h"
#include "board/scramble_button.h"
#include "board/tile.h"
#include "board/timer_button.h"
#include "engine/label.h"
#include "engine/sound_source.h"

namespace varnox {
namespace {

/// Small, so that a pop is heard as it is seen.
constexpr int AUDIO_BUFFER_SIZE = 64;
// Gives the score bar a scale until the reply brings the board's own high score.
constexpr int HIGH_SCORE_WHILE_LOADING = 100;

} // namespace

void Board::OnCreate() {
    // Starts from the current configuration so that the settings other than the buffer size stay
    // as they are.
    AudioConfiguration configuration = AudioDevice::Current().Configuration();
    configuration.BufferSize = AUDIO_BUFFER_SIZE;
    AudioDevice::Current().Reset(configuration);
}

void Board::StartBoard(int levelToPlay) {
    ClearLastRound();

    // In this state `OnFrame` neither counts down nor waits for the end of a round.
    gameState = GameState::PreGameScreen;
    ResetPanelsAndObjectsActiveState();
    txtGameNumberOnBoard->Text = "";
    txtLoadingGameBoard->Text = "Loading Game Board...";
    SecondsLeft = ROUND_SECONDS;
    DisplaySecondsLeft();
    txtScore->Text = "0";
    ScoreBar->UpdateBar(0, HIGH_SCORE_WHILE_LOADING);
    MusicLoop->Play();

    CompiledScores.clear();
    PowerUpDisplay->ScrambleButton->UsedSavedScramble = false;
    PowerUpDisplay->TimerButton->UsedSavedTimer = false;
    PowerUpDisplay->DartButton->UsedSavedDart = false;
    LevelTiles.clear();
    AllTiles.clear();
    Score = 0;
    FailCount = 0;
    DartCount = 1;
    TileUseCount = 0;

    // Sent after the reset, so that the reply fills lists that have been emptied.
    GetLevel(levelToPlay);
    PowerUpDisplay->UpdateDisplay();
}

/// A round can end in the middle of anything: a penalty, a flight, a scramble, a throw.
void Board::ClearLastRound() {
    EndDragAndDart();
    SetEndRoundWarning(false);
    // The scramble button has routines on its own object, which stopping the board's does not
    // reach. A flag left set would keep `WaitForQuiet` from ever ending the next round.
    PowerUpDisplay->ScrambleButton->Object().StopRoutines();
    PowerUpDisplay->ScrambleButton->IsUnderWay = false;
    Object().StopRoutines();
    for (const auto& child : Object().Children()) {
        // A tile still in flight must not arrive later and add its points to the new round.
        child->StopAnimations();
        child->Hide();
        child->Destroy();
    }
    // The stopped tiles will not count themselves out, and `TryUnlock` refuses while this is above
    // zero.
    TilesMovingToScore = 0;
}

void Board::EndDragAndDart() {
    for (const auto& child : Object().Children()) {
        if (const auto tile = child->Get<Tile>()) {
            tile->EndDrag();
        } else if (const auto dart = child->Get<Dart>()) {
            dart->Withdraw();
        }
    }
}

} // namespace varnox
