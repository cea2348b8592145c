#pragma once

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/routine_runner.h"
#include "engine/scene_object.h"

#include <string_view>
#include <vector>

namespace varnox {

class Painter;

/// A tree of objects, and the frame that brings it to life. It knows no wall clock: the same events and frame
/// times give the same run.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Camera MainCamera;
    varnox::Input Input;

    SceneObject& Root() { return root; }

    /// Makes an object from a template and runs the creation steps of all its components.
    SceneObject& Create(const ObjectTemplate& objectTemplate) { return Create(objectTemplate, root); }
    static SceneObject& Create(const ObjectTemplate& objectTemplate, SceneObject& parent);

    /// The first shown object of that name.
    Handle<SceneObject> Find(std::string_view name);

    /// The object that a touch at this screen point would press.
    Handle<SceneObject> ObjectAt(Vec2 screenPoint);
    /// Whether a touch on the middle of the object would press it: it is shown, and nothing covers it.
    bool IsWithinReach(const SceneObject& object);
    /// The touch position in the object's own units.
    Vec2 TouchPositionIn(const SceneObject& object) const;

    /// For a moment a new press goes to nothing, so that the second half of a double click does not work
    /// whatever the first has brought under the pointer.
    void PausePresses();
    bool TakesPresses() const { return time.Now >= pressesResumeAt; }

    /// Gives the keyboard to a component, or to none.
    void Select(Handle<Component> component);
    Handle<Component> Selected() const { return selected; }

    /// One frame: input, scene-start steps, per-frame steps, routines, value animations, destruction.
    void Step(float frameSeconds);
    void Draw(Painter& painter);

private:
    friend class SceneObject;

    struct Doom {
        Handle<SceneObject> Object;
        double At = 0;
    };

    static void CollectComponents(const SceneObject& object, bool shownOnly, std::vector<Component*>& found);
    static void DrawTree(SceneObject& object, const Pen& outerPen);
    static void Tell(const SceneObject& object, const std::function<void(Component&)>& step);

    void DeliverInput();
    void DeliverTouch();
    void OfferTouchToAncestors();
    void DeliverWheel(float notches);
    void RunComponentSteps(float frameSeconds);
    void DestroyDoomed();

    GameTime time;
    RoutineRunner routines{time};
    Animator animator{time};
    SceneObject root{*this};
    std::vector<Doom> doomed;

    Handle<SceneObject> pressed;
    Vec2 pressedAt{0};
    double pressesResumeAt = 0;
    Handle<Component> selected;
};

} // namespace varnox
