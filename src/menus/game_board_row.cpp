/*
 * Fills one row of the list from a result and leads from that row to its board. `InitGameBoardRow`
 * must run before `ClickPlay`, which relies on the result and the lookups stored there.
 */
#include "menus/game_board_row.h"

#include "board/number_formats.h"
#include "engine/label.h"
#include "engine/sound_source.h"
#include "engine/sprite.h"
#include "link/varnox_user.h"
#include "menus/main_menu.h"
#include "menus/panel_lookups.h"

namespace varnox {
namespace {
constexpr int SCORE_DIGITS = 3;
}

void GameBoardRow::InitGameBoardRow(const VarnoxResult& result, PanelLookups& panelLookup) {
    Result = &result;
    PanelLookup = panelLookup;

    txtScore->Text = Padded(result.Score, SCORE_DIGITS);
    txtStarScore->Text = Padded(result.StarScore, SCORE_DIGITS);
    txtHighScore->Text = Padded(result.HighScore, SCORE_DIGITS);
    txtGameNumber->Text = "Board " + BoardNumber(result.LevelID);

    // A tie with the high score counts as first, and the two pictures exclude each other. With a
    // high score of 300 and a star score of 250, 300 shows `Number1Image`, 260 shows `Top10Image`
    // and 200 shows neither.
    const bool isFirst = result.Score >= result.HighScore;
    Top10Image->Object().SetShown(!isFirst && result.Score >= result.StarScore);
    Number1Image->Object().SetShown(isFirst);
}

void GameBoardRow::ClickPlay() {
    PanelLookup->MainPanel->Get<MainMenu>()->MainMusicLoop->Stop();
    PanelLookup->GameListViewPanel->Hide();
    PanelLookup->GameSelectPanel->Show();
    PanelLookup->GoToBoard(Result->LevelID);
}

} // namespace varnox
