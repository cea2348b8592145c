#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/placement.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace varnox {

/// Furnishes a new, empty object with its components and children.
using ObjectTemplate = std::function<void(SceneObject&)>;

/// A node of the scene tree, which owns its components and its children. Children are drawn over their
/// parent, later ones over earlier ones, and take touches first.
class SceneObject : public Tracked {
public:
    explicit SceneObject(Scene& scene) : scene(scene) {}

    std::string Name;
    /// Within the parent.
    Placement Local;
    /// Multiplies the alpha of all that is drawn from here down.
    float Opacity = 1;
    /// When set, nothing from here down is drawn or touched outside it.
    std::optional<Rect> Clip;

    Scene& GetScene() const { return scene; }
    /// Empty for the scene's root.
    Handle<SceneObject> Parent() const { return parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    SceneObject& AddChild(std::string name);
    /// Becomes the last child of `newParent`, and keeps its world placement.
    void SetParent(SceneObject& newParent);

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        component->object = this;
        components.push_back(std::move(component));
        return added;
    }

    /// The first component of that type on this very object; empty without one.
    template <class T>
    Handle<T> Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get()))
                return *found;
        }
        return {};
    }

    void Show() { SetShown(true); }
    /// Ends the routines and the sounds from here down. Showing the object again resumes nothing.
    void Hide() { SetShown(false); }
    void SetShown(bool shown);
    /// Together with all its parents.
    bool IsShown() const { return isShown; }

    /// Takes effect at the end of the frame in which the delay runs out.
    void Destroy(float delay = 0);
    /// Whether `Destroy` has been called.
    bool IsDoomed() const { return isDoomed; }

    Placement World() const;
    Vec3 WorldPosition() const { return World().Position; }
    void SetWorldPosition(Vec3 position);
    void SetWorldRotation(float rotation);
    /// Moves along the object's own axes by so many world units, whatever its scale.
    void Translate(Vec3 step);

    /// Runs the routine's first step at once. On a hidden object nothing starts.
    void StartRoutine(Routine routine) const;
    void StopRoutines() const;

    void AnimateWorldPosition(Vec3 goal, Animation animation);
    void AnimateWorldY(float goal, Animation animation);
    void AnimateScale(float goal, Animation animation);
    void StopAnimations() const;

private:
    friend class Scene;

    std::unique_ptr<SceneObject> Detach();
    void RefreshShown();

    Scene& scene;
    Handle<SceneObject> parent;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    bool isShownItself = true;
    bool isShown = true;
    bool isDoomed = false;
    /// To tell an object that is growing or shrinking from one at rest.
    std::optional<Vec3> lastDrawnScale;
};

} // namespace varnox
