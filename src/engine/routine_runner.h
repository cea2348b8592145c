#pragma once

#include "engine/game_time.h"
#include "engine/routine.h"

#include <list>

namespace varnox {

class SceneObject;

/// Keeps the routines of a scene and resumes each when its wait is over, in the order in which they started.
class RoutineRunner {
public:
    explicit RoutineRunner(const GameTime& time) : time(time) {}

    void Start(const SceneObject& host, Routine routine);
    void StopAllOn(const SceneObject& host);
    void ResumeDue();

private:
    struct Entry {
        Routine Body;
        /// Null once the routine is stopped, which always happens before its host is destroyed.
        const SceneObject* Host = nullptr;
        GameTime WakeAt;
        bool IsStepping = false;
    };

    void Step(Entry& entry);

    const GameTime& time;
    /// A list, because a step may start routines while its own entry is in use.
    std::list<Entry> entries;
};

} // namespace varnox
