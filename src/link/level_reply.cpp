/*
 * Converts a board reply between its text and LevelReply. The outer fields are split at "|" and
 * the lists within them at ",". Two fields share one ScoreTable: the distribution fills the keys
 * for unranked and lower scores, the listed scores add a count for each high one. Tiles and top
 * list are taken leniently, while an unreadable number or score field rejects the whole reply.
 * Each reader has a writer that must keep to the same order and limits.
 */
#include "link/level_reply.h"

#include "link/text_fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace varnox {
namespace {

// The positions in the text, which the format string in LevelReply::Write must follow.
enum Field {
    LEVEL_ID,
    TILES,
    HIGH_SCORE,
    STAR_SCORE,
    PERSONAL_BEST,
    DISTRIBUTION,
    LISTED_SCORES,
    TOP_LIST,
    FIELD_COUNT
};

/// Lower scores are counted in the distribution; from here on each player's score is listed.
constexpr int LOWEST_LISTED_SCORE = 300;
/// One item for all unranked players, then one for each score.
constexpr int DISTRIBUTION_ITEMS = 1 + LOWEST_LISTED_SCORE - LOWEST_RANKED_SCORE;

// Item 0 asks for the key of the score just below the lowest ranked one, where all unranked
// players are counted. Item 1 is the lowest ranked score, and the last item is 299.
int TableKeyOfItem(int item) {
    return TableKeyOf(LOWEST_RANKED_SCORE + item - 1);
}

/// A code that is too short is no fault of the reply: the board deals a random tile in its place.
std::vector<std::string> ReadTiles(std::string_view field) {
    auto items = Split(field, ',');
    // WriteTiles ends each code with a comma, so "a,b," has an empty item at its end. Empty items
    // elsewhere stay, as each holds the place of a tile.
    if (items.back().empty())
        items.pop_back();
    items.resize(std::min<std::size_t>(items.size(), LevelReply::MOST_TILES));
    return {items.begin(), items.end()};
}

std::string WriteTiles(const std::vector<std::string>& codes) {
    std::string field;
    for (const std::string& code : codes)
        field.append(code).push_back(',');
    return field;
}

bool ReadDistribution(std::string_view field, ScoreTable& scores) {
    const auto items = SplitDroppingEmpty(field, ',');
    // Fewer items fail, while further ones are ignored.
    if (items.size() < DISTRIBUTION_ITEMS)
        return false;
    for (int item = 0; item < DISTRIBUTION_ITEMS; ++item) {
        const auto players = ReadInt32(items[item]);
        if (!players || *players < 0)
            return false;
        scores[TableKeyOfItem(item)] = *players;
    }
    return true;
}

std::string WriteDistribution(const ScoreTable& scores) {
    std::array<int, DISTRIBUTION_ITEMS> players{};
    for (int item = 0; item < DISTRIBUTION_ITEMS; ++item) {
        // A score that nobody has is written as 0, since the reader tells scores apart by position
        // alone.
        if (const auto entry = scores.find(TableKeyOfItem(item)); entry != scores.end())
            players[item] = entry->second;
    }
    return fmt::to_string(fmt::join(players, ","));
}

bool ReadListedScores(std::string_view field, ScoreTable& scores) {
    for (const std::string_view item : SplitDroppingEmpty(field, ',')) {
        const auto score = ReadInt32(item);
        if (!score || *score < LOWEST_LISTED_SCORE)
            return false;
        // The same score comes once per player: "450,450,320" counts 2 players at 450 and 1 at
        // 320.
        ++scores[*score];
    }
    return true;
}

std::string WriteListedScores(const ScoreTable& scores) {
    std::vector<int> listed;
    // Walks from the highest key down and stops at the first one below the limit, which needs the
    // table sorted by ascending key. Each score is repeated for its number of players.
    for (auto entry = scores.rbegin(); entry != scores.rend() && entry->first >= LOWEST_LISTED_SCORE; ++entry)
        listed.insert(listed.end(), entry->second, entry->first);
    return fmt::to_string(fmt::join(listed, ","));
}

std::vector<TopListEntry> ReadTopList(std::string_view field) {
    const auto items = SplitDroppingEmpty(field, ',');
    std::vector<TopListEntry> places;
    // Names and scores alternate, so five items give two places and the fifth is left out.
    for (std::size_t i = 0; i + 1 < items.size() && places.size() < LevelReply::TOP_LIST_PLACES; i += 2)
        places.push_back({std::string(items[i]), std::string(items[i + 1])});
    return places;
}

std::string WriteTopList(const std::vector<TopListEntry>& places) {
    std::vector<std::string_view> items;
    for (const TopListEntry& place : places)
        items.insert(items.end(), {place.Name, place.Score});
    return fmt::to_string(fmt::join(items, ","));
}

} // namespace

std::optional<LevelReply> LevelReply::Read(std::string_view text) {
    const auto fields = Split(text, '|');
    // Further fields are tolerated, but all eight must be there before they are indexed.
    if (fields.size() < FIELD_COUNT)
        return std::nullopt;

    LevelReply level{.TileCodes = ReadTiles(fields[TILES]), .TopList = ReadTopList(fields[TOP_LIST])};
    // The texts and the pointers are matched by position, so both lists must change together. A
    // failure may leave the level half filled, and it is then discarded.
    const bool isReadable =
        ReadNumbers(
            std::array{fields[LEVEL_ID], fields[HIGH_SCORE], fields[STAR_SCORE], fields[PERSONAL_BEST]},
            {&level.LevelID, &level.HighScore, &level.StarScore, &level.PersonalBest}) &&
        ReadDistribution(fields[DISTRIBUTION], level.Scores) &&
        ReadListedScores(fields[LISTED_SCORES], level.Scores);
    if (!isReadable)
        return std::nullopt;
    return level;
}

std::string LevelReply::Write() const {
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}", LevelID, WriteTiles(TileCodes), HighScore, StarScore,
                       PersonalBest, WriteDistribution(Scores), WriteListedScores(Scores),
                       WriteTopList(TopList));
}

} // namespace varnox
