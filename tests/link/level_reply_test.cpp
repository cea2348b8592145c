/*
 * Checks how a level reply is read from its eight fields, split by bars, and written back, and
 * what the score table made from it yields. Most tests start from the one good reply of ReplyWith
 * and swap single fields by index, so a refusal can be traced to the field that was changed.
 */
#include "link/level_reply.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>

namespace varnox {
namespace {

using testing::ElementsAre;

std::string Repeat(const std::string& text, int times) {
    return fmt::to_string(fmt::join(std::vector(times, text), ""));
}

/// Ten players under 100, five at 150 and three at 299.
const std::string DISTRIBUTION = "10," + Repeat("0,", 50) + "5," + Repeat("0,", 148) + "3";

std::string ReplyWith(const std::map<int, std::string>& changes = {}) {
    std::vector<std::string> fields{"7",   Repeat("E010,", 96), "350",         "299",
                                    "150", DISTRIBUTION,        "350,300,300", "Red,350,Blue,300"};
    for (const auto& [index, field] : changes)
        fields.at(index) = field;
    return fmt::to_string(fmt::join(fields, "|"));
}

TEST(LevelReply, IsReadAndWrittenInOneFormInWhichTiedScoresAddUp) {
    const LevelReply level = LevelReply::Read(ReplyWith()).value();
    EXPECT_EQ(std::tie(level.LevelID, level.HighScore, level.StarScore, level.PersonalBest),
              std::tuple(7, 350, 299, 150));
    EXPECT_EQ(level.TileCodes, std::vector<std::string>(96, "E010"));
    EXPECT_THAT(level.TopList, ElementsAre(TopListEntry{"Red", "350"}, TopListEntry{"Blue", "300"}));

    // The distribution has 201 numbers: the first is for all scores under 100, the others for 100
    // to 299 in turn. After 50 zeros for 100 to 149 the 5 falls on 150, and the last number on
    // 299. The top scores 350, 300 and 300 add the entries from 300 up.
    ScoreTable expected{{1, 10}, {150, 5}, {299, 3}, {300, 2}, {350, 1}};
    for (int score = 100; score < 300; ++score)
        expected.try_emplace(score, 0);
    EXPECT_EQ(level.Scores, expected);
    EXPECT_EQ(level.Write(), ReplyWith());
}

TEST(LevelReply, LeavesUnreadWhatComesBeyondItsLimits) {
    // Empty entries are skipped, as is a name without a score at the end.
    const std::string longer = ReplyWith({{1, Repeat("E010,", 96) + "junk"},
                                          {5, "," + DISTRIBUTION + ",junk"},
                                          {7, "Red,350,,Blue,300,Green"}});
    EXPECT_EQ(LevelReply::Read(longer + "|junk").value().Write(), ReplyWith());
    EXPECT_EQ(LevelReply::Read(ReplyWith({{7, Repeat("Red,350,", 12)}})).value().TopList.size(), 10U);
}

TEST(LevelReply, MayBringFewerTilesThanTheBoardHolds) {
    for (const char* tiles : {"A000,B000", "A000,B000,"})
        EXPECT_THAT(LevelReply::Read(ReplyWith({{1, tiles}})).value().TileCodes, ElementsAre("A000", "B000"));
}

TEST(LevelReply, IsRefusedWhenAnyFieldBreaksTheForm) {
    EXPECT_FALSE(LevelReply::Read("7|A000|1|1|1|" + DISTRIBUTION + "|"));
    // 200 numbers are one too few for the distribution, and a top score of 299 belongs in the
    // distribution instead.
    const std::pair<int, std::string> cases[] = {
        {0, ""},  {2, "x"},  {3, "1.5"}, {4, "2147483648"}, {5, Repeat("0,", 200)}, {5, "-" + DISTRIBUTION},
        {6, "x"}, {6, "299"}};
    for (const auto& [index, field] : cases)
        EXPECT_FALSE(LevelReply::Read(ReplyWith({{index, field}}))) << index << ": " << field;
}

TEST(ScoreTable, TheStarScoreHasMoreThanATenthOfThePlayersAtOrAboveIt) {
    // There are 20 players, so more than 2 are needed. Counting from the top gives 1, 2, still 2
    // at 250, then 5 at 200.
    EXPECT_EQ(FindStarScore({{1, 10}, {150, 5}, {200, 3}, {250, 0}, {320, 1}, {350, 1}}), 200);
    EXPECT_EQ(FindStarScore({{1, 95}, {150, 5}}), 1);
    EXPECT_EQ(FindStarScore({{1, 0}, {150, 0}}), std::nullopt);
    // The sum of these players does not fit 32 bits.
    EXPECT_EQ(FindStarScore({{1, INT_MAX}, {100, INT_MAX}, {101, INT_MAX}}), 101);
}

TEST(ScoreTable, TheWorldRankCountsOnlyBetterPlayers) {
    const ScoreTable scores{{1, 10}, {150, 5}, {200, 3}, {320, 1}, {350, 1}};
    EXPECT_EQ(WorldRank(scores, 350), 1);
    // 3 + 1 + 1 players are better than 150, which makes rank 6.
    EXPECT_EQ(WorldRank(scores, 150), 6);
    EXPECT_EQ(WorldRank(scores, 0), 21);
    EXPECT_EQ(WorldRank({{100, INT_MAX}, {101, INT_MAX}}, 0), INT_MAX);
}

} // namespace
} // namespace varnox
