#pragma once

#include "engine/component.h"

namespace varnox {

class Label;

/// Places the timer text, once, a little lower the narrower the screen is.
class AspectRatioMod : public Component {
public:
    /// Set by the scene.
    Handle<Label> txtTimer;

private:
    void OnCreate() override;
};

} // namespace varnox
