/*
 * Deals a random board column by column, from the bottom up, redrawing a letter until it completes
 * no word. Each new letter is the right end of its row and the top of its column so far, so it is
 * enough to look for words that end at it in the row or start at it in the column.
 */
#include "backend/dealer.h"

#include "board/board_size.h"
#include "board/letter_functions.h"
#include "board/tile_kind.h"
#include "link/level_reply.h"
#include "wordlist/word_list.h"

#include <array>
#include <mutex>

namespace varnox::backend {
namespace {

static_assert(BOARD_COLUMNS * BOARD_ROWS == LevelReply::MOST_TILES);

// Tries the whole text, then drops letters from the end until fewer than SHORTEST_WORD are left.
bool StartsWithWord(std::string_view letters) {
    for (; letters.size() >= SHORTEST_WORD; letters.remove_suffix(1)) {
        if (WordList::IsWordValid(letters))
            return true;
    }
    return false;
}

bool EndsWithWord(std::string_view letters) {
    for (; letters.size() >= SHORTEST_WORD; letters.remove_prefix(1)) {
        if (WordList::IsWordValid(letters))
            return true;
    }
    return false;
}

char DrawLetterThatMakesNoWord(const std::string& toTheLeft, const std::string& below) {
    while (true) {
        const char letter = LetterFunctions::GetRandomWeightedLetter();
        if (!EndsWithWord(toTheLeft + letter) && !StartsWithWord(letter + below))
            return letter;
    }
}

} // namespace

std::vector<std::string> DealBoard() {
    // Threads that deal at the same time wait here until the list is filled.
    static std::once_flag wordsFilled;
    std::call_once(wordsFilled, WordList::InitWordList);

    std::vector<std::string> codes;
    std::array<std::string, BOARD_ROWS> rows;
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        // A column is dealt upwards and read downwards.
        std::string column;
        for (std::string& row : rows) {
            const char letter = DrawLetterThatMakesNoWord(row, column);
            row.push_back(letter);
            column.insert(column.begin(), letter);
            codes.push_back(TileCode::Of(letter, DrawKindOfRandomTile(letter)).Write());
        }
    }
    return codes;
}

} // namespace varnox::backend
