/*
 * Builds the page shown in place of the play area before a round: a heading, two score plates, the
 * ranked list, the Play button and a loading text with a way back. The labels and rows go into the
 * board's fields, empty at first. The board must already have its PanelLookup and its
 * gameOverScript, because both are dereferenced here; BuildGameOverPanel sets the latter, so the
 * round-end panels have to be built earlier.
 */
#include "board/board.h"
#include "board/ranked_score_rectangle.h"
#include "link/level_reply.h"
#include "menus/game_over.h"
#include "menus/panel_lookups.h"
#include "scene/effects.h"
#include "scene/kit.h"
#include "scene/screens.h"

namespace varnox {
namespace {

constexpr float FIRST_ROW = 424;
constexpr float ROW_HEIGHT = 92;
constexpr Vec2 SCORE_PLATE{385, 170};
// With plates 385 wide, this leaves 2 * 207 - 385 = 29 between the two.
constexpr float SCORE_PLATE_OFFSET = 207;
constexpr float BUTTON_ROW = 1400;

Label& BuildScorePlate(SceneObject& parent, const char* caption, const char* icon, float right,
                       Colour colour) {
    SceneObject& plate = kit::Plate(parent, {right, 254}, SCORE_PLATE, colour);
    kit::Icon(plate, icon, {-120, -36}, 44);
    kit::Caption(plate, caption, {-80, -34}, Align::Left);
    // Given back so that the caller can store it; the caption and icon above it never change here.
    return kit::Value(plate, "", {0, 36}, Align::Centre, SCORE_PLATE.x - 40, 66);
}

SceneObject& BuildTopListRow(SceneObject& parent, int place) {
    SceneObject& object =
        kit::Place(parent, "RankedScoreRow", {0, FIRST_ROW + ROW_HEIGHT * static_cast<float>(place)});
    // Places count from 0, so the first row is striped, then the third and so on. A stripe is 88
    // high in a step of 92.
    if (place % 2 == 0)
        kit::Plate(object, {}, {800, ROW_HEIGHT - 4}, palette::STRIPE);

    RankedScoreRectangle& row = object.Add<RankedScoreRectangle>();
    row.txtRank = kit::Caption(object, "", {-366, 0}, Align::Left);
    // The name may reach -260 + 480 = 220, and the score starts no further left than 366 - 130 =
    // 236, so long texts shrink before they meet.
    row.txtName = kit::Value(object, "", {-260, 0}, Align::Left, 480);
    row.txtScore = kit::Value(object, "", {366, 0}, Align::Right, 130);
    return object;
}

void BuildTopList(SceneObject& card, Board& board) {
    SceneObject& list = kit::Place(card, "RankedScoreContainer");
    board.RankedScoreContainer = list;
    board.txtStarScore = BuildScorePlate(list, "Star score", "star", -SCORE_PLATE_OFFSET, palette::PALE_GOLD);
    board.txtYourScore = BuildScorePlate(list, "Your best", "marker", SCORE_PLATE_OFFSET, palette::PALE);
    for (int place = 0; place < LevelReply::TOP_LIST_PLACES; ++place)
        board.RankedScoreRows.emplace_back(BuildTopListRow(list, place));

    SceneObject& nobody = kit::Place(list, "Nobody", {0, 800});
    kit::Icon(nobody, "crown", {0, -110}, 150);
    kit::Caption(nobody, "Nobody has played this board yet.\nSet the first score!", {0, 60});
    // Checked each frame, so the notice follows the first row whenever that is shown or hidden.
    // This needs at least one place in the list, as front() of an empty one is undefined.
    list.Add<EveryFrame>(
        [&nobody, first = board.RankedScoreRows.front()] { nobody.SetShown(!first->IsShown()); });
}

} // namespace

void BuildPregamePanel(SceneObject& playArea, Board& board) {
    SceneObject& panel = kit::Page(playArea, "LoadingPanel");
    board.PanelLookup->LoadingPanel = panel;
    SceneObject& card = kit::Card(panel, 200, 1520);

    board.txtGameNumber = kit::Heading(card, "", 96);
    BuildTopList(card, board);
    board.PlayGameButton = kit::MainButton(card, "Play", BUTTON_ROW, Bind(board, &Board::ClickPlayGame));

    // Within the loading text, so that there is a way back for just as long as no board has come. It keeps
    // away from where Play will be, lest a press that was meant for Play hit it.
    board.txtLoadingGameBoard = kit::Value(card, "", {0, 660}, Align::Centre, 2 * kit::CARD_MARGIN, 58);
    // Placed from the loading text, so it lies at 660 + 190 = 850 on the card, 550 above Play.
    kit::PlainButton(board.txtLoadingGameBoard->Object(), "Back", 190,
                     Bind(*board.gameOverScript, &GameOver::ClickOK));
}

} // namespace varnox
