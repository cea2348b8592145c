#pragma once

#include "wordlist/word_slot.h"

#include <span>

namespace varnox {

/// Deals `words` out to `lists`, which stand for the initials from "A" on. Each new initial starts at
/// position 0 of its list, and an empty entry passes over a position. A word that has no list, or no room in
/// it, ends the fill with std::invalid_argument or std::out_of_range; the words before it stay.
void FillLists(std::span<const std::span<WordSlot>> lists, std::span<const WordSlot> words);

} // namespace varnox
