/*
 * Builds the two dialogs that can end a round: the offer to spend a timer when time runs out, and
 * the summary with the round's values. The offer's buttons call the Board, while the summary's OK
 * calls the GameOver component on its own panel. BuildPowerUpButtons must have run before, since
 * the summary takes the three buttons from the board's PowerUpDisplay.
 */
#include "board/board.h"
#include "board/power_up_display.h"
#include "board/timer_button.h"
#include "menus/game_over.h"
#include "menus/panel_lookups.h"
#include "scene/kit.h"
#include "scene/screens.h"

#include <fmt/format.h>

namespace varnox {
namespace {

constexpr float VALUE_ROW_HEIGHT = 104;

void BuildOutOfTimeOffer(SceneObject& parent, Board& board) {
    // Despite the likeness of the names, this is the offer, while GameOverPanel is the summary.
    SceneObject& panel = kit::DimmedModal(parent, "IsGameOverPanel");
    board.PanelLookup->IsGameOverPanel = panel;

    SceneObject& card = kit::Dialog(panel, 840);
    kit::Icon(card, "timer", {0, 130}, 150);
    kit::Heading(card, "Out of time!", 280);
    // The number comes from TimerButton, so the offer keeps up with a change to it.
    kit::Paragraph(
        card, fmt::format("Spend one of your timers\nfor {} more seconds?", TimerButton::ADDED_SECONDS), 400);
    kit::MainButton(card, "Use a timer", 560, Bind(board, &Board::ClickUseTimer));
    kit::PlainButton(card, "End the round", 560 + kit::BUTTON_STEP, Bind(board, &Board::ClickEndGame));
}

void BuildGameOverPanel(SceneObject& parent, Board& board) {
    SceneObject& panel = kit::DimmedModal(parent, "GameOverPanel");
    board.PanelLookup->GameOverPanel = panel;

    GameOver& gameOver = panel.Add<GameOver>();
    gameOver.PanelLookup = board.PanelLookup;
    gameOver.BoardContainer = board.Object();
    gameOver.TimerButton = board.PowerUpDisplay->TimerButton;
    gameOver.DartButton = board.PowerUpDisplay->DartButton;
    gameOver.ScrambleButton = board.PowerUpDisplay->ScrambleButton;
    // BuildPregamePanel binds its Back button to this, so it has to be set before that runs.
    board.gameOverScript = gameOver;

    SceneObject& card = kit::Dialog(panel, 1120);
    kit::Icon(card, "icon", {0, 180}, 220);
    kit::Heading(card, "Round over", 370);
    SceneObject& table = kit::Place(card, "Values", {0, 662});
    // Four rows centred on the table lie at -156, -52, 52 and 156, so this plate backs the second,
    // the score.
    kit::Plate(table, {0, -VALUE_ROW_HEIGHT / 2}, {780, VALUE_ROW_HEIGHT}, palette::PALE_GOLD);
    Label& captions = kit::Text(table, "Board\nScore\nPrevious best\nWorld rank", {-350, 0},
                                {48, palette::CAPTION, Align::Left}, 380);
    gameOver.txtValues = kit::Value(table, "", {350, 0}, Align::Right, 300, 58);
    captions.LineHeight = VALUE_ROW_HEIGHT;
    // The values are set in larger type than the captions, so without a common line height the
    // rows would drift apart.
    gameOver.txtValues->LineHeight = VALUE_ROW_HEIGHT;
    kit::MainButton(card, "OK", 990, Bind(gameOver, &GameOver::ClickOK));
}

} // namespace

void BuildRoundEndPanels(SceneObject& parent, Board& board) {
    BuildOutOfTimeOffer(parent, board);
    BuildGameOverPanel(parent, board);
}

} // namespace varnox
