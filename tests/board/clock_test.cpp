/*
 * Plays whole rounds in the headless game and checks how the countdown drives the round: from the
 * pregame screen to play, to the buzzer and to the game-over state. The tests set the seconds left
 * by hand, then run frames and measure how long each state lasts. They also check what may outlive
 * the buzzer, such as a word in flight, a penalty or the offer of more time, and when the score
 * request goes out.
 */
#include "board/round.h"

namespace varnox::test {
namespace {

TEST_F(Round, TheClockStartsWithTheFirstTouchOfATile) {
    Load(LevelWith());
    Wait(1);
    Tap(Vec2(0, TOP));
    EXPECT_EQ(GetBoard().gameState, State::PreGameScreen);
    Tap("Play");
    Wait(3);
    EXPECT_EQ(Clock(), "1:30");

    // The three seconds waited after Play cost nothing. The label drops fractions, so the first
    // instant below 90 already reads 1:29.
    StartClock();
    EXPECT_EQ(Clock(), "1:29");
    // For the same reason 0:09 first appears just under ten seconds, 80 seconds after the start,
    // and the last ten lead to the buzzer.
    EXPECT_NEAR(WaitUntil([this] { return Clock() == "0:09"; }), 80, FRAMES);
    EXPECT_NEAR(WaitUntil([this] { return GetBoard().gameState == State::BuzzerTime; }), 10, FRAMES);
    EXPECT_EQ(Clock(), "0:00");
    EXPECT_NEAR(WaitForTheEnd(), 1.5f, FRAMES);
}

TEST_F(Round, TheWarningSoundsWhileLessThanTenSecondsAreLeft) {
    Play(LevelWith());
    StartClock();
    // The order of the pairs matters because the sound depends on where the clock came from. Ten
    // seconds is silent when reached from above but keeps a running warning on; 13 stops it. It
    // therefore starts twice, at 9.99 and at 1.
    for (const auto& [left, isOn] :
         {std::pair{10.0f, false}, {9.99f, true}, {10, true}, {13, false}, {1, true}, {0, false}}) {
        RunDownTo(left);
        // A frame of zero length lets the game react while the seconds left stay exactly as set.
        Frame(0);
        EXPECT_EQ(Speakers.IsPlaying("warning"), isOn) << left;
    }
    EXPECT_EQ(TimesPlayed("warning"), 2);
}

TEST_F(Round, AWordFoundBeforeTheBuzzerScoresButItsCascadeDoesNot) {
    // The slide wraps the L round to give LAMB. Once that has gone, SECR rises next to ET and
    // forms SECRET, which comes after the buzzer and adds nothing to the 8.
    Play(LevelWith({"AMBET..L", "SECR"}));
    SlideRow(TOP, +1);
    RunDownTo(0);
    EXPECT_GT(WaitForTheEnd(), 2.5f) << "the cascade puts the end off";
    EXPECT_EQ(Score(), "8");
}

TEST_F(Round, TheOfferBuysFifteenSecondsOnce) {
    SignIn("OK,Robin,3,2,5,24,4310,abc,[LEVELDATA]");
    Play(LevelWith());
    StartClock();
    RunDownTo(0);
    WaitForTheEnd();
    EXPECT_TRUE(Speakers.IsPlaying("board_tune"));
    // No score may be sent while the offer is open, since the round can still go on.
    EXPECT_THAT(Http.Pending, IsEmpty());

    Tap("TimerButton");
    EXPECT_EQ(AppInstance::User.Timers, 5) << "the offer is modal";
    Tap("Use a timer");
    EXPECT_EQ(AppInstance::User.Timers, 4);
    EXPECT_TRUE(GetBoard().IsAtRest());

    // A second pause of 1.5 seconds after the buzzer would make this 16.5.
    EXPECT_NEAR(WaitForTheEnd(), 15, FRAMES) << "the quiet time is carried over";
    // Four timers are still in stock, so it is the round and not the stock that rules out a second
    // offer.
    EXPECT_TRUE(IsShown("GameOverPanel"));
    EXPECT_FALSE(IsShown("IsGameOverPanel"));
    EXPECT_FALSE(Speakers.IsPlaying("board_tune"));
    EXPECT_EQ(Request(), "/UpdateScore DeviceID=abc&LevelID=42&Score=0&Data=1|0|0|0&StarScore=0");
}

TEST_F(Round, APlayerWithoutATimerGetsNoOffer) {
    SignIn("OK,Robin,3,2,0,24,4310,abc,[LEVELDATA]");
    Play(LevelWith());
    StartClock();
    WaitForTheEnd();
    EXPECT_TRUE(IsShown("GameOverPanel"));
    EXPECT_EQ(Http.Pending.size(), 1);
}

TEST_F(Round, TheEndWaitsForTheLongestFlight) {
    SignIn("OK,Robin,3,2,0,24,4310,abc,[LEVELDATA]");
    // Rows are listed from the top, so the twelfth string is row 0, the farthest from the score.
    Play(LevelWith({"", "", "", "", "", "", "", "", "", "", "", "AMB....L"}));
    SlideRow(0, +1);
    RunDownTo(0);
    WaitForTheEnd();
    EXPECT_THAT(Request(), testing::HasSubstr("&Score=8&"));
}

TEST_F(Round, TheOfferDoesNotCutAPenaltyShort) {
    Play(LevelWith());
    SlideRow(4, +3);
    RunDownTo(0);
    const float untilOffer = WaitForTheEnd();
    Tap("Use a timer");
    // The two waits add up to the 4 seconds of one penalty, so accepting the offer neither
    // shortens nor restarts it. Two measured times need twice the tolerance.
    EXPECT_NEAR(untilOffer + Settle(), 4, 2 * FRAMES);
}

TEST_F(Round, QuittingSendsTheScoreOnceTheClockHasRunOut) {
    for (const State state : {State::Started, State::BuzzerTime, State::GameOver}) {
        SignIn();
        Play(LevelWith({"AMB....L"}));
        SlideRow(TOP, +1);
        // A tenth of a second is less than the second a found word stays in place, so at the
        // buzzer its 8 points are due but have not landed. The request must count them all the
        // same.
        RunDownTo(0.1f);
        WaitUntil([&] { return GetBoard().gameState == state; });
        GetGame().Quit();
        if (state == State::Started) {
            EXPECT_THAT(Http.Pending, IsEmpty());
        } else {
            EXPECT_THAT(Request(), testing::HasSubstr("&Score=8&"));
        }
    }
}

TEST_F(Round, TheNextBoardIsPlayableWhateverTheLastRoundLeftBehind) {
    const std::map<std::string, std::function<void()>> leftovers{
        {"a penalty", [this] { SlideRow(4, +3); }},
        {"a word", [this] { SlideRow(TOP, +1); }},
        {"a flight", [this] { SlideRow(TOP, +1), Wait(1.05f); }},
        {"a held dart", [this] { Press(Find("DartButton").WorldPosition()); }},
        {"a thrown dart", [this] { Tap("DartButton"); }},
        {"a scramble", [this] { Tap("ScrambleButton"); }},
    };
    for (const auto& [name, leave] : leftovers) {
        SCOPED_TRACE(name);
        SignIn();
        Play(LevelWith({"AMB....L"}));
        StartClock();
        leave();

        // Starting the board directly skips the end of the round, so whatever was left behind is
        // still active when the new level arrives.
        GetBoard().StartBoard(7);
        Reply(LevelWith({"UIZ....Q"}).Write());
        Release();
        Tap("Play");
        EXPECT_LT(Settle(), 0.25f);
        EXPECT_EQ(GetBoard().Object().Children().size(), 96);
        Wait(0.1f);
        SlideRow(TOP, +1);
        Settle();
        // QUIZ alone is worth 16; points kept from LAMB would make it 24.
        EXPECT_EQ(Score(), "16");
        EXPECT_TRUE(IsShown("DartButton"));
        EXPECT_FALSE(PenaltyIsShown());
    }
}

TEST_F(Round, ARoutineThatEndsWithItsHostLetsGoOfTheBoard) {
    Play(LevelWith());
    SlideRow(4, +3);
    // The penalty would hold the board for 4 seconds. No time passes here, so the board has to be
    // released by the hiding itself.
    TileAt(0, 4).Object().Hide();
    EXPECT_TRUE(GetBoard().IsAtRest());
}

TEST_F(Round, TheClockSitsLowerOnNarrowerScreens) {
    // The width stays at 1080, so the height sets the shape. 1920 and 1929 lie on either side of a
    // step, with ratios of 0.5625 and about 0.5599.
    const std::pair<float, float> cases[] = {{1440, -190}, {1800, -190}, {1920, -195}, {1929, -205},
                                             {2040, -210}, {2160, -210}, {2340, -215}};
    for (const auto& [height, y] : cases) {
        Display.Pixels = {1080, height};
        Launch();
        EXPECT_EQ(GetBoard().txtTimer->Object().Local.Position.y, y) << height;
    }
    // This is 1080 / 2340, the last and narrowest shape; the other six log nothing.
    EXPECT_THAT(DebugLog.Lines, ElementsAre("0.46153846"));
}

} // namespace
} // namespace varnox::test
