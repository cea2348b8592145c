/*
 * Checks the rules that decide a tile's letter and its kind, both for tiles written as short codes
 * and for tiles drawn at random. The random tests set the seed first, so their results repeat from
 * run to run.
 */
#include "board/letter_functions.h"
#include "board/tile_kind.h"
#include "engine/random.h"

#include <gtest/gtest.h>

#include <map>

namespace varnox {
namespace {

TEST(TileRules, ALetterIsPickedByOneDrawAgainstTheRunningWeights) {
    // The last value of the draw that gives each letter.
    const std::map<int, char> lastValues{
        {10, 'A'},  {13, 'B'},  {16, 'C'},  {21, 'D'},  {34, 'E'}, {37, 'F'},  {41, 'G'},
        {44, 'H'},  {54, 'I'},  {56, 'J'},  {58, 'K'},  {63, 'L'}, {66, 'M'},  {73, 'N'},
        {82, 'O'},  {85, 'P'},  {87, 'Q'},  {94, 'R'},  {99, 'S'}, {106, 'T'}, {111, 'U'},
        {114, 'V'}, {117, 'W'}, {119, 'X'}, {122, 'Y'}, {124, 'Z'}};
    std::string expected;
    std::string drawn;
    Random::Seed(3);
    // Integer leaves out its upper bound, so the draw runs from 1 to 124 and lower_bound finds an
    // entry for it: 14 lies above B's 13 and gives C. The strings agree only if
    // GetRandomWeightedLetter takes exactly one such draw for a letter; a second draw would put
    // the two sequences out of step.
    for (int i = 0; i < 2000; ++i)
        expected += lastValues.lower_bound(Random::Integer(1, 125))->second;
    Random::Seed(3);
    for (int i = 0; i < 2000; ++i)
        drawn += LetterFunctions::GetRandomWeightedLetter();
    EXPECT_EQ(drawn, expected);
}

TEST(TileRules, TheLetterBeatsTheDartFlagWhichBeatsTheTimerFlag) {
    // A code holds the letter, a digit, the timer flag and the dart flag. The digit does not
    // decide the kind, so E200 is plain, and neither do flags other than 1, as in E02y, or
    // characters after the fourth, as in E0109.
    const std::pair<const char*, TileKind> cases[] = {
        {"E000", TileKind::Plain},       {"E200", TileKind::Plain},       {"W000", TileKind::Plain},
        {"E02y", TileKind::Plain},       {"E010", TileKind::Timer},       {"E0109", TileKind::Timer},
        {"E011", TileKind::DartCollect}, {"K011", TileKind::BonusLetter},
    };
    for (const auto& [text, kind] : cases) {
        const TileCode code = TileCode::Read(text).value();
        EXPECT_EQ(KindOfCodedTile(code.Letter, code.IsTimerTile, code.IsDartCollect), kind) << text;
    }
    EXPECT_EQ(TileCode::Of('Q', TileKind::BonusLetter).Write(), "Q200");
    EXPECT_EQ(TileCode::Of('H', TileKind::DartCollect).Write(), "H001");
}

TEST(TileRules, RandomKindsComeAtTheirOdds) {
    constexpr int DRAWS = 200'000;
    const auto share = [](char letter, TileKind kind) {
        int count = 0;
        for (int i = 0; i < DRAWS; ++i)
            count += DrawKindOfRandomTile(letter) == kind ? 1 : 0;
        return static_cast<double>(count) / DRAWS;
    };
    // The shares go on from one another in a single random sequence, so their order matters. The
    // tolerance of 0.001 is only about two standard deviations at 200,000 draws, and another seed
    // or another number of draws may miss it.
    Random::Seed(5);
    EXPECT_EQ(share('Z', TileKind::BonusLetter), 1);
    EXPECT_EQ(share('E', TileKind::DartCollect), 0);
    EXPECT_NEAR(share('E', TileKind::Timer), 1.0 / 29, 0.001);
    EXPECT_NEAR(share('Y', TileKind::DartCollect), 1.0 / 19, 0.001);
}

} // namespace
} // namespace varnox
