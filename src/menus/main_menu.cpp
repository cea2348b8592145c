/*
 * Drives the main menu: it writes the player's figures into labels and turns presses into a board,
 * the list of boards or the tutorial. The figures are read from `AppInstance::User` at the moment
 * of the call, so `UpdatePlayerStatValues` has to run again after a change.
 */
#include "menus/main_menu.h"

#include "engine/label.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/sound_source.h"
#include "link/app_instance.h"
#include "link/requests.h"
#include "menus/flipping_image.h"
#include "menus/game_list_panel.h"
#include "menus/panel_lookups.h"

#include <fmt/format.h>

namespace varnox {

void MainMenu::OnCreate() {
    Initialize();
    Screen::Current().SetPortrait();
    MainMusicLoop->Play();
}

void MainMenu::UpdatePlayerStatValues() {
    const VarnoxUser& user = AppInstance::User;
    PlayerValues->Text = fmt::format("{}\n{}", user.TotalGames, user.TotalPoints);
    txtTimers->Text = fmt::format("x {}", user.Timers);
    txtDarts->Text = fmt::format("x {}", user.Darts);
    txtScrambles->Text = fmt::format("x {}", user.Scrambles);
}

void MainMenu::ClickPlayRandomGame() {
    // `GoToBoard` takes either a board's number or, as here and in `ClickPlayGameOfDay`, one of
    // the two constants that stand for a choice.
    PanelLookup->GoToBoard(RANDOM_BOARD);
}

void MainMenu::ClickPlayGameOfDay() {
    PanelLookup->GoToBoard(BOARD_OF_THE_DAY);
}

void MainMenu::ClickShowGameList() {
    PanelLookup->GameListViewPanel->Show();
    // The rows are made anew at each opening, so boards played since the last one appear too.
    PanelLookup->GameListViewPanel->Get<GameListPanel>()->InitGameList(*PanelLookup);
}

void MainMenu::ClickTutorial() {
    PanelLookup->TutorialPanel1->Show();
    StartPictures(FIRST_TUTORIAL_PICTURES);
}

void MainMenu::ClickTutorial2() {
    PanelLookup->TutorialPanel1->Hide();
    PanelLookup->TutorialPanel2->Show();
    StartPictures(SECOND_TUTORIAL_PICTURES);
}

void MainMenu::StartPictures(std::string_view objectName) {
    const Handle<SceneObject> object = GetScene().Find(objectName);
    // Both branches must give a `Handle<FlippingImage>`, hence the empty one for a missing object.
    // Without the object or its component nothing flips, but the tutorial panel has been shown all
    // the same.
    if (const auto pictures = object ? object->Get<FlippingImage>() : Handle<FlippingImage>())
        pictures->StartFlipping();
}

} // namespace varnox
