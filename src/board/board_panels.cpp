// The board's side of its door to the menus: the panels that it shows, and the game-over screen.

#include "board/board.h"

#include "board/timer_button.h"
#include "engine/label.h"
#include "engine/sound_source.h"
#include "menus/game_over.h"
#include "menus/panel_lookups.h"

namespace varnox {

void Board::ResetPanelsAndObjectsActiveState() {
    PanelLookup->LoadingPanel->Show();
    txtLoadingGameBoard->Object().Show();
    txtGameNumber->Object().Hide();
    RankedScoreContainer->Hide();
    PlayGameButton->Hide();
    txtWorldRank->Object().Hide();
    PanelLookup->GameOverPanel->Hide();
    PanelLookup->IsGameOverPanel->Hide();
    txtPenalty->Object().Parent()->Hide();
}

void Board::ClickPlayGame() {
    gameState = GameState::Pregame;
    PanelLookup->LoadingPanel->Hide();
}

void Board::ShowOutOfTimeOffer() {
    PanelLookup->IsGameOverPanel->Show();
}

void Board::ClickUseTimer() {
    PanelLookup->IsGameOverPanel->Hide();
    // Before the timer is spent, which draws the power-ups as the state has them.
    gameState = GameState::Started;
    timerButton->UpdateTimer();
    TryUnlock();
}

void Board::ClickEndGame() {
    PanelLookup->IsGameOverPanel->Hide();
    ShowGameOver();
}

void Board::ShowGameOver() {
    MusicLoop->Stop();
    PanelLookup->GameOverPanel->Show();
    gameOverScript->UpdateStats();
}

} // namespace varnox
