/*
 * Copies a flat table of words into the lists in one pass, keeping just the current initial and
 * the next position.
 */
#include "wordlist/fill_lists.h"

#include <stdexcept>
#include <string>

namespace varnox {

void FillLists(std::span<const std::span<WordSlot>> lists, std::span<const WordSlot> words) {
    char initial = 'A';
    std::size_t position = 0;
    for (const WordSlot& word : words) {
        if (word.IsEmpty()) {
            ++position;
            continue;
        }
        // A return to an earlier initial would overwrite its list from position 0, so its words
        // must stand together.
        if (word.Letters[0] != initial) {
            initial = word.Letters[0];
            position = 0;
        }

        // A character below 'A' becomes a huge index here, so one comparison refuses both sides.
        const auto list = static_cast<std::size_t>(initial - 'A');
        if (list >= lists.size())
            throw std::invalid_argument("There is no word list for " + std::string(word.Text()));
        if (position >= lists[list].size())
            throw std::out_of_range("The word list has no room for " + std::string(word.Text()));
        lists[list][position++] = word;
    }
}

} // namespace varnox
