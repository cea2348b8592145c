#pragma once

#include "engine/scene_object.h"

namespace varnox {

/// Lets an endless stream of letters rise, as its own children, until its object is hidden.
class TitleLetterSpawner : public Component {
public:
    // Set by the scene.
    /// Carries a `Sprite` and a `TitleTile`.
    ObjectTemplate LetterTemplate;
    Handle<SceneObject> endPoint;

    /// Starts one more stream, beside any that still runs.
    void RestartSpawner() { StartRoutine(SpawnLetter()); }

private:
    static constexpr float spawnInterval = 0.12f;

    void OnStart() override;
    Routine SpawnLetter();

    Vec3 startPos{0};
};

} // namespace varnox
