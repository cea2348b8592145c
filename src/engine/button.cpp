/*
 * Clicks when a touch is released with this object found under it. SetDown passes on only real
 * changes, so repeated drag steps don't repeat ShowPress.
 */
#include "engine/button.h"

#include "engine/scene.h"

namespace varnox {

void Button::OnRelease() {
    SetDown(false);
    if (OnClick && IsUnderTouch()) {
        GetScene().PausePresses();
        OnClick();
    }
}

bool Button::IsUnderTouch() const {
    Scene& scene = GetScene();
    return scene.ObjectAt(scene.Input.TouchPosition()).Get() == &Object();
}

void Button::SetDown(bool down) {
    if (std::exchange(isDown, down) != down && ShowPress)
        ShowPress(down);
}

} // namespace varnox
