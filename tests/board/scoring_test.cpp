/*
 * Checks how words are found, what they pay and how the board moves while they are cleared. A
 * slide triggers the search, matched tiles turn red for a second and fly to the score, and the
 * tiles below rise into the gap. That may form another word, which pays half. Timings are measured
 * in frames, so they are compared with a small tolerance.
 */
#include "board/power_up_display.h"
#include "board/round.h"

namespace varnox::test {
namespace {

TEST_F(Round, WordsAreReadRightwardAndDownwardAndNeverRoundTheEdge) {
    struct Case {
        std::vector<std::string> Rows;
        std::string Found;
    };
    const Case cases[] = {
        {{"PLANETXY"}, "PLANET"},
        {{"....LAMB"}, "LAMB"},
        {{"", "", "", "", "", "", "", "", "L", "A", "M", "B"}, "LAMB"},
        {{"BMAL"}, ""},
        {{"B", "M", "A", "L"}, ""},
        {{"MB....LA"}, ""},
        // Rows from the bottom, then columns; the shared "L" only once.
        {{"LAMB", "I", "M", "P", "", "..FROG"}, "FROGLAMBIMP"},
    };
    for (const auto& [rows, expected] : cases) {
        SignIn();
        // The level is loaded but not played, because Play would clear the words that the layout
        // already holds.
        Load(LevelWith(rows));
        std::string found;
        for (const auto& tile : GetBoard().CheckForMatches(4, true))
            found += tile->Letter;
        // The tiles come back in the order found, so their letters spell the words. PLANET appears
        // once although shorter words lie within it.
        EXPECT_EQ(found, expected);
    }
}

TEST_F(Round, ASlideScoresItsLettersAndEveryLongWordInThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"B....LAM", "8"},
        {"Z....QUI", "16"},
        // 12 for the letters, 10 for PLANE and 20 for PLANET.
        {"NET..PLA", "42"},
    };
    for (const auto& [row, score] : cases) {
        SignIn();
        Play(LevelWith({row}));
        // A slide of three wraps the last three letters round to the front: NET..PLA becomes
        // PLANET.
        SlideRow(TOP, +3);
        Settle();
        EXPECT_EQ(Score(), score) << row;
    }
}

TEST_F(Round, AWordTurnsRedThenFliesWhileTheTilesBelowRise) {
    Play(LevelWith({"BCDF", "AMB....L", "GHJK"}));
    SlideRow(TOP - 1, +1);
    EXPECT_EQ(ColourAt(0, TOP - 1), tile_colour::RED);
    const Handle<Tile> matched = TileAt(0, TOP - 1);

    EXPECT_NEAR(WaitUntil([this] { return GetBoard().TilesMovingToScore == 4; }), 1, FRAMES);
    // Points show when tiles land, not when the word is found.
    EXPECT_EQ(Score(), "0");
    EXPECT_EQ(Letters()[0], "BCDFVVVV");
    // Letters are listed from the top, so the row below has moved up one and the gap has reached
    // the bottom row.
    EXPECT_EQ(Letters()[1], "GHJKVVVV");
    EXPECT_EQ(Letters()[11], "    VVVV");

    EXPECT_NEAR(WaitUntil([this] { return GetBoard().TilesMovingToScore == 0; }), (2 + 3.5f) * 0.04f, FRAME);
    EXPECT_EQ(Score(), "8");
    EXPECT_NEAR(matched->Object().WorldPosition().y, GetBoard().txtScore->Object().WorldPosition().y, 0.001);
    EXPECT_THAT(Paint().Pictures, Contains("spark"));
    // The board is full again while the matched tiles still exist; they leave its list well before
    // they are destroyed.
    EXPECT_EQ(GetBoard().AllTiles.size(), 96);
    EXPECT_NEAR(TileAt(0, TOP - 1).Object().WorldPosition().y, TOP - 1, 0.001);

    EXPECT_NEAR(WaitUntil([&] { return !matched; }), 5, FRAMES);
}

TEST_F(Round, TheBoardUnlocksAMomentAfterTheLastTileOfALongFlight) {
    Play(LevelWith({"", "", "", "", "", "", "", "", "", "", "", "AMB....L"}));
    SlideRow(0, +1);
    // One second in red, the flight, then 0.4 before the unlock. The flight takes (rows + 3.5) *
    // 0.04 seconds: 12 rows from the bottom give 0.62, against 2 rows in the test above.
    EXPECT_NEAR(Settle(), 1 + 0.62f + 0.4f, FRAMES);
}

TEST_F(Round, ACascadeScoresHalfAndKeepsTheBoardLockedThroughout) {
    // When LAMB has gone, "SECR" rises to meet "ET".
    Play(LevelWith({"AMBET..L", "SECR"}));
    SlideRow(TOP, +1);
    // The unlock that follows the first word's flight falls within the second word's wait.
    EXPECT_GT(Settle(), 2.1f);
    // LAMB pays its full 8. SECRET pays half of 12 for its letters and half of the 20 for a
    // six-letter word.
    EXPECT_EQ(Score(), std::to_string(8 + 6 + 10));
}

TEST_F(Round, TimerAndDartTilesPayWhenTheyAreFound) {
    Play(LevelWith({"olF....W"}));
    SlideRow(TOP, +1);
    // The slide makes WOLF, whose two timer tiles add 5 seconds each. Time and dart are credited
    // at once, before any tile flies.
    EXPECT_NEAR(GetBoard().SecondsLeft, 100, 0.1f);
    EXPECT_EQ(TimesPlayed("timer_tile"), 2);
    EXPECT_EQ(GetBoard().DartCount, 2);
    Settle();
    EXPECT_EQ(GetBoard().PowerUpDisplay->txtDartQuantity2->Text, "2");
}

TEST_F(Round, ANewBoardSettlesWithoutPointsTimeOrDarts) {
    Play(LevelWith({"WolVES"}));
    // The word in the layout is cleared before play and filler rises into its place.
    EXPECT_EQ(Letters()[0], "VVVVVVVV");
    EXPECT_EQ(Score(), "0");
    EXPECT_EQ(GetBoard().SecondsLeft, 90);
    EXPECT_EQ(GetBoard().DartCount, 1);
}

TEST_F(Round, TheLastBalloonSoundIsNeverPlayedAtTheScore) {
    // The sounds must be set before Play, since the two words pop as the board settles. With the
    // last one excluded, all 12 tiles have to use the first.
    GetBoard().BalloonSounds = {"first", "last"};
    Play(LevelWith({"PLANET", "PLANET"}));
    EXPECT_GE(TimesPlayed("first"), 12);
    EXPECT_EQ(TimesPlayed("last"), 0);
}

} // namespace
} // namespace varnox::test
