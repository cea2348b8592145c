#pragma once

#include "engine/geometry.h"

#include <deque>
#include <string>
#include <variant>
#include <vector>

namespace varnox {

enum class Key { Backspace, Delete, Left, Right, Home, End, Tab, Enter };

/// The pointer is the first finger or the left mouse button. Its events carry screen pixels.
struct PointerDown {
    Vec2 Position;
};
struct PointerMove {
    Vec2 Position;
};
struct PointerUp {};
struct WheelTurn {
    /// Positive away from the player.
    float Notches;
};
/// Typed or pasted, in UTF-8.
struct TypedText {
    std::string Text;
};

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, WheelTurn, TypedText, Key>;

/// Deals the machine's events out to frames, so that no frame sees the pointer go both down and up.
class Input {
public:
    void Push(InputEvent event) { queue.push_back(std::move(event)); }

    /// Takes the next frame's share of the events, and gives those of the keyboard and the wheel.
    std::vector<InputEvent> BeginFrame();

    Vec2 TouchPosition() const { return position; }
    /// True in the frame of the press too.
    bool IsTouchHeld() const { return isHeld; }
    bool WasTouchPressed() const { return isHeld && !wasHeld; }
    bool WasTouchReleased() const { return wasHeld && !isHeld; }

private:
    std::deque<InputEvent> queue;
    Vec2 position{0};
    bool isHeld = false;
    bool wasHeld = false;
};

} // namespace varnox
