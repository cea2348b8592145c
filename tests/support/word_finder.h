/*
 * Finds a drag that makes a word by trying slides on copies of the board. FindWordSlide rotates
 * one row at a time and hands the whole board to HoldsWord, which looks through rows and columns
 * alike. A word that was there before the slide therefore counts too, so the board given should
 * hold none.
 */
#pragma once

#include "board/board_size.h"
#include "wordlist/word_list.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace varnox::test {

/// A drag from one cell to another.
struct Move {
    glm::ivec2 From;
    glm::ivec2 To;
};

// Tries the words that start at the front of the line, then drops its first letter and tries
// again.
inline bool HoldsWord(std::string_view line) {
    constexpr std::size_t LONGEST_WORD = 6;
    for (; line.size() >= SHORTEST_WORD; line.remove_prefix(1)) {
        for (std::size_t length = SHORTEST_WORD; length <= std::min(LONGEST_WORD, line.size()); ++length) {
            if (WordList::IsWordValid(line.substr(0, length)))
                return true;
        }
    }
    return false;
}

// Reads columns from the top down. Each row needs at least BOARD_COLUMNS letters.
inline bool HoldsWord(const std::vector<std::string>& rows) {
    std::vector<std::string> lines = rows;
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        std::string& column = lines.emplace_back();
        for (const std::string& row : rows)
            column += row[x];
    }
    return std::ranges::any_of(lines, [](std::string_view line) { return HoldsWord(line); });
}

/// A slide of one of these rows, given from the top, that makes a word. It keeps off the board's edges.
inline std::optional<Move> FindWordSlide(const std::vector<std::string>& rows) {
    for (int row = 0; row < BOARD_ROWS; ++row) {
        for (const int cells : {1, 2, 3, 4, -1, -2, -3}) {
            std::vector<std::string> slid = rows;
            std::string& line = slid[row];
            // Rotating left by the width less `cells` moves the row right by `cells`. With 7
            // columns, 2 turns ABCDEFG into FGABCDE, and -2 turns it into CDEFGAB.
            std::rotate(line.begin(), line.begin() + (BOARD_COLUMNS - cells) % BOARD_COLUMNS, line.end());
            // Rows count from the top but y from the bottom, hence the flip. A slide by 4 runs
            // from column 1 to column 5.
            const glm::ivec2 from{cells > 0 ? 1 : BOARD_COLUMNS - 2, BOARD_ROWS - 1 - row};
            if (HoldsWord(slid))
                return Move{from, from + glm::ivec2(cells, 0)};
        }
    }
    return std::nullopt;
}

} // namespace varnox::test
