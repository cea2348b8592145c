/*
 * Follows a finished round from the game over panel to the server and into the player's record.
 * PlayEightPoints gives the common round, after which the tests look at the panel and the request,
 * at the result kept for the board, and at the menu that OK leads to. The last test plays a bigger
 * round of its own, because the star score depends on how the score ranks among those of other
 * players.
 */
#include "board/round.h"
#include "menus/game_over.h"

namespace varnox::test {
namespace {

/// A round of 8 points on board 42, where the best is 30, the star score 20 and the player's own best 6.
struct RoundOver : Round {
    void PlayEightPoints() {
        LevelReply level = LevelWith({"AMB....L"});
        level.HighScore = 30;
        level.StarScore = 20;
        level.PersonalBest = 6;
        Play(level);
        // The L comes round from the far end and the row reads LAMB.
        SlideRow(TOP, +1);
        FinishRound();
    }
};

TEST_F(RoundOver, TheRoundIsShownSentAndCountedInTheMenu) {
    PlayEightPoints();
    EXPECT_EQ(GetBoard().gameOverScript->txtValues->Text, "#0042\n8\n6\nunranked");
    EXPECT_EQ(Request(), "/UpdateScore DeviceID=abc&LevelID=42&Score=8&Data=0|0|0|0&StarScore=20");

    Tap("OK");
    // One game more than the 24 and 8 points more than the 4310 that the player signed in with.
    EXPECT_THAT(Texts(), IsSupersetOf({"25", "4318", "Play a random board"}));
    EXPECT_THAT(GetBoard().Object().Children(), IsEmpty());
    EXPECT_THAT(Speakers.Unstopped, ElementsAre(testing::Pair(testing::_, "menu_tune")));
}

TEST_F(RoundOver, TheBoardsResultOnlyRises) {
    // Fields are board, best, star score and own score. An own score of 2 rises to 8 and lifts a
    // known best of 3 to 8, but leaves a best of 9. Only the first of two entries for a board
    // changes, and an equal score changes nothing.
    const std::pair<std::string, std::vector<VarnoxResult>> cases[] = {
        {"", {{42, 30, 1, 8}}},
        {"42,9,5,2", {{42, 9, 5, 8}}},
        {"42,3,3,2|42,3,3,2", {{42, 8, 3, 8}, {42, 3, 3, 2}}},
        {"42,5,5,8", {{42, 5, 5, 8}}},
    };
    for (const auto& [before, after] : cases) {
        SignIn(std::string(ROBIN) + before);
        PlayEightPoints();
        EXPECT_THAT(AppInstance::User.Results, testing::ElementsAreArray(after)) << before;
    }
}

TEST_F(RoundOver, ANewResultGetsTheStarScoreThatTheServerWillWorkOut) {
    struct Case {
        ScoreTable Scores;
        /// Not 0 when the board was played on another device since this one signed in.
        int PersonalBest;
        int StarScore;
    };
    // The table maps a score to how many players have it, and 126 takes the place of a lower
    // personal best. Eight 1s, 126 and 200 make ten scores, where the second from the top counts:
    // 126. In the third case 110 gives way to 126, which leaves nine, and the top one counts: 200.
    // In the fourth 150 stays, as it beats 126. The last case must not overflow when one more is
    // counted.
    const Case cases[] = {
        {{}, 0, 126},
        {{{1, 8}, {200, 1}}, 0, 126},
        {{{1, 7}, {110, 1}, {200, 1}}, 110, 200},
        {{{1, 8}, {150, 1}, {200, 1}}, 150, 150},
        {{{126, std::numeric_limits<int>::max()}}, 0, 126},
    };
    for (const auto& [scores, personalBest, starScore] : cases) {
        SignIn();
        LevelReply level = LevelWith({"NET..PLA", "", "", "", "NET..PLA", "", "", "", "NET..PLA"});
        level.Scores = scores;
        level.PersonalBest = personalBest;
        Play(level);
        for (const int row : {TOP - 8, TOP - 4, TOP}) {
            SlideRow(row, +3);
            Settle();
        }
        FinishRound();
        ASSERT_EQ(Score(), "126");
        EXPECT_EQ(AppInstance::User.Results.at(0).StarScore, starScore) << testing::PrintToString(scores);
    }
}

} // namespace
} // namespace varnox::test
