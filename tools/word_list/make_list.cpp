/*
 * Fills one letter's list greedily. The fixed words go in first; then each ranked word, the most
 * wanted first, is kept if there is room both for its length and in its alphabetical stretch
 * between fixed words. Sorting then brings the fixed words to their positions, once the empty
 * slots are put in.
 */
#include "make_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

namespace varnox {
namespace {

/// How many words lie before the first fixed word, between each two of them, and behind the last.
std::vector<int> RoomBetweenFixedWords(const ListPlan& plan) {
    std::vector<int> room;
    int placed = 0;
    for (const FixedWord& fixed : plan.FixedWords) {
        // Positions count empty slots, room counts only words. For S, SHIV at 1044 lies behind the
        // 3 empty slots from 1041, so 1041 words go before it; SYZYGY at 3209 leaves 3206 - 1042 =
        // 2164 between them, and 3207 - 3207 = 0 behind.
        const int emptyBefore = fixed.Position > plan.EmptySlots.Position ? plan.EmptySlots.Length : 0;
        const int wordsBefore = fixed.Position - emptyBefore;
        room.push_back(wordsBefore - placed);
        placed = wordsBefore + 1;
    }
    room.push_back(std::accumulate(plan.WordsOfLength.begin(), plan.WordsOfLength.end(), 0) - placed);
    return room;
}

// The index of the stretch that the word falls in, from 0 to the number of fixed words. This needs
// the fixed words in rising order.
std::size_t FixedWordsBefore(const ListPlan& plan, const std::string& word) {
    return std::ranges::count_if(plan.FixedWords, [&](const FixedWord& fixed) { return fixed.Text < word; });
}

} // namespace

std::vector<std::string> MakeList(const ListPlan& plan, const std::vector<std::string>& rankedWords) {
    auto roomByLength = plan.WordsOfLength;
    auto roomByStretch = RoomBetweenFixedWords(plan);
    std::set<std::string> words;
    for (const FixedWord& fixed : plan.FixedWords) {
        words.insert(fixed.Text);
        // Fixed words count towards the totals of their length, so they use up room before any
        // ranked word does.
        --roomByLength.at(fixed.Text.size() - SHORTEST_WORD);
    }

    for (const std::string& word : rankedWords) {
        if (word.front() != plan.Initial || words.contains(word))
            continue;
        // A word shorter or longer than the plan's lengths makes `at` throw, so the ranking must
        // hold no others.
        int& lengthRoom = roomByLength.at(word.size() - SHORTEST_WORD);
        int& stretchRoom = roomByStretch.at(FixedWordsBefore(plan, word));
        if (lengthRoom > 0 && stretchRoom > 0) {
            words.insert(word);
            --lengthRoom;
            --stretchRoom;
        }
    }
    // Checking the lengths is enough: both tallies start at the same sum and fall together, so no
    // stretch has room left when no length has.
    if (std::ranges::any_of(roomByLength, [](int room) { return room != 0; }))
        throw std::runtime_error(fmt::format("too few words to fill the list for {}", plan.Initial));

    std::vector<std::string> slots(words.begin(), words.end());
    // The set has sorted the words, so the empty slots go in behind the first `Position` of them.
    // A plan without a gap inserts nothing.
    slots.insert(slots.begin() + plan.EmptySlots.Position, plan.EmptySlots.Length, "");
    return slots;
}

} // namespace varnox
