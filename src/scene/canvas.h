#pragma once

#include "board/board_size.h"
#include "engine/placement.h"

/// The sheet that every screen is laid out on, and how it lies in the world, whose unit is one cell.
namespace varnox::canvas {

constexpr float WIDTH = 1080;
constexpr float HEIGHT = 1920;
constexpr float CELL = 113.75f;
/// From the top of the canvas to the top of the board, which is centred sideways.
constexpr float BOARD_TOP = 345;

/// The canvas's origin is the middle of its top edge.
constexpr Placement IN_WORLD{.Position{(BOARD_COLUMNS - 1) / 2.0f, BOARD_ROWS - 0.5f + BOARD_TOP / CELL, 0},
                             .Scale{1 / CELL, 1 / CELL, 1}};

/// A place as a layout is read: so far right of the middle, and so far down from the top.
struct Spot {
    float Right = 0;
    float Down = 0;

    /// As a local position, whose y points up.
    Vec3 Position() const { return {Right, -Down, 0}; }
};

inline Vec3 ToWorld(Spot spot) {
    return IN_WORLD.ToOuter(spot.Position());
}

inline Rect WorldBounds() {
    return Rect::Between(ToWorld({-WIDTH / 2, 0}), ToWorld({WIDTH / 2, HEIGHT}));
}

} // namespace varnox::canvas
