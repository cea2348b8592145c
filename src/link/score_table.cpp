/*
 * Keeps the tally of scores on a board and derives figures from it. `WithScore` moves one player
 * from an old best to a new one, while `FindStarScore` and `WorldRank` read the ordered map from
 * its high end. Sums are taken in 64 bits, because int counts added together may not fit an int.
 */
#include "link/score_table.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

namespace varnox {
namespace {

constexpr int PLAYERS_TO_A_STAR = 10;

std::int64_t CountPlayers(ScoreTable::const_iterator first, ScoreTable::const_iterator last) {
    return std::accumulate(first, last, std::int64_t{0},
                           [](std::int64_t sum, const auto& entry) { return sum + entry.second; });
}

} // namespace

// With best 150 and score 180, one player leaves entry 150 and joins 180. With best 0 nobody
// leaves.
ScoreTable WithScore(ScoreTable scores, int best, int score) {
    // The counts come from a reply, so none is trusted to have room.
    if (int& players = scores[TableKeyOf(best)]; best > 0 && players > 0)
        --players;
    if (int& players = scores[TableKeyOf(std::max(best, score))]; players < std::numeric_limits<int>::max())
        ++players;
    return scores;
}

std::optional<int> FindStarScore(const ScoreTable& scores) {
    const std::int64_t total = CountPlayers(scores.begin(), scores.end());
    std::int64_t atOrAbove = 0;
    for (auto entry = scores.rbegin(); entry != scores.rend(); ++entry) {
        atOrAbove += entry->second;
        // With 20 players, one at 300 and two at 250, entry 300 gives 10 > 20, which fails, and
        // entry 250 gives 30 > 20, so 250 is the answer.
        if (atOrAbove * PLAYERS_TO_A_STAR > total)
            return entry->first;
    }
    return std::nullopt;
}

int WorldRank(const ScoreTable& scores, int score) {
    const std::int64_t rank = 1 + CountPlayers(scores.upper_bound(score), scores.end());
    return static_cast<int>(std::min<std::int64_t>(rank, std::numeric_limits<int>::max()));
}

} // namespace varnox
