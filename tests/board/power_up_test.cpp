/*
 * Checks when the timer, the dart and the scramble may be used, what they do to the board and how
 * their use is counted. Three records are compared: the quantities on the buttons, the stored
 * spends that the server has not confirmed, and the data field of the score request. Stocks last
 * from round to round, while the free dart and the limits on use start afresh with each one.
 * Several tests tap during a penalty, a pending scramble or after the buzzer, when a tap must cost
 * nothing.
 */
#include "board/power_up_display.h"
#include "board/round.h"

#include <set>

namespace varnox::test {
namespace {

struct PowerUps : Round {
    // The round is in play but its clock has not started, as no tile has been touched. Column 2
    // holds the special codes t and W for the dart test.
    PowerUps() { Play(LevelWith({"BCDFGHJK", "..t", "..W"})); }

    const PowerUpDisplay& Shown() const { return *GetBoard().PowerUpDisplay; }

    /// Timers, saved darts, free darts and scrambles.
    std::string Counts() const {
        return Shown().txtTimerQuantity->Text + " " + Shown().txtDartQuantity1->Text + " " +
               Shown().txtDartQuantity2->Text + " " + Shown().txtScrambleQuantity->Text;
    }

    /// Of the timer, the dart and the scramble.
    std::vector<float> Alphas() const {
        return {Shown().TimerButtonImage->Tint.A, Shown().DartButtonImage->Tint.A,
                Shown().ScrambleButtonImage->Tint.A};
    }

    // Timers, saved darts and scrambles, separated by bars. Use of the free dart is not recorded
    // here.
    std::string Uncommitted() const { return Store.GetText(setting::UNCOMMITTED_BONUSES); }
    // The press is not released, so the dart stays in hand and follows MoveTo until Release.
    void TakeDart() { Press(Find("DartButton").WorldPosition()); }

    void TapAll() {
        for (const char* button : {"TimerButton", "DartButton", "ScrambleButton"})
            Tap(button);
        Wait(0.3f);
    }
};

TEST_F(PowerUps, NoneCanBeUsedBeforeTheClockRunsOrAfterTheBuzzer) {
    EXPECT_THAT(Alphas(), ElementsAre(0.4f, 0.4f, 0.4f));
    TapAll();
    StartClock();
    EXPECT_THAT(Alphas(), ElementsAre(1, 1, 1));
    RunDownTo(0);
    // Setting the seconds does not end the round by itself; it takes a frame for the game to reach
    // the buzzer.
    Frame();
    TapAll();
    EXPECT_EQ(Counts(), "1 3 1 2");
    EXPECT_THAT(DebugLog.Lines, Contains("Mouse Down").Times(2));
}

TEST_F(PowerUps, TheDartAndTheScrambleAreLitForTheSecondsThatTheOfferBuys) {
    StartClock();
    WaitForTheEnd();
    Tap("Use a timer");
    // The offer used up the single timer, so its button is dimmed for lack of stock.
    EXPECT_THAT(Alphas(), ElementsAre(0.4f, 1, 1));
}

TEST_F(PowerUps, OnlyTheTimerWorksDuringAPenalty) {
    SlideRow(4, +3);
    TapAll();
    EXPECT_EQ(Counts(), "0 3 1 2");
    // 90 + 15 gives 1:45, and the moments since the first touch bring the label down to 1:44.
    EXPECT_EQ(Clock(), "1:44");
    EXPECT_EQ(Uncommitted(), "1|0|0");
}

TEST_F(PowerUps, AnEmptyStockIsDimmedAndRefused) {
    SignIn("OK,Robin,0,0,0,24,4310,abc,[LEVELDATA]");
    Play(LevelWith());
    StartClock();
    // With no saved darts the button is still lit, because the round brings a free one.
    EXPECT_THAT(Alphas(), ElementsAre(0.4f, 1, 0.4f));
    TapAll();
    Settle();
    // The first pass used the free dart, so now all three stocks are empty.
    TapAll();
    EXPECT_EQ(Counts(), "0 0 0 0");
    EXPECT_EQ(Uncommitted(), "0|0|0");
}

TEST_F(PowerUps, TheDartAimsAtAColumnAndPopsItForNothing) {
    StartClock();
    TakeDart();
    EXPECT_FALSE(IsShown("DartButton"));
    // The finger's x is rounded to the nearest column, 2.6 to 3 and 2.4 to 2, and held within 0 to
    // 7 when it is far outside the board.
    for (const auto& [finger, column] : {std::pair{-30.0f, 0}, {30, 7}, {2.6f, 3}, {2.4f, 2}}) {
        MoveTo({finger, 5});
        EXPECT_EQ(ColourAt(column, 0), tile_colour::CYAN) << finger;
    }
    // Column 7 was aimed at earlier and must have its own colour back.
    EXPECT_EQ(ColourAt(7, TOP), tile_colour::PURPLE);
    // The finger is at height 5, but the dart follows it sideways only.
    EXPECT_NEAR(Find("Dart").WorldPosition().y, -1.7f, 0.001);

    Release();
    EXPECT_EQ(Letters()[0], "BC FGHJK");
    // One column of 12 tiles has gone from the 96.
    EXPECT_EQ(GetBoard().AllTiles.size(), 84);
    EXPECT_TRUE(IsShown("DartButton"));
    EXPECT_NEAR(Settle(), 0.3f + 0.3f + 0.2f, FRAMES);
    EXPECT_EQ(GetBoard().AllTiles.size(), 96);
    EXPECT_EQ(Score(), "0");
    // The popped column held the t and the W. Neither may pay: extra time would lift the clock
    // above 90, and an earned dart would show in the third count.
    EXPECT_LT(GetBoard().SecondsLeft, 90);
    EXPECT_EQ(Counts(), "1 3 0 2");

    Wait(15);
    EXPECT_EQ(GetBoard().Object().Children().size(), 96);
}

TEST_F(PowerUps, TheFreeDartGoesFirstAndThenOneSavedDartARound) {
    StartClock();
    // The first tap takes the free dart, the second a saved one, and the third is refused although
    // two are left.
    for (const char* counts : {"1 3 0 2", "1 2 0 2", "1 2 0 2"}) {
        Tap("DartButton");
        Settle();
        EXPECT_EQ(Counts(), counts);
    }
    EXPECT_THAT(Alphas(), ElementsAre(1, 0.4f, 1));
    EXPECT_EQ(Uncommitted(), "0|1|0");
}

TEST_F(PowerUps, ADartThatIsOutAtTheEndIsTakenAway) {
    StartClock();
    TakeDart();
    MoveTo({2, 0});
    RunDownTo(0);
    // The buzzer has to come before the release, or the dart would still be thrown.
    Frame();
    Release();
    EXPECT_TRUE(IsShown("Dart")) << "a release after the buzzer is refused";

    WaitForTheEnd();
    EXPECT_FALSE(IsShown("Dart"));
    EXPECT_TRUE(IsShown("DartButton"));
    // The column was lit while aimed at, so taking the dart away must also restore its colour.
    EXPECT_EQ(ColourAt(2, 0), tile_colour::BLUE);
    Tap("Use a timer");
    SlideRow(4, +1);
    EXPECT_TRUE(PenaltyIsShown()) << "tiles take touches again";
}

TEST_F(PowerUps, TheScrambleShufflesTheSameTilesOnceAndNothingGetsInBefore) {
    // Tiles are compared by address, which shows that the scramble moves the existing tiles and
    // does not make new ones.
    const auto tiles = [this] {
        std::set<Tile*> all;
        for (const auto& tile : GetBoard().AllTiles)
            all.insert(tile.Get());
        return all;
    };
    const auto tilesBefore = tiles();
    const auto lettersBefore = Letters();
    StartClock();

    Tap("ScrambleButton");
    Tap("ScrambleButton");
    Tap("DartButton");
    SlideRow(TOP, +1);
    // The shuffle comes a moment after the tap. Until then further taps and slides are refused,
    // and the scramble is not yet taken from the stock.
    EXPECT_EQ(Letters(), lettersBefore);
    EXPECT_EQ(Counts(), "1 3 1 2");
    EXPECT_EQ(TimesPlayed("scramble"), 1);

    Wait(0.1f);
    EXPECT_NE(Letters(), lettersBefore);
    EXPECT_THAT(Letters(), testing::Each(Not(testing::HasSubstr(" "))));
    EXPECT_EQ(tiles(), tilesBefore);
    Settle();
    // The board is at rest again, so this tap is refused because the round has had its scramble.
    Tap("ScrambleButton");
    Wait(1);
    EXPECT_EQ(Counts(), "1 3 1 1");
    EXPECT_EQ(Uncommitted(), "0|0|1");
    // The slide tried during the wait must not count as a mistake either.
    EXPECT_EQ(GetBoard().FailCount, 0);
}

TEST_F(PowerUps, AWordSearchFollowsTheDartAndTheScramble) {
    for (const char* button : {"DartButton", "ScrambleButton"}) {
        SignIn();
        Play(LevelWith());
        StartClock();
        // These hold MAMA whichever column is popped, and after a shuffle too.
        for (const auto& tile : GetBoard().AllTiles)
            tile->Letter = tile->Y % 2 == 0 ? 'A' : 'M';
        Tap(button);
        Settle();
        // No tile was slid, so points can come only from a search that the power-up itself set
        // off.
        EXPECT_GT(GetBoard().GetScore(), 0) << button;
    }
}

TEST_F(PowerUps, ARoundThatUsesEverythingReportsItAndTheNextStartsFresh) {
    SlideRow(4, +3);
    for (const char* button : {"TimerButton", "DartButton", "DartButton", "ScrambleButton"}) {
        Settle();
        Tap(button);
    }
    Settle();
    EXPECT_EQ(Counts(), "0 2 0 1");
    FinishRound();
    // Two darts were thrown but the field says 1, since the free one is not reported.
    EXPECT_THAT(Request(), testing::HasSubstr("&Data=1|1|1|0&"));
    Reply("OK");
    Tap("OK");

    Play(LevelWith());
    // The free dart is back, while the spent timer, dart and scramble stay spent.
    EXPECT_EQ(Counts(), "0 2 1 1");
    SlideRow(4, +3);
    // The error count starts again too; carried over, it would be 2 here.
    EXPECT_THAT(Texts(), Contains("1 error = 4 Second Penalty"));
    FinishRound();
    EXPECT_THAT(Request(), testing::HasSubstr("&Data=0|0|0|0&"));
}

TEST_F(PowerUps, AScrambleAtTheLastMomentIsInTheScoreUpdate) {
    FinishRound();
    Reply("OK");
    Tap("OK");
    // With the last round's quiet time carried over, this one could end within the scramble's wait.
    Play(LevelWith());
    StartClock();
    Tap("TimerButton");
    Tap("ScrambleButton");
    RunDownTo(0);
    WaitForTheEnd();
    // The clock was set to zero right after the tap, so the round must not end before the scramble
    // is booked.
    EXPECT_THAT(Request(), testing::HasSubstr("&Data=1|0|1|0&"));
}

TEST_F(PowerUps, SpendsThatTheServerDidNotConfirmTravelWithTheNextBoard) {
    StartClock();
    Tap("TimerButton");
    Tap("ScrambleButton");
    Settle();
    FinishRound();
    EXPECT_THAT(Request(), testing::HasSubstr("&Data=1|0|1|0&"));
    Fail(TransferState::TimedOut);
    EXPECT_EQ(DebugLog.Lines.back(), "Request State: TimedOut");

    Tap("OK");
    Tap("Board of the day");
    // The failed update left the spends in the store, so they go out with the request for the next
    // board, and its reply clears them.
    EXPECT_EQ(Request(), "/GetLevel DeviceID=abc&LevelID=-1&Uncommited=1|0|1");
    Reply(LevelWith().Write());
    EXPECT_EQ(Uncommitted(), "0|0|0");

    Tap("Play");
    Wait(0.3f);
    StartClock();
    Tap("ScrambleButton");
    Settle();
    EXPECT_EQ(Uncommitted(), "0|0|1") << "a new round allows a new scramble";
    FinishRound();
    Reply("OK");
    EXPECT_EQ(Uncommitted(), "0|0|0");
}

} // namespace
} // namespace varnox::test
