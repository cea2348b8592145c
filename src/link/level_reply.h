#pragma once

#include "link/score_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnox {

/// One place of a board's top list. The game shows both texts as they come.
struct TopListEntry {
    std::string Name;
    std::string Score;

    bool operator==(const TopListEntry&) const = default;
};

/// The game server's answer to a board request: eight fields separated by "|".
struct LevelReply {
    static constexpr int MOST_TILES = 96;
    static constexpr int TOP_LIST_PLACES = 10;

    int LevelID = 0;
    /// Column by column from the left, each from the bottom up; at most `MOST_TILES`.
    std::vector<std::string> TileCodes;
    int HighScore = 0;
    int StarScore = 0;
    int PersonalBest = 0;
    ScoreTable Scores;
    /// The best first; at most `TOP_LIST_PLACES`.
    std::vector<TopListEntry> TopList;

    /// Nothing when any part of the text breaks the format.
    static std::optional<LevelReply> Read(std::string_view text);
    std::string Write() const;

    bool operator==(const LevelReply&) const = default;
};

} // namespace varnox
