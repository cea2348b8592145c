/*
 * Turns the score into a bar length, a world rank and celebrations of the marks it passes.
 * InitializeThumbAndStar has to come first, as it sets the marks and clears the last score.
 * UpdateBar then compares each new score with the last one to find the marks just crossed.
 */
#include "board/score_bar_script.h"

#include "board/board.h"
#include "engine/box.h"
#include "engine/label.h"
#include "engine/sound_source.h"
#include "engine/sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace varnox {
namespace {

constexpr float SHORTEST_BAR = 0.1f;

struct Pulse {
    float Scale;
    float Seconds;
    int Loops;
};
constexpr Pulse SMALL_PULSE{1.5f, 0.3f, 6};
constexpr Pulse BIG_PULSE{2, 0.5f, 8};

// Gives 0.1 to 1: 250 of 1000 is 0.25, while 50 of 1000 is raised to 0.1 and 1200 is cut to 1. A
// best of 0 is handled apart, as it cannot be divided by.
float ShareOfBar(int score, int highScore) {
    if (highScore == 0)
        return score > 0 ? 1 : SHORTEST_BAR;
    return std::clamp(static_cast<float>(score) / static_cast<float>(highScore), SHORTEST_BAR, 1.0f);
}

} // namespace

void ScoreBarScript::InitializeThumbAndStar(int yourBest, int highScore, int starScore) {
    YourBest = yourBest;
    HighScore = highScore;
    StarScore = starScore;
    LastScore = 0;
    // Without a best of the player's own, that milestone counts as passed.
    Milestones = yourBest == 0 ? 1 : 0;

    imgThumb->Object().SetShown(yourBest != 0);
    imgThumb->Object().Local.Position = {ShareOfBar(YourBest, HighScore) * LENGTH, MARKER_Y, 0};
    imgStar->Object().Local.Position = {ShareOfBar(StarScore, HighScore) * LENGTH, MARKER_Y, 0};
}

void ScoreBarScript::UpdateBar(int score, int highScore) {
    imgPctBar->Object().Local.Scale = {ShareOfBar(score, highScore), 1, 1};

    if (score >= LOWEST_RANKED_SCORE) {
        txtWorldRank->Object().Show();
        txtWorldRank->Text = fmt::format("{}#{}", RANK_PREFIX, GetWorldRank(score));
    }

    const auto celebrateIfPassed = [&](int mark, const Sprite& marker, Pulse pulse) {
        // With a mark of 100, going from 80 to 120 sets it off; the next update starts from 120
        // and does not.
        if (LastScore < mark && mark <= score) {
            marker.Object().AnimateScale(pulse.Scale, {.Duration = pulse.Seconds, .YoyoLoops = pulse.Loops});
            CheckMilestones();
        }
    };
    celebrateIfPassed(YourBest, *imgThumb, SMALL_PULSE);
    celebrateIfPassed(highScore, *imgHighScore, BIG_PULSE);
    celebrateIfPassed(StarScore, *imgStar, SMALL_PULSE);
    LastScore = score;
}

int ScoreBarScript::GetWorldRank(int score) const {
    return WorldRank(Board->CompiledScores, score);
}

// The sound goes by how many marks were passed, not by which. If the count starts at 1, Sound2 is
// first; from 3 on there is no sound.
void ScoreBarScript::CheckMilestones() {
    const std::array sounds{Sound1, Sound2, Sound3};
    if (Milestones < std::ssize(sounds))
        sounds[Milestones]->Play();
    ++Milestones;
}

} // namespace varnox
