// How a scene finds out whom a touch, a turn of the wheel or a key is for.

#include "engine/scene.h"

#include "engine/screen.h"
#include "engine/touch_area.h"

namespace varnox {
namespace {

/// Longer than the gap in a double click, and shorter than it takes to aim at something new.
constexpr double PRESS_PAUSE_SECONDS = 0.35;

// Tries the last child first, the reverse of drawing order, so what lies on top is found first.
// The point arrives in the parent's units and is turned into this object's own before the clip and
// the children are tried.
Handle<SceneObject> TopmostAt(SceneObject& object, Vec3 outerPoint) {
    const Vec3 point = object.Local.ToInner(outerPoint);
    if (!object.IsShown() || (object.Clip && !object.Clip->Contains(point)))
        return {};

    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto found = TopmostAt(**child, point))
            return found;
    }
    const Handle<TouchArea> area = object.Get<TouchArea>();
    if (area && area->Enabled && area->Contains(point))
        return object;
    return {};
}

} // namespace

Handle<SceneObject> Scene::ObjectAt(Vec2 screenPoint) {
    return TopmostAt(root, MainCamera.ScreenToWorldPoint({screenPoint, 0}));
}

// The hit must be the object itself, so a child whose touch area lies over that point counts as
// cover.
bool Scene::IsWithinReach(const SceneObject& object) {
    return TopmostAt(root, object.WorldPosition()).Get() == &object;
}

Vec2 Scene::TouchPositionIn(const SceneObject& object) const {
    return object.World().ToInner(MainCamera.ScreenToWorldPoint({Input.TouchPosition(), 0}));
}

void Scene::PausePresses() {
    pressesResumeAt = time.Now + PRESS_PAUSE_SECONDS;
}

void Scene::Select(Handle<Component> component) {
    selected = std::move(component);
    Screen::Current().SetTyping(static_cast<bool>(selected));
}

void Scene::Tell(const SceneObject& object, const std::function<void(Component&)>& step) {
    // By index, because the step may add components.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        if (object.components[i]->Enabled)
            step(*object.components[i]);
    }
}

// Reach is checked for each event, because the one before may have moved the selection or covered
// it. A selected component out of reach misses its keys but stays selected.
void Scene::DeliverInput() {
    for (const InputEvent& event : Input.BeginFrame()) {
        if (const auto* wheel = std::get_if<WheelTurn>(&event)) {
            DeliverWheel(wheel->Notches);
        } else if (selected && IsWithinReach(selected->Object())) {
            if (const auto* typed = std::get_if<TypedText>(&event)) {
                selected->OnText(typed->Text);
            } else {
                selected->OnKey(std::get<Key>(event));
            }
        }
    }
    DeliverTouch();
}

// The object found at the press keeps the touch until release, even when the finger leaves it,
// unless an ancestor takes over. A touch no longer held in the frame of its press gets OnPress and
// OnRelease together.
void Scene::DeliverTouch() {
    if (Input.WasTouchPressed() && TakesPresses()) {
        pressedAt = Input.TouchPosition();
        pressed = ObjectAt(pressedAt);
        if (pressed)
            Tell(*pressed, &Component::OnPress);
    }
    if (!pressed)
        return;

    if (Input.IsTouchHeld()) {
        OfferTouchToAncestors();
        Tell(*pressed, &Component::OnDrag);
    } else {
        Tell(*std::exchange(pressed, {}), &Component::OnRelease);
    }
}

// Asked in each frame of a held touch, nearest ancestor first. The old object hears OnTouchLost in
// place of OnRelease. The new one gets no OnPress, but its first OnDrag follows in the same frame,
// so TakesOverTouch must set up whatever dragging needs.
void Scene::OfferTouchToAncestors() {
    for (auto ancestor = pressed->Parent(); ancestor; ancestor = ancestor->Parent()) {
        bool takesOver = false;
        Tell(*ancestor, [&](Component& component) { takesOver |= component.TakesOverTouch(pressedAt); });
        if (takesOver) {
            Tell(*std::exchange(pressed, ancestor), &Component::OnTouchLost);
            return;
        }
    }
}

// Nothing stops the climb: of two nested scroll lists under the pointer, both scroll.
void Scene::DeliverWheel(float notches) {
    for (auto object = ObjectAt(Input.TouchPosition()); object; object = object->Parent())
        Tell(*object, [notches](Component& component) { component.OnWheel(notches); });
}

} // namespace varnox
