/*
 * Presses twice on one spot and checks that the second press does nothing on the screen that the
 * first one opened.
 */
#include "board/round.h"

namespace varnox::test {
namespace {

/// Takes the seconds between the two presses.
struct DoubleClicks : Round, testing::WithParamInterface<float> {
    void DoubleClick(std::string_view button, Vec2 offCentre = {0, 0}) {
        // Worked out once, before the first press: by the second press the button may be gone, and
        // the same point then belongs to the next screen.
        Wait(1);
        const Vec2 point = OnScreen(Vec2(Find(button).WorldPosition()) + offCentre);
        for (int click = 0; click < 2; ++click) {
            Send(PointerDown{point});
            Release();
            // Two frames less, to allow for the press and the release, so that the time from press
            // to press is the parameter.
            Wait(GetParam() - 2 * FRAME);
        }
    }
};

TEST_P(DoubleClicks, WorkOnlyOneScreenOfTheMenu) {
    // The rows give a stray second press something to hit in the list; it would ask for a board,
    // which the check for pending requests would show.
    SignIn(std::string(ROBIN) + "1,9,9,1|2,9,9,1|3,9,9,1|4,9,9,1|5,9,9,1|6,9,9,1|7,9,9,1|8,9,9,1|9,9,9,1|");
    Tap("How to play");
    while (IsShown("Next"))
        Tap("Next");
    DoubleClick("Done");
    ASSERT_FALSE(IsShown("TutorialPanel1"));

    DoubleClick("Boards played");
    EXPECT_TRUE(IsShown("GameListViewPanel"));
    EXPECT_THAT(Http.Pending, IsEmpty());
}

TEST_P(DoubleClicks, WorkOnlyOneScreenOfARound) {
    DoubleClick("Play a random board", {0, 0.5f}); // where Back comes to lie
    ASSERT_TRUE(IsShown("LoadingPanel"));

    Reply(LevelWith().Write());
    DoubleClick("Play");
    EXPECT_EQ(GetBoard().gameState, State::Pregame);

    StartClock();
    WaitForTheEnd();
    DoubleClick("End the round");
    ASSERT_TRUE(IsShown("GameOverPanel"));

    DoubleClick("OK");
    EXPECT_TRUE(IsShown("Boards played"));
    EXPECT_FALSE(IsShown("GameListViewPanel"));
}

INSTANTIATE_TEST_SUITE_P(QuickAndSlow, DoubleClicks, testing::Values(0.12f, 0.28f));

} // namespace
} // namespace varnox::test
