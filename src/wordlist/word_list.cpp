#include "wordlist/word_list.h"

#include "wordlist/fill_lists.h"

#include <algorithm>
#include <cstring>

namespace varnox {
namespace {

constexpr WordSlot BUILT_IN_WORDS[] = {
#include "words.inc"
};

constexpr std::array<std::span<WordSlot>, 26> LISTS = {
    WordList::WordsA, WordList::WordsB, WordList::WordsC, WordList::WordsD, WordList::WordsE,
    WordList::WordsF, WordList::WordsG, WordList::WordsH, WordList::WordsI, WordList::WordsJ,
    WordList::WordsK, WordList::WordsL, WordList::WordsM, WordList::WordsN, WordList::WordsO,
    WordList::WordsP, WordList::WordsQ, WordList::WordsR, WordList::WordsS, WordList::WordsT,
    WordList::WordsU, WordList::WordsV, WordList::WordsW, WordList::WordsX, WordList::WordsY,
    WordList::WordsZ,
};

constexpr WordSlot NO_WORD = {"?"};
constexpr std::size_t BLOCK_SLOTS = 32;

/// Two slots in one vector register, as four groups of four letters.
using SlotPair = std::uint32_t __attribute__((vector_size(2 * sizeof(WordSlot))));

WordSlot Pack(std::string_view text) {
    WordSlot slot{};
    // Cut short, or with zeros of its own that pass for padding, a text could equal a word that it is not.
    if (text.size() >= sizeof slot.Letters || text.find('\0') != std::string_view::npos)
        return NO_WORD;
    std::ranges::copy(text, slot.Letters);
    return slot;
}

/// Whether any slot of the block begins with the same four letters as `wanted`.
bool MayHold(std::span<const WordSlot, BLOCK_SLOTS> block, WordSlot wanted) {
    std::uint32_t beginning;
    std::memcpy(&beginning, wanted.Letters, sizeof beginning);
    SlotPair equal{};
#pragma GCC unroll 16
    for (std::size_t slot = 0; slot < BLOCK_SLOTS; slot += 2) {
        SlotPair pair;
        std::memcpy(&pair, &block[slot], sizeof pair);
        equal |= std::bit_cast<SlotPair>(pair == beginning);
    }
    return (equal[0] | equal[2]) != 0;
}

bool Holds(std::span<const WordSlot> slots, WordSlot wanted) {
    return std::find(slots.begin(), slots.end(), wanted) != slots.end();
}

} // namespace

void WordList::InitWordList() {
    FillLists(LISTS, BUILT_IN_WORDS);
}

bool WordList::IsWordValid(std::string_view word) {
    if (word.empty())
        return false;
    const WordSlot wanted = Pack(word);
    auto rest = ListOf(word.front());
    // Most texts are no word and meet every slot; one branch a block instead of one a slot halves their time.
    for (; rest.size() >= BLOCK_SLOTS; rest = rest.subspan(BLOCK_SLOTS)) {
        const auto block = rest.first<BLOCK_SLOTS>();
        if (MayHold(block, wanted) && Holds(block, wanted))
            return true;
    }
    return Holds(rest, wanted);
}

std::span<const WordSlot> WordList::ListOf(char initial) {
    if (initial < 'A' || initial > 'Z')
        return {};
    return LISTS[initial - 'A'];
}

} // namespace varnox
