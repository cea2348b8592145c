/*
 * Keeps the tree's links, shown states and placements in step, and passes routines, animations and
 * destruction on to the scene. Whether an object is shown is stored and pushed down the tree on a
 * change, whereas world placements are worked out through the parents at each call.
 */
#include "engine/scene_object.h"

#include "engine/scene.h"

#include <algorithm>

namespace varnox {

Scene& Component::GetScene() const {
    return object->GetScene();
}

bool Component::IsShown() const {
    return Enabled && object->IsShown();
}

void Component::StartRoutine(Routine routine) const {
    object->StartRoutine(std::move(routine));
}

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = *children.emplace_back(std::make_unique<SceneObject>(scene));
    child.Name = std::move(name);
    child.parent = *this;
    child.isShown = isShown;
    return child;
}

// The new local placement is worked out while the old parent still counts. The new parent must not
// lie within this object, or the branch would own itself. The root has no parent to leave and
// cannot be moved.
void SceneObject::SetParent(SceneObject& newParent) {
    Local = newParent.World().ToInner(World());
    newParent.children.push_back(Detach());
    parent = newParent;
    RefreshShown();
}

// Hands ownership to the caller but leaves the parent link as it was, so the caller must set a new
// one or drop the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent->children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::SetShown(bool shown) {
    isShownItself = shown;
    RefreshShown();
}

// Stops where nothing changes, since the children depend on this result and their own flags.
// Routines end before any OnHidden runs, and children hear of the change before this object's
// components.
void SceneObject::RefreshShown() {
    const bool shown = isShownItself && (!parent || parent->isShown);
    if (shown == isShown)
        return;
    isShown = shown;
    if (!shown)
        StopRoutines();

    // By index, because the steps may add to both lists.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->RefreshShown();
    // A step may itself show or hide this object. The nested call then tells the components the
    // newer state, and this loop leaves off.
    for (std::size_t i = 0; i < components.size() && shown == isShown; ++i)
        shown ? components[i]->OnShown() : components[i]->OnHidden();
}

// The object stays in the tree until its time comes, but counts as doomed at once, even with a
// long delay.
void SceneObject::Destroy(float delay) {
    isDoomed = true;
    scene.doomed.push_back({*this, scene.time.Now + delay});
}

Placement SceneObject::World() const {
    return parent ? parent->World().ToOuter(Local) : Local;
}

void SceneObject::SetWorldPosition(Vec3 position) {
    Local.Position = parent->World().ToInner(position);
}

void SceneObject::SetWorldRotation(float rotation) {
    Local.Rotation = rotation - parent->World().Rotation;
}

// Turned but not scaled: a step of 1 along x, under a quarter turn, moves the object up by 1 in
// the world.
void SceneObject::Translate(Vec3 step) {
    const Placement world = World();
    SetWorldPosition(world.Position + world.Turn(step));
}

void SceneObject::StartRoutine(Routine routine) const {
    if (isShown)
        scene.routines.Start(*this, std::move(routine));
}

void SceneObject::StopRoutines() const {
    scene.routines.StopAllOn(*this);
}

// The goal goes through the parent's placement anew at each step, so it holds in the world even
// while the parent moves.
void SceneObject::AnimateWorldPosition(Vec3 goal, Animation animation) {
    scene.animator.Start(*this, std::move(animation), [from = WorldPosition(), goal](auto& object, float t) {
        object.SetWorldPosition(glm::mix(from, goal, t));
    });
}

void SceneObject::AnimateWorldY(float goal, Animation animation) {
    scene.animator.Start(*this, std::move(animation),
                         [from = WorldPosition().y, goal](auto& object, float t) {
                             // Read afresh, so that something else may move x and z meanwhile.
                             const Vec3 position = object.WorldPosition();
                             object.SetWorldPosition({position.x, glm::mix(from, goal, t), position.z});
                         });
}

void SceneObject::AnimateScale(float goal, Animation animation) {
    scene.animator.Start(*this, std::move(animation), [from = Local.Scale, goal](auto& object, float t) {
        object.Local.Scale = glm::mix(from, Vec3(goal), t);
    });
}

void SceneObject::StopAnimations() const {
    scene.animator.StopAllOn(*this);
}

} // namespace varnox
