#include "game/random_player.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace varnox::test {
namespace {

constexpr int SHARES = 8;
constexpr int ROUNDS_A_SEED = 10;
constexpr int USUAL_SEEDS = 32;

/// VARNOX_RANDOM_SEEDS asks for a longer run. The seeds are dealt out to shares, which can run side by side.
int SeedCount() {
    const char* wanted = std::getenv("VARNOX_RANDOM_SEEDS");
    return wanted != nullptr ? std::stoi(wanted) : USUAL_SEEDS;
}

using RandomPlay = testing::TestWithParam<int>;

TEST_P(RandomPlay, BreaksNoPromise) {
    RandomPlayer::Tally total;
    for (int seed = GetParam(); seed < SeedCount(); seed += SHARES) {
        // Printed first, so that it is known even if a sanitizer ends the process.
        std::cout << "seed " << seed << std::endl;
        RandomPlayer player(seed);
        ASSERT_NO_THROW(player.PlayRounds(ROUNDS_A_SEED)) << "with seed " << seed;

        total.Points += player.Seen.Points;
        total.Penalties += player.Seen.Penalties;
        total.Darts += player.Seen.Darts;
        total.OffersTaken += player.Seen.OffersTaken;
        total.UnreadableBoards += player.Seen.UnreadableBoards;
    }
    EXPECT_GT(total.Points, 0);
    EXPECT_GT(total.Penalties, 0);
    EXPECT_GT(total.Darts, 0);
    EXPECT_GT(total.OffersTaken, 0);
    EXPECT_GT(total.UnreadableBoards, 0);
    std::cout << total.Points << " points, " << total.Penalties << " penalties, " << total.Darts << " darts, "
              << total.OffersTaken << " offers taken, " << total.UnreadableBoards << " unreadable boards\n";
}

INSTANTIATE_TEST_SUITE_P(Share, RandomPlay, testing::Range(0, SHARES));

TEST(RandomPlayer, TheSameSeedGivesTheSameRun) {
    const auto run = [] {
        RandomPlayer player(99);
        player.PlayRounds(2);
        return std::pair(player.Seen.Points, player.Letters());
    };
    EXPECT_EQ(run(), run());
}

} // namespace
} // namespace varnox::test
