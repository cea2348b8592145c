#pragma once

#include "engine/scene_object.h"

namespace varnox {

class Board;
class PowerUpDisplay;

/// Pays for a dart and puts it under the finger: a free dart of the round first, then once a saved one.
class DartButton : public Component {
public:
    // Set by the scene.
    ObjectTemplate DartTemplate;
    Handle<varnox::Board> Board;
    Handle<varnox::PowerUpDisplay> PowerUpDisplay;
    Handle<SceneObject> ButtonHolder;

    bool UsedSavedDart = false;

    bool HasDart() const;

private:
    void OnPress() override;
    void CreateDart();
    void Pay();
};

} // namespace varnox
