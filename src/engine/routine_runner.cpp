#include "engine/routine_runner.h"

namespace varnox {

void RoutineRunner::Start(const SceneObject& host, Routine routine) {
    entries.push_back({std::move(routine), &host});
    Step(entries.back());
}

void RoutineRunner::StopAllOn(const SceneObject& host) {
    for (Entry& entry : entries) {
        if (entry.Host != &host)
            continue;
        entry.Host = nullptr;
        // A routine that stops itself is still on the call stack; it is unwound at its next wait.
        if (!entry.IsStepping)
            entry.Body.Unwind();
    }
}

void RoutineRunner::ResumeDue() {
    for (Entry& entry : entries) {
        if (!entry.Body.IsOver() && time.Frame >= entry.WakeAt.Frame && time.Now >= entry.WakeAt.Now)
            Step(entry);
    }
    entries.remove_if([](const Entry& entry) { return entry.Body.IsOver(); });
}

void RoutineRunner::Step(Entry& entry) {
    entry.IsStepping = true;
    const float wait = entry.Body.Step();
    entry.IsStepping = false;

    entry.WakeAt = {time.Now + wait, time.Frame + 1};
    if (entry.Host == nullptr)
        entry.Body.Unwind();
}

} // namespace varnox
