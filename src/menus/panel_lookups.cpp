/*
 * Changes screens by showing and hiding panels that the scene has set: a reset for the start, two
 * boxes with a text, and the step from the menus to the board.
 */
#include "menus/panel_lookups.h"

#include "board/board.h"
#include "engine/label.h"

namespace varnox {

void PanelLookups::SetupPanelsForStart() const {
    MainPanel->Show();
    for (const auto& panel :
         {LoginPanel, PanelWithOKButton, GameSelectPanel, BoardPanel, GameListViewPanel, GameOverPanel,
          IsGameOverPanel, LoadingPanel, WelcomeNewPlayerPanel, RecoverAccountPanel, CreateAccountPanel,
          TutorialPanel1, TutorialPanel2, TutorialPanel3, TutorialPanel4})
        panel->Hide();
}

// Nothing here takes the box down again; the caller hides LoginPanel when the wait ends.
void PanelLookups::ShowPleaseWait(std::string text) const {
    LoginPanel->Show();
    LoginPanelText->Text = std::move(text);
}

void PanelLookups::ShowMessage(std::string text) const {
    PanelWithOKButton->Show();
    PanelWithOKButtonText->Text = std::move(text);
}

void PanelLookups::GoToBoard(int level) const {
    MainPanel->Hide();
    BoardPanel->Show();
    BoardRef->StartBoard(level);
}

} // namespace varnox
