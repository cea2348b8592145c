#pragma once

#include "engine/scene_object.h"

namespace varnox {

class PanelLookups;

/// The list of boards played.
class GameListPanel : public Component {
public:
    // Set by the scene.
    /// Carries a `GameBoardRow`.
    ObjectTemplate GameBoardScoreTemplate;
    Handle<SceneObject> Container;

    /// Makes the rows anew, one for each of the player's results.
    void InitGameList(PanelLookups& panelLookup);
};

} // namespace varnox
