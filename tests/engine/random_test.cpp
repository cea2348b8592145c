/*
 * Checks the bounds of random numbers and which identifiers a seed can bring back.
 */
#include "engine/random.h"

#include <gmock/gmock.h>

#include <set>

namespace varnox {
namespace {

TEST(Random, DrawsKeepToTheirBounds) {
    Random::Seed(1);
    std::set<int> integers;
    std::set<float> reals;
    for (int i = 0; i < 1000; ++i) {
        integers.insert(Random::Integer(-1, 3));
        reals.insert(Random::Real(0.5f, 1.1f));
    }
    EXPECT_THAT(integers, testing::ElementsAre(-1, 0, 1, 2));
    // A strip of 0.01 at either end of a range 0.6 wide gets about 17 of 1000 draws, so both ends
    // must be reached but not passed.
    EXPECT_NEAR(*reals.begin(), 0.505f, 0.005f);
    EXPECT_NEAR(*reals.rbegin(), 1.095f, 0.005f);
    EXPECT_EQ(Random::Integer(4, 4), 4);
}

TEST(Random, ASeedRepeatsEverythingButSecrets) {
    const auto run = [] {
        Random::Seed(7);
        return std::pair(Random::UniqueIdentifier(), Random::SecretIdentifier());
    };
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first.first, second.first);
    // A secret that followed from the seed could be worked out from it, so the same seed must give
    // a different one.
    EXPECT_NE(first.second, second.second);
    EXPECT_THAT(first.second, testing::MatchesRegex("[0-9A-F]{32}"));
}

} // namespace
} // namespace varnox
