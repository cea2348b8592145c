#pragma once

#include "word_files.h"

#include <vector>

namespace varnox {

/// All words that the game may use, the most wanted first.
std::vector<std::string> RankWords(const WordLevels& levels, const std::set<std::string>& leftOut);

} // namespace varnox
