/*
 * Events wait in a queue, and each frame takes them in order until the pointer's held state
 * changes. What is left keeps its order for later frames.
 */
#include "engine/input.h"

namespace varnox {

std::vector<InputEvent> Input::BeginFrame() {
    std::vector<InputEvent> others;
    const Vec2 lastPosition = position;
    wasHeld = isHeld;

    // A quick tap thus spans two frames: the down ends this loop, and the up waits for the next.
    while (!queue.empty() && isHeld == wasHeld) {
        InputEvent& event = queue.front();
        if (const auto* down = std::get_if<PointerDown>(&event)) {
            position = down->Position;
            isHeld = true;
        } else if (const auto* move = std::get_if<PointerMove>(&event)) {
            position = move->Position;
        } else if (std::holds_alternative<PointerUp>(event)) {
            // The last stretch of a quick flick gets its drag step before the release.
            if (isHeld && position != lastPosition)
                break;
            isHeld = false;
        } else {
            others.push_back(std::move(event));
        }
        queue.pop_front();
    }
    return others;
}

} // namespace varnox
