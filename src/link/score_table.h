#pragma once

#include <map>
#include <optional>

namespace varnox {

/// How many players have each score on one board. All who are under `LOWEST_RANKED_SCORE` count as scoring 1.
using ScoreTable = std::map<int, int>;

constexpr int LOWEST_RANKED_SCORE = 100;

/// The entry of a score table that counts a player with this score.
constexpr int TableKeyOf(int score) {
    return score < LOWEST_RANKED_SCORE ? 1 : score;
}

/// The table after a player has scored `score`, whose best until then was `best`, or 0 without one.
ScoreTable WithScore(ScoreTable scores, int best, int score);

/// The highest score at or above which more than a tenth of all players lie; nothing without players.
std::optional<int> FindStarScore(const ScoreTable& scores);

/// One more than the number of players with a higher score.
int WorldRank(const ScoreTable& scores, int score);

} // namespace varnox
