/*
 * Runs and draws the scene. A frame moves the clock first, so that input, components, routines and
 * animations share one time, and destroys last. Drawing hands each object's pen down to its
 * children, so placement, opacity and clipping build up along a branch.
 */
#include "engine/scene.h"

#include "engine/pen.h"

#include <algorithm>

namespace varnox {
namespace {

Handle<SceneObject> FindShown(SceneObject& object, std::string_view name) {
    if (!object.IsShown())
        return {};
    if (object.Name == name)
        return object;
    for (const auto& child : object.Children()) {
        if (auto found = FindShown(*child, name))
            return found;
    }
    return {};
}

} // namespace

Scene::~Scene() {
    // Routines unwind and sounds stop while all that they refer to is still there.
    root.Hide();
}

SceneObject& Scene::Create(const ObjectTemplate& objectTemplate, SceneObject& parent) {
    SceneObject& object = parent.AddChild({});
    objectTemplate(object);

    // Gathered once the template has furnished the whole branch, hidden objects included. A Create
    // call nested in the template has already run its own creation steps, and the flag keeps them
    // from running twice.
    std::vector<Component*> components;
    CollectComponents(object, false, components);
    for (Component* component : components) {
        if (!std::exchange(component->isCreated, true))
            component->OnCreate();
    }
    return object;
}

Handle<SceneObject> Scene::Find(std::string_view name) {
    return FindShown(root, name);
}

void Scene::Step(float frameSeconds) {
    time.Now += frameSeconds;
    ++time.Frame;

    DeliverInput();
    RunComponentSteps(frameSeconds);
    routines.ResumeDue();
    animator.Advance();
    DestroyDoomed();
}

// Plain pointers are safe until the end of the frame, because nothing is destroyed before it.
void Scene::CollectComponents(const SceneObject& object, bool shownOnly, std::vector<Component*>& found) {
    if (shownOnly && !object.IsShown())
        return;
    for (const auto& component : object.components)
        found.push_back(component.get());
    for (const auto& child : object.children)
        CollectComponents(*child, shownOnly, found);
}

void Scene::RunComponentSteps(float frameSeconds) {
    std::vector<Component*> components;
    CollectComponents(root, true, components);

    // Two passes, so that the starts come before the frame steps. Shown state is asked anew, as an
    // earlier step may have changed it. A component shown only by another's OnStart waits for its
    // own start in the next frame.
    for (Component* component : components) {
        if (component->IsShown() && !std::exchange(component->isStarted, true))
            component->OnStart();
    }
    for (Component* component : components) {
        if (component->IsShown() && component->isStarted)
            component->OnFrame(frameSeconds);
    }
}

void Scene::DestroyDoomed() {
    // Emptied before the walk, so that entries put back, or added by steps that hiding sets off,
    // go into a fresh list.
    for (const Doom& doom : std::exchange(doomed, {})) {
        if (!doom.Object)
            continue;
        if (doom.At > time.Now) {
            doomed.push_back(doom);
            continue;
        }
        // Hiding first stops the branch's routines, which hold plain pointers to their hosts.
        doom.Object->Hide();
        doom.Object->Detach().reset();
    }
}

void Scene::Draw(Painter& painter) {
    DrawTree(root, Pen(painter, MainCamera));
}

void Scene::DrawTree(SceneObject& object, const Pen& outerPen) {
    if (!object.IsShown() || object.Opacity <= 0)
        return;

    const Vec3 scale = object.Local.Scale;
    // A first draw has no earlier scale and counts as at rest. Going from 1 to 1.2 counts as
    // resizing; a further draw at 1.2 does not.
    const bool isResizing = std::exchange(object.lastDrawnScale, scale).value_or(scale) != scale;
    Pen pen = outerPen.Within(object.Local, isResizing).Faded(object.Opacity);
    if (object.Clip)
        pen = pen.ClippedTo(*object.Clip);

    for (const auto& component : object.components) {
        if (component->Enabled)
            component->OnDraw(pen);
    }
    for (const auto& child : object.children)
        DrawTree(*child, pen);
}

} // namespace varnox
