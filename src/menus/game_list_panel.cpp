/*
 * Builds the rows of the list from the results in `AppInstance::User`, after clearing those of the
 * last call.
 */
#include "menus/game_list_panel.h"

#include "engine/scene.h"
#include "link/app_instance.h"
#include "menus/game_board_row.h"
#include "menus/shared_functions.h"

namespace varnox {

void GameListPanel::InitGameList(PanelLookups& panelLookup) {
    SharedFunctions::EmptyContainer(*Container);
    // The loop must go by reference: each row keeps the address of its result, and that of a copy
    // would dangle.
    for (const VarnoxResult& result : AppInstance::User.Results) {
        SceneObject& row = GetScene().Create(GameBoardScoreTemplate);
        row.SetParent(*Container);
        row.Local.Scale = Vec3(1);
        row.Get<GameBoardRow>()->InitGameBoardRow(result, panelLookup);
    }
}

} // namespace varnox
