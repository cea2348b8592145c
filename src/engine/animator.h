#pragma once

#include "engine/game_time.h"
#include "engine/handle.h"

#include <functional>
#include <list>

namespace varnox {

class SceneObject;

enum class Ease { Linear, InExpo, OutQuad };

/// How a value gets from where it is to where it is sent.
struct Animation {
    /// Of one pass.
    float Duration = 0;
    Ease Easing = Ease::OutQuad;
    /// The passes go out and back in turn, so an even count ends where it started.
    int YoyoLoops = 1;
    std::function<void()> OnComplete;
};

/// Plays the value animations of a scene. Where two set the same value, the younger wins.
class Animator {
public:
    /// Sets the animated value for a progress from 0 (its start) to 1 (its goal).
    using Setter = std::function<void(SceneObject& target, float progress)>;

    explicit Animator(const GameTime& time) : time(time) {}

    void Start(SceneObject& target, Animation animation, Setter set);
    /// Leaves the values as they are and calls nobody back.
    void StopAllOn(const SceneObject& target);
    void Advance();

private:
    struct Entry {
        /// Empty once the animation is over.
        Handle<SceneObject> Target;
        Animation Plan;
        Setter Set;
        GameTime StartedAt;
    };

    const GameTime& time;
    /// A list, because a completion callback may start animations.
    std::list<Entry> entries;
};

} // namespace varnox
