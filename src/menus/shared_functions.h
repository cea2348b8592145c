#pragma once

#include "engine/scene_object.h"

namespace varnox {

class SharedFunctions {
public:
    SharedFunctions() = delete;

    /// Destroys the children that the container has now, at the end of the frame.
    static void EmptyContainer(const SceneObject& container) {
        for (const auto& child : container.Children())
            child->Destroy();
    }
};

} // namespace varnox
