#pragma once

#include "engine/component.h"

#include <functional>

namespace varnox {

/// Is clicked by a touch that goes down and comes up on its object's touch area.
class Button : public Component {
public:
    std::function<void()> OnClick;
    /// Shows the press: called with true when the button goes down, and with false when it comes up.
    std::function<void(bool isDown)> ShowPress;

private:
    void OnDrag() override { SetDown(IsUnderTouch()); }
    void OnRelease() override;
    void OnTouchLost() override { SetDown(false); }

    bool IsUnderTouch() const;
    void SetDown(bool down);

    bool isDown = false;
};

} // namespace varnox
