/*
 * Each started animation becomes an entry stamped with the scene's clock, and every Advance turns
 * its age into an eased progress for its setter. Stopping or finishing only empties the target;
 * the entry itself goes at the end of Advance.
 */
#include "engine/animator.h"

#include "engine/scene_object.h"

#include <cmath>

namespace varnox {
namespace {

float Eased(Ease ease, float t) {
    switch (ease) {
    case Ease::InExpo:
        // The formula alone would start at 2^-10, not at 0.
        return t == 0 ? 0 : std::exp2(10 * (t - 1));
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::Linear:
        break;
    }
    return t;
}

/// Rises from 0 to 1 over the first pass, falls back over the second, and so on.
float Yoyo(double passes) {
    // For example, 0.25 passes give 0.25, 1.5 give 0.5 and 2 give 0.
    return static_cast<float>(1 - std::abs(std::fmod(passes, 2) - 1));
}

} // namespace

void Animator::Start(SceneObject& target, Animation animation, Setter set) {
    entries.push_back({target, std::move(animation), std::move(set), time});
}

void Animator::StopAllOn(const SceneObject& target) {
    for (Entry& entry : entries) {
        if (entry.Target.Get() == &target)
            entry.Target = {};
    }
}

void Animator::Advance() {
    for (Entry& entry : entries) {
        // This also skips animations that a callback has just added to the list being walked.
        if (!entry.Target || entry.StartedAt.Frame == time.Frame)
            continue;

        const Animation& plan = entry.Plan;
        const double elapsed = time.Now - entry.StartedAt.Now;
        // A duration of 0 is complete at once, so it never gets to the division below.
        const bool isComplete = elapsed >= double{plan.Duration} * plan.YoyoLoops;
        entry.Set(*entry.Target,
                  Eased(plan.Easing, Yoyo(isComplete ? plan.YoyoLoops : elapsed / plan.Duration)));

        if (isComplete) {
            entry.Target = {};
            if (plan.OnComplete)
                plan.OnComplete();
        }
    }
    entries.remove_if([](const Entry& entry) { return !entry.Target; });
}

} // namespace varnox
