#include "rank_words.h"

#include "list_plan.h"

#include <algorithm>
#include <cstdint>

namespace varnox {
namespace {

constexpr int RAREST_LEVEL = 80;
constexpr std::size_t SHORTEST_STEM = 3;

/// Words that go in whatever their level, in no fixed slot.
const std::set<std::string> FAVOURITES = {"AAHING", "AAHS", "AALII", "BYZANT"};

/// An inflected form ends in `Ending` where its stem ends in `StemEnding`.
struct Inflection {
    std::string_view Ending;
    std::string_view StemEnding;
};

constexpr Inflection INFLECTIONS[] = {
    {"S", ""},    {"SES", "S"},  {"XES", "X"}, {"ZES", "Z"}, {"HES", "H"}, {"OES", "O"},
    {"IES", "Y"}, {"ED", ""},    {"ED", "E"},  {"IED", "Y"}, {"ING", ""},  {"ING", "E"},
    {"IER", "Y"}, {"IEST", "Y"}, {"EST", ""},  {"EST", "E"}, {"AE", "A"},  {"MEN", "MAN"},
};

std::vector<std::string> PossibleStems(const std::string& word) {
    std::vector<std::string> stems;
    for (const auto& [ending, stemEnding] : INFLECTIONS) {
        if (!word.ends_with(ending))
            continue;
        const std::string root = word.substr(0, word.size() - ending.size());
        stems.push_back(root + std::string(stemEnding));
        // As in TAPPED.
        if (stemEnding.empty() && root.size() > SHORTEST_STEM && root.back() == root[root.size() - 2])
            stems.push_back(root.substr(0, root.size() - 1));
    }
    return stems;
}

/// FNV-1a, which unlike std::hash is the same everywhere.
std::uint32_t Scatter(std::string_view word) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : word)
        hash = (hash ^ static_cast<std::uint32_t>(letter)) * 16777619U;
    return hash;
}

/// A word's claim to a slot; the lowest wins.
struct Rank {
    int Level;
    /// A player who knows a word expects its inflections to count too.
    int StemLevel;
    /// Spreads equal claims over the alphabet. An inflection shares its stem's, and so follows it closely.
    std::uint32_t Lot;
    std::string Word;

    auto operator<=>(const Rank&) const = default;
};

Rank RankOf(const std::string& word, const WordLevels& usable) {
    const int level = FAVOURITES.contains(word) ? 0 : usable.at(word);
    Rank rank{level, level, Scatter(word), word};
    for (const std::string& stem : PossibleStems(word)) {
        const auto found = usable.find(stem);
        if (found != usable.end() && found->second <= rank.StemLevel)
            rank = {level, found->second, Scatter(stem), word};
    }
    return rank;
}

} // namespace

std::vector<std::string> RankWords(const WordLevels& levels, const std::set<std::string>& leftOut) {
    WordLevels usable;
    for (const auto& [word, level] : levels) {
        if (level <= RAREST_LEVEL && word.size() >= SHORTEST_STEM && !leftOut.contains(word))
            usable.emplace(word, level);
    }

    std::vector<Rank> ranks;
    for (const auto& [word, level] : usable) {
        if (word.size() >= SHORTEST_WORD && word.size() <= LONGEST_WORD)
            ranks.push_back(RankOf(word, usable));
    }
    std::ranges::sort(ranks);

    std::vector<std::string> words;
    words.reserve(ranks.size());
    for (const Rank& rank : ranks)
        words.push_back(rank.Word);
    return words;
}

} // namespace varnox
