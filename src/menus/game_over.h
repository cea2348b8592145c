#pragma once

#include "engine/http.h"
#include "engine/scene_object.h"

namespace varnox {

class DartButton;
class Label;
class PanelLookups;
class ScrambleButton;
class TimerButton;
class TitleLetterSpawner;

/// The game-over screen: it records the round, here and on the game server, and leads back to the menu.
class GameOver : public Component {
public:
    // All set by the scene.
    Handle<PanelLookups> PanelLookup;
    /// The board's own object.
    Handle<SceneObject> BoardContainer;
    Handle<TitleLetterSpawner> titleLetterSpawner;
    Handle<varnox::TimerButton> TimerButton;
    Handle<varnox::DartButton> DartButton;
    Handle<varnox::ScrambleButton> ScrambleButton;
    /// Board number, score, personal best and world rank, one a line.
    Handle<Label> txtValues;

    /// Called once for each round, when the screen is shown.
    void UpdateStats();
    void ClickOK();

private:
    static void AfterUpdateScore(const HttpRequest& request, const std::optional<HttpResponse>& response);
};

} // namespace varnox
