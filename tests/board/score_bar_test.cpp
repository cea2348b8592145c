/*
 * Checks the progress bar, its marks and the world rank. Most tests call the bar directly with
 * made-up scores, so the label and the bar need not agree. The marks depend on
 * InitializeThumbAndStar having set the targets, after which UpdateBar moves the bar and sets off
 * pulses and sounds.
 */
#include "board/round.h"
#include "board/score_bar_script.h"
#include "engine/box.h"

namespace varnox::test {
namespace {

struct ScoreBar : Round {
    ScoreBarScript& Bar() const { return *GetBoard().ScoreBar; }

    std::vector<SoundClip> Milestones() const {
        // Works on a copy and keeps the order in which the sounds started.
        auto clips = Speakers.Started;
        std::erase_if(clips, [](const SoundClip& clip) { return !clip.starts_with("milestone"); });
        return clips;
    }
};

TEST_F(ScoreBar, TheBarAndItsMarksKeepBetweenATenthAndTheWhole) {
    Play(LevelWith());
    // Score, best score and expected share. 5 of 100 is raised to 0.1 and 150 of 100 is cut to 1.
    // A best of zero must not lead to a division: no score gives the minimum, any score the full
    // bar.
    const std::tuple<int, int, float> cases[] = {
        {50, 100, 0.5f}, {5, 100, 0.1f}, {150, 100, 1}, {0, 0, 0.1f}, {2, 0, 1}};
    for (const auto& [score, best, share] : cases) {
        Bar().UpdateBar(score, best);
        Bar().InitializeThumbAndStar(score, best, score);
        EXPECT_EQ(Bar().imgPctBar->Object().Local.Scale, Vec3(share, 1, 1));
        // The full width is 910, so a share of 0.5 puts the mark at 455.
        EXPECT_EQ(Bar().imgStar->Object().Local.Position, Vec3(share * 910, -40, 0));
        EXPECT_EQ(Bar().imgThumb->Object().Local.Position, Vec3(share * 910, -40, 0));
        EXPECT_EQ(Bar().imgThumb->IsShown(), score != 0);
    }
}

TEST_F(ScoreBar, EachMarkPulsesAndSoundsOnceWhenItIsReached) {
    Play(LevelWith());
    Bar().InitializeThumbAndStar(20, 60, 40);
    Bar().UpdateBar(19, 60);
    EXPECT_THAT(Milestones(), IsEmpty());

    Bar().UpdateBar(20, 60);
    // The thumb's mark of 20 is already passed, so one more point must not sound it again.
    Bar().UpdateBar(21, 60);
    EXPECT_THAT(Milestones(), ElementsAre("milestone_1"));
    Frame(0.3f);
    EXPECT_FLOAT_EQ(Bar().imgThumb->Object().Local.Scale.x, 1.5f);

    // One jump passes both 40 and 60, and neither sound may be lost.
    Bar().UpdateBar(99, 60);
    EXPECT_THAT(Milestones(), ElementsAre("milestone_1", "milestone_2", "milestone_3"));
    Frame(0.5f);
    EXPECT_FLOAT_EQ(Bar().imgHighScore->Object().Local.Scale.x, 2);
    Wait(4);
    EXPECT_EQ(Bar().imgHighScore->Object().Local.Scale, Vec3(1));
}

TEST_F(ScoreBar, WithoutABestOfOnesOwnTheFirstSoundIsSkipped) {
    LevelReply level = LevelWith({"AMB....L"});
    level.HighScore = 6;
    Play(level);
    // LAMB pays 8, enough to pass the high score of 6.
    SlideRow(TOP, +1);
    Settle();
    EXPECT_THAT(Milestones(), ElementsAre("milestone_2"));
}

TEST_F(ScoreBar, TheWorldRankShowsFromAHundredPointsAndIsToldAtTheEnd) {
    LevelReply level = LevelWith();
    // At 100 points 4 + 2 = 6 players are ahead, hence #7. At 150 the four who tie are not ahead,
    // hence #3.
    level.Scores = {{1, 500}, {150, 4}, {200, 2}};
    Play(level);
    Bar().UpdateBar(99, 200);
    EXPECT_FALSE(Bar().txtWorldRank->IsShown());
    for (const auto& [score, rank] : {std::pair{100, "World Rank: #7"}, {150, "World Rank: #3"}}) {
        Bar().UpdateBar(score, 200);
        EXPECT_THAT(Texts(), Contains(rank));
    }
    FinishRound();
    // The round itself scored nothing, so the rank told at the end is the one from the last
    // UpdateBar.
    EXPECT_THAT(Texts(), Contains("#3"));
}

} // namespace
} // namespace varnox::test
