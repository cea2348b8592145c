#pragma once

#include <functional>
#include <string>

namespace varnox {

class Pen;

/// Something for a sprite to show: one of the game's drawings, or a composition of drawings and text.
struct Picture {
    std::string Name;
    /// Draws the composition about the pen's origin. Without it, `Name` names the drawing.
    std::function<void(const Pen&)> Compose;
};

} // namespace varnox
