#pragma once

#include "engine/scene_object.h"

#include <vector>

namespace varnox {

/// Sends off a cloud every few seconds, as its own child. Once its object is hidden it never starts again.
class CloudGenerator : public Component {
public:
    // Set by the scene.
    /// Each carries a `Sprite` and a `Cloud`.
    std::vector<ObjectTemplate> clouds;
    Handle<SceneObject> endPoint;

private:
    static constexpr float spawnInterval = 3.7f;

    void OnStart() override;
    Routine SpawnCloud();

    Vec3 startPos{0};
};

} // namespace varnox
