/*
 * Builds the page that lists the boards played, with a scrolling row for each and a legend
 * beneath. The page takes the title's place while it is shown, and its cross hides it again.
 * GameListPanel is given RowTemplate and the Rows object, so that rows can be made from the one
 * and put into the other. Captions and row cells use the same column constants, which keeps them
 * aligned.
 */
#include "engine/scroll_list.h"
#include "engine/touch_area.h"
#include "menus/game_board_row.h"
#include "menus/game_list_panel.h"
#include "menus/main_menu.h"
#include "menus/panel_lookups.h"
#include "scene/effects.h"
#include "scene/kit.h"
#include "scene/screens.h"

namespace varnox {
namespace {

constexpr float ROW_HEIGHT = 132;
// The plate is 122 high in a row of 132, which leaves a gap of 10 to the next. The touch area
// takes the full 132, so the gap responds too.
constexpr Vec2 ROW_SIZE{900, ROW_HEIGHT - 10};
// Measured from the Rows object, with y pointing up. Rows lies 240 below the card's top, so the
// list ends at 240 + 1250 = 1490, clear of the legend at 1560.
constexpr Rect VIEWPORT{{-474, -1250}, {474, 0}};

// The columns.
constexpr float MARK = -396;
constexpr float BOARD = -350;
constexpr float OWN_SCORE = 20;
constexpr float STAR_SCORE = 165;
constexpr float HIGH_SCORE = 310;
constexpr float SCORE_WIDTH = 125;

void RowTemplate(SceneObject& object) {
    object.Name = "GameBoardRow";
    GameBoardRow& row = object.Add<GameBoardRow>();
    SceneObject& face = kit::Pressable(object, {ROW_SIZE.x, ROW_HEIGHT}, Bind(row, &GameBoardRow::ClickPlay));
    kit::Plate(face, {}, ROW_SIZE, palette::STRIPE);

    // Both marks lie on the same spot and would overlap if they were shown together.
    row.Top10Image = kit::Icon(face, "star", {MARK, 0}, 56);
    row.Number1Image = kit::Icon(face, "crown", {MARK, 0}, 60);
    row.txtGameNumber = kit::Value(face, "", {BOARD, 0}, Align::Left, 290, 44);
    row.txtScore = kit::Value(face, "", {OWN_SCORE, 0}, Align::Centre, SCORE_WIDTH);
    row.txtStarScore = kit::Caption(face, "", {STAR_SCORE, 0}, Align::Centre, SCORE_WIDTH);
    row.txtHighScore = kit::Caption(face, "", {HIGH_SCORE, 0}, Align::Centre, SCORE_WIDTH);
    kit::Icon(face, "play", {406, 0}, 36);
}

void BuildCaptions(SceneObject& card) {
    constexpr float TOP = 200;
    kit::Caption(card, "Play again", {BOARD, TOP}, Align::Left);
    kit::Caption(card, "You", {OWN_SCORE, TOP});
    kit::Caption(card, "Star", {STAR_SCORE, TOP});
    kit::Caption(card, "Best", {HIGH_SCORE, TOP});

    constexpr float LEGEND = 1560;
    kit::Icon(card, "crown", {-300, LEGEND}, 52);
    kit::Caption(card, "First place", {-258, LEGEND}, Align::Left);
    kit::Icon(card, "star", {90, LEGEND}, 50);
    kit::Caption(card, "Top 10 %", {130, LEGEND}, Align::Left);
}

} // namespace

void BuildBoardListPanel(SceneObject& title, MainMenu& menu) {
    SceneObject& panel = kit::Page(title, "GameListViewPanel");
    menu.PanelLookup->GameListViewPanel = panel;
    SceneObject& card = kit::Card(panel, 140, 1630, 980);
    kit::Heading(card, "Boards played", 90);
    kit::CloseButton(card, kit::Hide(panel));
    BuildCaptions(card);

    SceneObject& rows = kit::Place(card, "Rows", {0, 240});
    rows.Clip = VIEWPORT;
    rows.Add<TouchArea>(VIEWPORT);
    rows.Add<ScrollList>(ROW_HEIGHT, palette::PALE_EDGE);

    GameListPanel& list = panel.Add<GameListPanel>();
    list.GameBoardScoreTemplate = RowTemplate;
    list.Container = rows;

    SceneObject& empty = kit::Paragraph(card, "You have not played a board yet.", 800).Object();
    // This sits on the card and not on the text itself, because EveryFrame does not run while its
    // object is hidden: once hidden, the text could never bring itself back.
    card.Add<EveryFrame>([&empty, &rows] { empty.SetShown(rows.Children().empty()); });
}

} // namespace varnox
