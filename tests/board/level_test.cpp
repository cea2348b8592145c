/*
 * Feeds level replies to the game and checks what reaches the pregame screen, the board and the
 * next score request. Good replies must replace everything the previous level showed. Failed,
 * malformed or outdated ones must leave the board untouched and the player able to go back. The
 * tests share one well-filled level, which they alter where a case needs it.
 */
#include "board/ranked_score_rectangle.h"
#include "board/round.h"

namespace varnox::test {
namespace {

LevelReply WellPlayedLevel() {
    // The lower-case letter still reads as T but gets a colour of its own, and the dot and the
    // unlisted cells become the filler V.
    LevelReply level = LevelWith({"Qt.W"});
    level.LevelID = 7;
    level.HighScore = 350;
    level.StarScore = 200;
    level.PersonalBest = 150;
    // Pairs of a score and the number of players who have it. With a best of 150, 3 + 1 + 1 = 5
    // players are ahead, which gives the world ranking of 6 expected below; the five who tie do
    // not count.
    level.Scores = {{1, 10}, {150, 5}, {200, 3}, {320, 1}, {350, 1}};
    level.TopList = {{"Mika", "350"}, {"Robin", "320"}, {"robin", "200"}};
    return level;
}

TEST_F(Round, TheLevelReplyFillsThePregameScreenAndTheBoard) {
    Tap("Play a random board");
    EXPECT_EQ(Request(), "/GetLevel DeviceID=abc&LevelID=0&Uncommited=0|0|0");
    EXPECT_THAT(Texts(), ElementsAre("Loading Game Board...", "Back"));

    Reply(WellPlayedLevel().Write());
    Frame();
    EXPECT_THAT(Texts(), ElementsAre("Game Board #0007", "Star score", "200", "Your best", "150", "#1",
                                     "Mika", "350", "#2", "Robin", "320", "#3", "robin", "200", "Play"));
    const auto nameColour = [this](int row) {
        return GetBoard().RankedScoreRows[row]->Get<RankedScoreRectangle>()->txtName->Style.Ink;
    };
    // Row 1 is the signed-in Robin, in red. Row 2 is "robin" in the ordinary ink, so names are
    // compared with regard to case.
    EXPECT_EQ(nameColour(1), (Colour{1, 0, 0, 1}));
    EXPECT_EQ(nameColour(2), (Colour{0.1f, 0.2f, 0.6f, 1}));
    EXPECT_EQ(DebugLog.Lines.back(), "World Ranking = 6");

    Tap("Play");
    EXPECT_THAT(Texts(), IsSupersetOf({"Board #0007", "1:30", "0"}));
    EXPECT_EQ(Letters()[0], "QTVWVVVV");
    EXPECT_THAT((std::vector{ColourAt(0, TOP), ColourAt(1, TOP), ColourAt(2, TOP), ColourAt(3, TOP)}),
                ElementsAre(tile_colour::PURPLE, tile_colour::GREEN, tile_colour::BLUE, BLACK));
}

TEST_F(Round, ABoardThatNobodyHasPlayedShowsNothingOfTheLastOne) {
    Play(WellPlayedLevel());
    FinishRound();
    Reply("OK");
    Tap("OK");

    Load(LevelWith());
    Frame();
    EXPECT_THAT(Texts(), Not(Contains("Mika")));
    EXPECT_THAT(Texts(), Contains("Set the first score!"));
    EXPECT_EQ(GetBoard().txtStarScore->Text, "0");
    Tap("Play");
    Wait(0.3f);
    FinishRound();
    // The star score of 200 from the round before must not leak into this request.
    EXPECT_THAT(Request(), testing::EndsWith("&Data=0|0|0|0&StarScore=0"));
}

TEST_F(Round, AStarScoreThatDiffersFromTheServersIsReportedFromThenOn) {
    // The order matters: 180 differs from the 200 that the game reports and sets the fourth data
    // field. The second round agrees with the server, yet the field must stay set.
    for (const int serversStarScore : {180, 200}) {
        LevelReply level = WellPlayedLevel();
        level.StarScore = serversStarScore;
        Play(level);
        FinishRound();
        EXPECT_THAT(Request(), testing::EndsWith("&Data=0|0|0|200&StarScore=200"));
        Reply("OK");
        Tap("OK");
    }
}

TEST_F(Round, ShortAndMissingTileCodesGiveRandomTiles) {
    LevelReply level = LevelWith();
    // Codes fill column 0 from the bottom, so the fourth lands at (0, 3). The empty and the
    // two-character code give random letters without shifting those after them, and the cells past
    // the end of the list are filled too.
    level.TileCodes = {"B000", "", "C0", "D0001"};
    Load(level);
    EXPECT_EQ(GetBoard().AllTiles.size(), 96);
    EXPECT_EQ(TileAt(0, 0).Letter, 'B');
    EXPECT_EQ(TileAt(0, 3).Letter, 'D');
    EXPECT_THAT(Letters(), testing::Each(testing::MatchesRegex("[A-Z]{8}")));
}

TEST_F(Round, ABoardThatFailsToComeLeavesAWayBack) {
    std::string broken = WellPlayedLevel().Write();
    // The replacement has the same length and spoils one digit, so the reply looks complete until
    // that number is read.
    broken.replace(broken.find("|350,320|"), 9, "|350,3x0|");
    const std::pair<std::string, std::size_t> repliesAndLogLines[] = {{"~ERROR~", 0}, {broken, 1}};

    for (const auto& [reply, logLines] : repliesAndLogLines) {
        DebugLog.Lines.clear();
        Tap("Board of the day");
        Reply(reply);
        Frame();
        EXPECT_THAT(Texts(), ElementsAre("Loading Game Board...", "Back"));
        // The broken reply carries a high score of 350; none of it may be taken over when a later
        // part cannot be read.
        EXPECT_EQ(GetBoard().HighScore, 0);
        EXPECT_EQ(DebugLog.Lines.size(), logLines);

        Tap("Back");
        EXPECT_TRUE(IsShown("Board of the day"));
        EXPECT_FALSE(Speakers.IsPlaying("board_tune"));
    }
}

TEST_F(Round, AReplyThatIsNoLongerWantedDoesNotTouchTheBoard) {
    for (int i = 0; i < 2; ++i) {
        Tap("Play a random board");
        Tap("Back");
    }
    // This answers the newer of the two abandoned requests and leaves the older one open.
    Reply(WellPlayedLevel().Write(), 1);
    EXPECT_THAT(GetBoard().AllTiles, IsEmpty()) << "the player has left";

    Tap("Board of the day");
    // The oldest request is answered first, so this reply belongs to a board the player gave up,
    // even though a board is awaited again.
    Reply(WellPlayedLevel().Write());
    EXPECT_THAT(GetBoard().AllTiles, IsEmpty()) << "there is a later request";
    Reply(LevelWith().Write());
    EXPECT_EQ(GetBoard().Level, 42);
}

} // namespace
} // namespace varnox::test
