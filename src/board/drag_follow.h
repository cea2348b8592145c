#pragma once

#include "engine/scene.h"

namespace varnox {

/// Tells where an object would be if it stayed under the finger by the point at which it was grabbed.
struct DragFollow {
    /// Only its depth is used: the finger is taken to move at the depth of the object.
    Vec3 ScreenPointOfMouseDown{0};
    Vec3 Offset{0};

    static DragFollow Grab(const SceneObject& object) {
        const Scene& scene = object.GetScene();
        DragFollow follow{scene.MainCamera.WorldToScreenPoint(object.WorldPosition())};
        follow.Offset = object.WorldPosition() - follow.Point(scene);
        return follow;
    }

    Vec3 Point(const Scene& scene) const {
        return scene.MainCamera.ScreenToWorldPoint({scene.Input.TouchPosition(), ScreenPointOfMouseDown.z}) +
               Offset;
    }
};

} // namespace varnox
