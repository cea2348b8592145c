// The pictures that the tutorial flips through: a corner of a board, drawn with the board's own balloons.

#include "board/tile_colours.h"
#include "scene/balloon.h"
#include "scene/screens.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace varnox {
namespace {

constexpr int COLUMNS = 6;
constexpr int ROWS = 4;
constexpr float CELL = 120;
constexpr float HAND_SIZE = 130;
/// From the middle of a tile to the middle of the hand that touches its lower right.
constexpr Vec2 HAND_OFFSET{44, -80};

/// Rows from the top. A capital is a plain tile, a small letter a matched one, "*" a pop and a blank a gap.
using Grid = std::array<std::string, ROWS>;

struct Cell {
    int Column;
    int Row;
};

Vec2 CentreOf(Cell cell) {
    return (Vec2(cell.Column, -cell.Row) - Vec2(COLUMNS - 1, 1 - ROWS) / 2.0f) * CELL;
}

void DrawCell(const Pen& pen, Vec2 centre, char code) {
    const auto letter = static_cast<char>(std::toupper(code));
    if (code == '*') {
        pen.DrawPicture("spark", Rect::Around(centre, Vec2(0.7f * CELL)), tile_colour::RED);
    } else if (code != ' ') {
        DrawBalloon(pen, centre, CELL, letter == code ? tile_colour::BLUE : tile_colour::RED, letter);
    }
}

Picture Show(const Grid& grid, std::optional<Cell> finger = {}) {
    const auto compose = [grid, finger](const Pen& pen) {
        for (int row = 0; row < ROWS; ++row) {
            for (int column = 0; column < COLUMNS; ++column)
                DrawCell(pen, CentreOf({column, row}), grid[row][column]);
        }
        if (finger)
            pen.DrawPicture("hand", Rect::Around(CentreOf(*finger) + HAND_OFFSET, Vec2(HAND_SIZE)));
    };
    return {"board", compose};
}

/// The board that both lessons begin with.
Grid Start() {
    return {"SUGOMI", "ANETPL", "TIVRGU", "AEGNIB"};
}

Picture RowSlidBy(int cells) {
    Grid grid = Start();
    std::rotate(grid[1].begin(), grid[1].end() - cells, grid[1].end());
    return Show(grid, Cell{1 + cells, 1});
}

Picture ColumnSlidBy(int cells) {
    Grid grid = Start();
    for (int row = 0; row < ROWS; ++row)
        grid[(row + cells) % ROWS][4] = Start()[row][4];
    return Show(grid, Cell{4, cells});
}

} // namespace

std::vector<Picture> PicturesOfASlide() {
    return {RowSlidBy(0),    RowSlidBy(1),    RowSlidBy(2),    RowSlidBy(2),
            RowSlidBy(1),    RowSlidBy(0),    ColumnSlidBy(0), ColumnSlidBy(1),
            ColumnSlidBy(2), ColumnSlidBy(2), ColumnSlidBy(1), ColumnSlidBy(0)};
}

std::vector<Picture> PicturesOfAWordPopping() {
    const Picture word = Show({"SUGOMI", "planet", "TIVRGU", "AEGNIB"});
    const Picture cascade = Show({"sUGOMI", "tIVRGU", "aEGNIB", "rOHCEW"});
    return {RowSlidBy(0),
            RowSlidBy(1),
            RowSlidBy(2),
            word,
            word,
            Show({"SUGOMI", "******", "TIVRGU", "AEGNIB"}),
            Show({"SUGOMI", "TIVRGU", "AEGNIB", "      "}),
            Show({"SUGOMI", "TIVRGU", "AEGNIB", "ROHCEW"}),
            cascade,
            cascade,
            Show({"*UGOMI", "*IVRGU", "*EGNIB", "*OHCEW"}),
            Show({"NUGOMI", "DIVRGU", "OEGNIB", "LOHCEW"})};
}

} // namespace varnox
