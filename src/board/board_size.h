#pragma once

namespace varnox {

/// The one shape of board that the game server deals, the scene shows and the power-ups are made for.
constexpr int BOARD_COLUMNS = 8;
constexpr int BOARD_ROWS = 12;
constexpr int SHORTEST_WORD = 4;

} // namespace varnox
