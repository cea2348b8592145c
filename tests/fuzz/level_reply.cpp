/*
 * Reads arbitrary text as a level reply and, if it is accepted, checks the limits that the rest of
 * the game relies on.
 */
#include "link/level_reply.h"
#include "fuzz/fuzz_target.h"

namespace varnox::test {

void Fuzz(std::string_view input) {
    const auto level = LevelReply::Read(input);
    if (!level)
        return;

    Check(level->TileCodes.size() <= LevelReply::MOST_TILES, "the tiles fit the board");
    Check(level->TopList.size() <= LevelReply::TOP_LIST_PLACES, "the top list fits its rows");
    Check(WorldRank(level->Scores, level->PersonalBest) >= 1, "a rank counts from 1");
    if (const auto starScore = FindStarScore(level->Scores))
        Check(level->Scores.at(*starScore) > 0, "somebody has the star score");

    // If the written text were refused, Read would give an empty optional, which differs from
    // level and fails too.
    Check(LevelReply::Read(level->Write()) == level, "what was read can be written and read again");
}

} // namespace varnox::test
