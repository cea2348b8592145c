#pragma once

#include "engine/scene_object.h"

#include <string>

namespace varnox {

class Board;
class Label;

/// The registry of the scene's panels. Screens change only by showing and hiding these.
class PanelLookups : public Component {
public:
    // All set by the scene.
    Handle<SceneObject> GameSelectPanel;
    /// Carries the `MainMenu`.
    Handle<SceneObject> MainPanel;
    Handle<SceneObject> BoardPanel;
    /// Carries the `GameListPanel`.
    Handle<SceneObject> GameListViewPanel;
    Handle<SceneObject> GameOverPanel;
    /// The out-of-time offer.
    Handle<SceneObject> IsGameOverPanel;
    /// The pre-game screen.
    Handle<SceneObject> LoadingPanel;
    Handle<SceneObject> WelcomeNewPlayerPanel;
    Handle<SceneObject> RecoverAccountPanel;
    Handle<SceneObject> CreateAccountPanel;
    /// The please-wait box.
    Handle<SceneObject> LoginPanel;
    /// The message box.
    Handle<SceneObject> PanelWithOKButton;
    Handle<SceneObject> TutorialPanel1;
    Handle<SceneObject> TutorialPanel2;
    Handle<SceneObject> TutorialPanel3;
    Handle<SceneObject> TutorialPanel4;
    Handle<SceneObject> TutorialPanel5;
    Handle<Label> PanelWithOKButtonText;
    Handle<Label> LoginPanelText;
    Handle<Board> BoardRef;

    void SetupPanelsForStart() const;

    void ShowPleaseWait(std::string text) const;
    void ShowMessage(std::string text) const;
    /// Leaves the menus for the board with that number.
    void GoToBoard(int level) const;
};

} // namespace varnox
