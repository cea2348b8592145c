#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace varnox {

/// Upper-case words, each with the lowest SCOWL level that lists it: 10 is commonest, 95 rarest.
using WordLevels = std::map<std::string, int>;

/// The entries of all "*-words.<level>" files in SCOWL's folder that hold only the letters "a" to "z".
WordLevels ReadScowl(const std::filesystem::path& folder);

/// The words that the game must not know, from the data files in this tool's folder.
std::set<std::string> ReadLeftOutWords(const std::filesystem::path& folder);

} // namespace varnox
