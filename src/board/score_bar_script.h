#pragma once

#include "engine/component.h"

#include <string_view>

namespace varnox {

class Board;
class Box;
class Label;
class SoundSource;
class Sprite;

/// Measures the score against the board's best, with marks to pass on the way and, later, the world rank.
class ScoreBarScript : public Component {
public:
    /// The full bar, in the units in which the marks are placed.
    static constexpr float LENGTH = 910;
    static constexpr float MARKER_Y = -40;
    static constexpr std::string_view RANK_PREFIX = "World Rank: ";

    // Set by the scene.
    Handle<Box> imgPctBar;
    Handle<Sprite> imgHighScore;
    /// Marks the player's own best.
    Handle<Sprite> imgThumb;
    Handle<Sprite> imgStar;
    Handle<SoundSource> Sound1;
    Handle<SoundSource> Sound2;
    Handle<SoundSource> Sound3;
    Handle<Label> txtWorldRank;
    Handle<varnox::Board> Board;

    void InitializeThumbAndStar(int yourBest, int highScore, int starScore);
    void UpdateBar(int score, int highScore);

private:
    int GetWorldRank(int score) const;
    void CheckMilestones();

    int LastScore = 0;
    int YourBest = 0;
    int HighScore = 0;
    int StarScore = 0;
    /// How many marks are behind the player, which picks the next sound.
    int Milestones = 0;
};

} // namespace varnox
