/*
 * Checks the dealing of boards and the choice among them. Boards from the dealer are read along
 * rows and columns in search of words, with a fixed seed so that a failure can be repeated. The
 * fixture puts five boards on a database in memory, from which the tests draw by chance, by date
 * and by number.
 */
#include "backend/boards.h"

#include "backend/dealer.h"
#include "board/board_size.h"
#include "board/tile_kind.h"
#include "engine/random.h"
#include "wordlist/word_list.h"

#include <gmock/gmock.h>

#include <set>

namespace varnox::backend {
namespace {

using testing::ElementsAre;

// Codes are stored column by column, so tile (x, y) is at x * BOARD_ROWS + y. Its first character
// goes into line y, a row, and line BOARD_ROWS + x, a column; columns are read from the highest y
// down.
std::vector<std::string> RowsAndColumnsOf(const std::vector<std::string>& codes) {
    std::vector<std::string> lines(BOARD_ROWS + BOARD_COLUMNS);
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = BOARD_ROWS - 1; y >= 0; --y) {
            for (const int line : {y, BOARD_ROWS + x})
                lines[line] += codes.at(x * BOARD_ROWS + y).front();
        }
    }
    return lines;
}

TEST(Dealer, LeavesNoWordStandingAndDealsEveryKindOfTile) {
    Random::Seed(1);
    std::set<TileKind> kinds;
    for (int board = 0; board < 100; ++board) {
        const auto codes = DealBoard();
        for (const std::string& line : RowsAndColumnsOf(codes)) {
            for (std::size_t start = 0; start < line.size(); ++start) {
                for (std::size_t length = SHORTEST_WORD; start + length <= line.size(); ++length)
                    ASSERT_FALSE(WordList::IsWordValid(line.substr(start, length))) << line;
            }
        }
        for (const std::string& text : codes) {
            const TileCode code = TileCode::Read(text).value();
            kinds.insert(KindOfCodedTile(code.Letter, code.IsTimerTile, code.IsDartCollect));
        }
    }
    // With an empty word list the search above would find nothing, whatever was dealt.
    EXPECT_TRUE(WordList::IsWordValid("WORD"));
    EXPECT_EQ(kinds.size(), 4U);
}

struct FiveBoards : testing::Test {
    std::set<int> DrawsAfter(const std::vector<int>& played) {
        // Each call starts from the same seed, and 200 draws make it very unlikely that one of
        // five boards is missed.
        Random::Seed(1);
        std::set<int> drawn;
        for (int draw = 0; draw < 200; ++draw)
            drawn.insert(Five.AtRandom(played));
        return drawn;
    }

    // The store is declared first because the boards are built on it.
    Database Store{":memory:"};
    Boards Five{Store, 5};
};

TEST_F(FiveBoards, ARandomBoardIsANewOneWhileThereIsOne) {
    EXPECT_THAT(DrawsAfter({}), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(DrawsAfter({1, 2, 4}), ElementsAre(3, 5));
    // Board 9 is not among the five, and having played it must not disturb the choice.
    EXPECT_THAT(DrawsAfter({2, 3, 4, 5, 9}), ElementsAre(1));
    EXPECT_THAT(DrawsAfter({1, 2, 3, 4, 5}), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(FiveBoards, EachHasItsDayBeforeOneComesAgain) {
    using namespace std::chrono;
    // The five days run from 30 December to 3 January, across the end of a year.
    std::set<int> chosen;
    for (int day = 0; day < 5; ++day)
        chosen.insert(Five.OfTheDay(sys_days(2026y / December / 30) + days(day)));
    EXPECT_THAT(chosen, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(FiveBoards, OneThatWasDealtOutlastsALowerCount) {
    Store.Transact([&] {
        ASSERT_TRUE(Five.Provide(5));
        const auto tiles = Five.TileCodesOf(5);

        Boards three(Store, 3);
        // Board 4 was not dealt before and lies above the new count of 3, whereas board 5 is
        // already stored.
        EXPECT_FALSE(three.Provide(4));
        EXPECT_TRUE(three.Provide(5));
        EXPECT_EQ(three.TileCodesOf(5), tiles);
    });
}

} // namespace
} // namespace varnox::backend
