#pragma once

#include "wordlist/word_slot.h"

#include <array>
#include <span>
#include <string_view>

namespace varnox {

/// The built-in dictionary: upper-case words of four to six letters, in one list for each initial letter.
class WordList {
public:
    WordList() = delete;

    /// Stores the built-in words. Until then every slot is empty and no text is a word.
    static void InitWordList();
    /// Whether exactly this text is stored, by a linear scan of the list of its first character.
    static bool IsWordValid(std::string_view word);
    /// The list for an initial "A" to "Z"; no slots for any other character.
    static std::span<const WordSlot> ListOf(char initial);

    static inline std::array<WordSlot, 1517> WordsA{};
    static inline std::array<WordSlot, 1908> WordsB{};
    static inline std::array<WordSlot, 2189> WordsC{};
    static inline std::array<WordSlot, 1496> WordsD{};
    static inline std::array<WordSlot, 747> WordsE{};
    static inline std::array<WordSlot, 1325> WordsF{};
    static inline std::array<WordSlot, 1284> WordsG{};
    static inline std::array<WordSlot, 1080> WordsH{};
    static inline std::array<WordSlot, 461> WordsI{};
    static inline std::array<WordSlot, 431> WordsJ{};
    static inline std::array<WordSlot, 602> WordsK{};
    static inline std::array<WordSlot, 1247> WordsL{};
    static inline std::array<WordSlot, 1442> WordsM{};
    static inline std::array<WordSlot, 595> WordsN{};
    static inline std::array<WordSlot, 613> WordsO{};
    static inline std::array<WordSlot, 1859> WordsP{};
    static inline std::array<WordSlot, 148> WordsQ{};
    static inline std::array<WordSlot, 1532> WordsR{};
    static inline std::array<WordSlot, 3210> WordsS{};
    static inline std::array<WordSlot, 1698> WordsT{};
    static inline std::array<WordSlot, 502> WordsU{};
    static inline std::array<WordSlot, 512> WordsV{};
    static inline std::array<WordSlot, 915> WordsW{};
    static inline std::array<WordSlot, 29> WordsX{};
    static inline std::array<WordSlot, 263> WordsY{};
    static inline std::array<WordSlot, 166> WordsZ{};
};

} // namespace varnox
