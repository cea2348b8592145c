// One whole search of a full board, against the same lookups as plain scans over std::string.

#include "backend/dealer.h"
#include "board/board_size.h"
#include "measure.h"
#include "support/headless_game.h"
#include "wordlist/word_list.h"

#include <array>

namespace varnox {
namespace {

constexpr int BOARDS = 20;
constexpr int REPEATS = 50;
constexpr std::size_t LOOKUPS = 540;

using StringLists = std::array<std::vector<std::string>, 26>;

StringLists ListsOfStrings() {
    StringLists lists;
    for (char initial = 'A'; initial <= 'Z'; ++initial) {
        for (const WordSlot& slot : WordList::ListOf(initial))
            lists.at(initial - 'A').emplace_back(slot.Text());
    }
    return lists;
}

std::vector<std::string> CandidatesOn(const Board& board) {
    std::vector<std::string> candidates;
    for (int line = 0; line < BOARD_ROWS + BOARD_COLUMNS; ++line) {
        std::string letters;
        for (const auto& tile :
             line < BOARD_ROWS ? board.TilesInRow(line) : board.TilesInColumn(line - BOARD_ROWS))
            letters += tile->Letter;
        for (std::size_t start = 0; start < letters.size(); ++start) {
            for (std::size_t length = SHORTEST_WORD; start + length <= letters.size(); ++length)
                candidates.push_back(letters.substr(start, length));
        }
    }
    return candidates;
}

bool AnyIsListed(const std::vector<std::string>& candidates, const StringLists& lists) {
    return std::ranges::any_of(candidates, [&](const std::string& candidate) {
        const auto& list = lists.at(candidate.front() - 'A');
        return std::ranges::find(list, candidate) != list.end();
    });
}

void Measure() {
    test::HeadlessGame game;
    game.SignIn();
    const StringLists lists = ListsOfStrings();

    std::vector<double> searches;
    std::vector<double> scans;
    for (int board = 0; board < BOARDS; ++board) {
        game.Load({.TileCodes = backend::DealBoard()});
        const std::vector<std::string> candidates = CandidatesOn(game.GetBoard());
        bool foundWord = false;
        for (int repeat = 0; repeat < REPEATS; ++repeat) {
            searches.push_back(SecondsOf(
                [&] { foundWord |= !game.GetBoard().CheckForMatches(SHORTEST_WORD, true).empty(); }));
            scans.push_back(SecondsOf([&] { foundWord |= AnyIsListed(candidates, lists); }));
        }
        if (foundWord || candidates.size() != LOOKUPS)
            throw std::runtime_error("the two sides did not do the same work");
        game.Panels().MainPanel->Show();
    }
    Report("word_search", Median(searches) * 1e6, "us");
    Report("string_scan", Median(scans) * 1e6, "us");
    Report("word_search_vs_string_scan", Median(scans) / Median(searches), "ratio");
}

} // namespace
} // namespace varnox

int main() {
    varnox::Measure();
}
