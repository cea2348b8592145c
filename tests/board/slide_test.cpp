/*
 * Slides rows and columns of tiles by touch and checks where the letters end up, what a slide
 * costs and when a touch moves nothing. A test deals a level, drives the finger through press,
 * move and release, then compares Letters(), whose entry 0 is the row at TOP. Cells that a level
 * leaves out read V. Settle() lets the board come to rest and gives the seconds that this took.
 */
#include "board/round.h"

namespace varnox::test {
namespace {

// Cell (0, 0) lies at the bottom left while pixels count down from the top, so its centre is at x
// = 85 + 56.875 = 141.875 and y = 345 + 1308.125 = 1653.125.
TEST_F(Round, CellsLieWhereTheLayoutPutsThem) {
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {7, 11}}) {
        const Vec2 centre = OnScreen({x, y});
        EXPECT_NEAR(centre.x, 85 + 113.75 * (x + 0.5), 0.01);
        EXPECT_NEAR(centre.y, 345 + 113.75 * (11.5 - y), 0.01);
    }
}

TEST_F(Round, ARowFollowsTheFingerInTheSameFrameAndWrapsRound) {
    Play(LevelWith({"BCDFGHJK"}));
    Press({2, TOP});
    MoveTo({2.4f, TOP - 0.4f});
    MoveTo({5, TOP - 4});
    EXPECT_EQ(Letters()[0], "BCDFGHJK") << "the frame that picks the row moves nothing";

    // The shift is the finger's distance from the press at 2, rounded: 5.45 gives 3 and 5.55 gives
    // 4. At 7.2 the row keeps its shift of 4, though 5.2 would round to 5, so a finger past the
    // middle of the end column is not followed. The finger's height no longer matters.
    const std::pair<Vec2, const char*> steps[] = {
        {{5, 3}, "HJKBCDFG"},    {{5.45f, 0}, "HJKBCDFG"}, {{5.55f, 0}, "GHJKBCDF"},
        {{7.2f, 0}, "GHJKBCDF"}, {{0.1f, 20}, "DFGHJKBC"}, {{-3, 5}, "DFGHJKBC"},
    };
    for (const auto& [finger, row] : steps) {
        MoveTo(finger);
        EXPECT_EQ(Letters()[0], row) << finger.x;
    }
    EXPECT_NEAR(TileAt(7, TOP).Object().WorldPosition().x, 7, 0.001);
}

TEST_F(Round, AColumnSlidesAndWrapsToo) {
    Play(LevelWith({"B", "C", "D"}));
    const auto before = Letters();
    // Two cells up bring D to the top, while B and C leave there and come in again at the bottom.
    Drag({0, TOP - 2}, {0, TOP});
    EXPECT_EQ(Letters()[0], "DVVVVVVV");
    EXPECT_EQ(Letters()[10], "BVVVVVVV");
    EXPECT_EQ(Letters()[11], "CVVVVVVV");
    Release();
    EXPECT_EQ(Letters(), before);
}

TEST_F(Round, ATileIsHeldByThePointAtWhichItWasPressed) {
    Play(LevelWith({"BCDFGHJK"}));
    Press({2.4f, TOP});
    // The finger has gone 1.3 cells, so the row shifts by 1. Rounding the finger's own place to
    // cell 4 would shift it by 2.
    MoveTo({3.7f, TOP});
    Frame();
    EXPECT_EQ(Letters()[0], "KBCDFGHJ");
}

TEST_F(Round, ATilesSecondDragMovesOnlyItsOwnLine) {
    Play(LevelWith({"BCDFGHJK"}));
    Drag({2, TOP}, {4, TOP});
    // This drag has picked the row and then undone itself. The tile must forget that row, or the
    // next drag, straight down, could not move column 2.
    MoveTo({2, TOP});
    Release();
    Settle();
    Drag({2, TOP}, {2, TOP - 1});
    EXPECT_EQ(Letters()[0], "BCVFGHJK");
    EXPECT_EQ(Letters()[1], "VVDVVVVV");
}

TEST_F(Round, ASlideThatMakesNoWordIsUndoneAndCostsMoreEachTime) {
    Play(LevelWith({"BCDFGHJk"}));
    const auto before = Letters();
    // Both passes share one round, so the second slide counts as error 2. The letters go back at
    // once, but the grey lasts until the penalty has run out.
    for (const auto& [seconds, text] :
         {std::pair{4, "1 error = 4 Second Penalty"}, {6, "2 errors = 6 Second Penalty"}}) {
        SlideRow(TOP, +3);
        EXPECT_EQ(Letters(), before);
        EXPECT_THAT(Texts(), Contains(text));
        EXPECT_EQ(ColourAt(0, 0), tile_colour::GREY);
        EXPECT_NEAR(Settle(), seconds, FRAMES);
        EXPECT_FALSE(PenaltyIsShown());
        EXPECT_EQ(ColourAt(0, 0), tile_colour::BLUE);
        EXPECT_EQ(ColourAt(7, TOP), tile_colour::PURPLE);
    }
    EXPECT_EQ(TimesPlayed("fail"), 2);
    EXPECT_EQ(Clock(), "1:19") << "the clock runs on";
}

TEST_F(Round, ATapOrASlideThereAndBackCostsNothing) {
    Play(LevelWith());
    Tap(Vec2(3, 3));
    EXPECT_TRUE(GetBoard().IsAtRest());

    Drag({3, 3}, {5, 3});
    MoveTo({3, 3});
    Release();
    EXPECT_FALSE(PenaltyIsShown());
    EXPECT_NEAR(Settle(), 0.2f, FRAMES);
}

TEST_F(Round, ATouchThatWasRefusedNeverBecomesADrag) {
    Play(LevelWith({"BCDFGHJK"}));
    const auto before = Letters();
    SlideRow(TOP, +1);
    // This press falls within the penalty and is refused. The finger stays down until the board is
    // at rest, and even then its move must not pick up the row.
    Drag({0, TOP}, {2, TOP});
    Settle();
    MoveTo({4, TOP});
    Frame();
    Release();
    EXPECT_EQ(Letters(), before);
    EXPECT_TRUE(GetBoard().IsAtRest());
}

TEST_F(Round, ADragEndsWithAReleaseThatIsRefused) {
    Play(LevelWith({"BCDFGHJK"}));
    Drag({0, TOP}, {1, TOP});
    RunDownTo(0);
    Frame();
    MoveTo({3, TOP});
    EXPECT_EQ(Letters()[0], "KBCDFGHJ") << "the buzzer stops the line";
    Release();
    EXPECT_FALSE(PenaltyIsShown());

    GetBoard().TryUnlock();
    Drag({1, TOP}, {4, TOP});
    EXPECT_EQ(Letters()[0], "KBCDFGHJ");
}

TEST_F(Round, ADragEndsWithTheRound) {
    Play(LevelWith({"BCDFGHJK"}));
    Drag({0, TOP}, {1, TOP});
    RunDownTo(0);
    WaitForTheEnd();
    // The finger has been down since before the end, and what it does after this click must not
    // carry on the old drag.
    GetBoard().ClickUseTimer();
    MoveTo({4, TOP});
    Release();
    EXPECT_EQ(Letters()[0], "KBCDFGHJ");
    EXPECT_FALSE(PenaltyIsShown());
}

TEST_F(Round, ATileThatHasLeftTheBoardTakesNoTouch) {
    Play(LevelWith({"LAMB"}));
    const Vec3 score = GetBoard().txtScore->Object().WorldPosition();
    Tap(score);
    EXPECT_EQ(GetBoard().gameState, State::Pregame) << "the word's tiles lie there still";
}

} // namespace
} // namespace varnox::test
