#pragma once

#include "engine/geometry.h"
#include "engine/service.h"

namespace varnox {

/// The surface that the game is shown on.
class Screen : public Service<Screen> {
public:
    /// In pixels.
    virtual Vec2 Size() const = 0;
    /// Keeps a screen that can turn upright.
    virtual void SetPortrait() = 0;
    /// Says whether a text field is waiting for typing, for the sake of on-screen keyboards.
    virtual void SetTyping(bool typing) = 0;
};

} // namespace varnox
