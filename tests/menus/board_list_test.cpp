/*
 * Opens the list of played boards from the menu and checks its rows against the results in the
 * player's record. Open signs in with the given results and taps through to the list; Rows then
 * reads the row objects themselves, which exist even when they are out of sight. What is drawn is
 * checked apart from that, through Texts.
 */
#include "engine/label.h"
#include "engine/sprite.h"
#include "menus/game_board_row.h"
#include "support/headless_game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace varnox::test {
namespace {

using testing::Contains;

struct BoardList : testing::Test, HeadlessGame {
    void Open(std::string_view results) {
        SignIn(fmt::format("{}{}", ROBIN, results));
        Tap("Boards played");
    }

    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& object : Find("Rows").Children()) {
            const GameBoardRow& row = *object->Get<GameBoardRow>();
            rows.push_back(fmt::format("{} {} {} {}{}{}", row.txtGameNumber->Text, row.txtScore->Text,
                                       row.txtStarScore->Text, row.txtHighScore->Text,
                                       row.Top10Image->IsShown() ? " star" : "",
                                       row.Number1Image->IsShown() ? " crown" : ""));
        }
        return rows;
    }
};

TEST_F(BoardList, EachResultHasOneRowHoweverOftenTheListIsOpened) {
    // An entry holds board, best, star score and own score. 250 reaches the star score of 200 but
    // not the best of 300 and gets the star; equalling the best gets the crown instead, even at 0.
    // A board that is listed twice has two rows.
    Open("7,300,200,250|12345,1234,200,1234|7,300,200,-7|3,0,0,0|4,300,200,200|");
    Tap("Close");
    Tap("Boards played");
    EXPECT_THAT(Rows(),
                testing::ElementsAre("Board #0007 250 200 300 star", "Board #12345 1234 200 1234 crown",
                                     "Board #0007 -007 200 300", "Board #0003 000 000 000 crown",
                                     "Board #0004 200 200 300 star"));
    EXPECT_THAT(Texts(), testing::Not(Contains("You have not played a board yet.")));
}

TEST_F(BoardList, AnEmptyListSaysSo) {
    Open("");
    EXPECT_THAT(Texts(), Contains("You have not played a board yet."));
}

TEST_F(BoardList, TheLastOfAThousandRowsCanBeReachedAndPlayed) {
    std::string results;
    for (int board = 1; board <= 1000; ++board)
        results += fmt::format("{},9,9,1|", board);
    Open(results);
    EXPECT_LT(Texts().size(), 100) << "only what is in sight is drawn";

    // The wheel turns what lies under the pointer, so the pointer has to be over the list first.
    MoveTo(Find("GameBoardRow").WorldPosition());
    Send(WheelTurn{-1000});
    // The last row can be hit only if the list has really scrolled to its end.
    Tap(Find("Rows").Children().back()->WorldPosition());
    EXPECT_EQ(Request(), "/GetLevel DeviceID=abc&LevelID=1000&Uncommited=0|0|0");
    EXPECT_FALSE(Speakers.IsPlaying("menu_tune"));

    Tap("Back");
    EXPECT_TRUE(IsShown("Boards played"));
    EXPECT_FALSE(IsShown("GameListViewPanel"));
}

} // namespace
} // namespace varnox::test
