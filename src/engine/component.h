#pragma once

#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/routine.h"

#include <string_view>

namespace varnox {

class Pen;
class Scene;
class SceneObject;
enum class Key;

/// One piece of the looks or behaviour of a scene object. The scene calls its steps; any of them may make,
/// hide and destroy objects.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// A component that is not enabled gets no per-frame step, is not drawn and takes no touch.
    bool Enabled = true;

    SceneObject& Object() const { return *object; }
    Scene& GetScene() const;
    /// Enabled, on an object that is shown together with all its parents.
    bool IsShown() const;

    /// Starts a routine on this component's object.
    void StartRoutine(Routine routine) const;

protected:
    /// Once the template has made the whole object, before the creating code goes on.
    virtual void OnCreate() {}
    /// Once, in the first frame in which the component is shown.
    virtual void OnStart() {}
    virtual void OnFrame(float /*frameSeconds*/) {}
    virtual void OnShown() {}
    /// Also just before a shown object is destroyed.
    virtual void OnHidden() {}
    virtual void OnDraw(const Pen& /*pen*/) const {}

    /// A touch went down on the object's touch area. The drag steps and the release follow, wherever it goes.
    virtual void OnPress() {}
    virtual void OnDrag() {}
    virtual void OnRelease() {}
    /// Asked during a touch that went down on a descendant; true takes the touch away from it.
    virtual bool TakesOverTouch(Vec2 /*pressedAt*/) { return false; }
    /// Instead of the release, when an ancestor has taken the touch over.
    virtual void OnTouchLost() {}
    /// The wheel turned over the object or over a descendant.
    virtual void OnWheel(float /*notches*/) {}

    /// Only for the scene's selected component.
    virtual void OnText(std::string_view /*text*/) {}
    virtual void OnKey(Key /*key*/) {}

private:
    friend class Scene;
    friend class SceneObject;

    /// The owner, so it always outlives the component.
    SceneObject* object = nullptr;
    bool isCreated = false;
    bool isStarted = false;
};

} // namespace varnox
