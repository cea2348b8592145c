#pragma once

#include "engine/scene_object.h"

namespace varnox {

/// Drifts across the sky and is gone once it has passed its end.
class Cloud : public Component {
public:
    void StartFloating(float speed, float endPosX) {
        Speed = speed;
        EndPosX = endPosX;
    }

private:
    void OnFrame(float frameSeconds) override {
        Object().Translate({Speed * frameSeconds, 0, 0});
        if (Object().WorldPosition().x > EndPosX)
            Object().Destroy();
    }

    /// In world units a second.
    float Speed = 0;
    float EndPosX = 0;
};

} // namespace varnox
