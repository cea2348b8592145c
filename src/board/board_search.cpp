// Finding the words: along every row from the left and down every column, never round the edge.

#include "board/board.h"

#include "board/tile.h"
#include "engine/log.h"
#include "wordlist/word_list.h"

#include <algorithm>

namespace varnox {
namespace {

/// Each letter beyond these earns the long-word bonus.
constexpr int LETTERS_WITHOUT_BONUS = 4;

struct Finds {
    /// Each once, in the order in which they were first found.
    std::vector<Handle<Tile>> Tiles;
    int ExtraLetters = 0;
};

/// Tries every run of tiles, so words that overlap or lie within a longer one all count.
void SearchLine(const std::vector<Handle<Tile>>& line, int minLength, Finds& finds) {
    std::string letters;
    for (const auto& tile : line)
        letters += tile->Letter;

    const auto size = static_cast<int>(letters.size());
    for (int start = 0; start + minLength <= size; ++start) {
        for (int length = minLength; start + length <= size; ++length) {
            if (!WordList::IsWordValid(std::string_view(letters).substr(start, length)))
                continue;
            finds.ExtraLetters += std::max(0, length - LETTERS_WITHOUT_BONUS);
            for (int i = start; i < start + length; ++i) {
                if (std::ranges::count(finds.Tiles, line[i]) == 0)
                    finds.Tiles.push_back(line[i]);
            }
        }
    }
}

} // namespace

std::vector<Handle<Tile>> Board::CheckForMatches(int minLength, bool firstCheck) {
    if (std::ssize(AllTiles) != std::ptrdiff_t{Width} * Height) {
        Log::Line("The board is not full, so it is not searched");
        return {};
    }

    Finds finds;
    for (int y = 0; y < Height; ++y)
        SearchLine(TilesInRow(y), minLength, finds);
    for (int x = 0; x < Width; ++x)
        SearchLine(TilesInColumn(x), minLength, finds);

    if (IsRunning())
        Score += finds.ExtraLetters * ExtraLetterBonus / (firstCheck ? 1 : 2);
    return finds.Tiles;
}

} // namespace varnox
