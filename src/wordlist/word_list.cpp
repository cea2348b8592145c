#include "wordlist/word_list.h"

#include "wordlist/fill_lists.h"

#include <algorithm>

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

WordSlot Pack(std::string_view text) {
    WordSlot slot{};
    // Cut short, or with zeros of its own that pass for padding, a text could equal a word that it is not.
    if (text.size() >= sizeof slot.Letters || text.find('\0') != std::string_view::npos)
        return NO_WORD;
    std::ranges::copy(text, slot.Letters);
    return slot;
}

} // namespace

void WordList::InitWordList() {
    FillLists(LISTS, BUILT_IN_WORDS);
}

bool WordList::IsWordValid(std::string_view word) {
    if (word.empty())
        return false;
    const auto list = ListOf(word.front());
    return std::find(list.begin(), list.end(), Pack(word)) != list.end();
}

std::span<const WordSlot> WordList::ListOf(char initial) {
    if (initial < 'A' || initial > 'Z')
        return {};
    return LISTS[initial - 'A'];
}

} // namespace varnox
