#pragma once

#include "engine/component.h"
#include "engine/picture.h"

#include <vector>

namespace varnox {

class Sprite;

/// Shows its pictures one after another, over and over, until its object is hidden.
class FlippingImage : public Component {
public:
    // Set by the scene.
    std::vector<Picture> ImagesToFlip;
    /// The seconds for which each picture stays.
    float FlipSpeed = 0.2f;
    Handle<Sprite> imgContainer;

    /// The picture that comes next.
    int CurrentIndex = 0;

    void StartFlipping();

private:
    Routine ShowNextImage();
};

} // namespace varnox
