/*
 * Loads the words and their levels from SCOWL's folder, and the words to leave out from two files
 * of this tool. Both go through the same entry reader and come out in upper case, so that they can
 * be compared directly. Foreign entries in SCOWL are skipped, while a malformed entry in the
 * tool's own files is an error.
 */
#include "word_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace varnox {
namespace {

constexpr std::string_view NOT_WORDS_FILE = "not_words.txt";
constexpr std::string_view OFFENSIVE_FILE = "offensive.rot13.txt";

/// The blank-separated entries of a file, without the comments that run from a "#" to the end of the line.
std::vector<std::string> ReadEntries(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));

    std::vector<std::string> entries;
    for (std::string line; std::getline(stream, line);) {
        // Without a "#", `find` gives `npos` and `substr` keeps the whole line.
        std::istringstream fields(line.substr(0, line.find('#')));
        for (std::string entry; fields >> entry;)
            entries.push_back(entry);
    }
    return entries;
}

bool IsAllBetween(std::string_view text, char first, char last) {
    return std::ranges::all_of(text, [=](char letter) { return letter >= first && letter <= last; });
}

// Throws on anything but capitals, because Rot13 only works on A to Z and a lower-case entry would
// never match a word from SCOWL.
std::vector<std::string> ReadUpperCaseWords(const std::filesystem::path& file) {
    auto words = ReadEntries(file);
    for (const std::string& word : words) {
        if (!IsAllBetween(word, 'A', 'Z'))
            throw std::runtime_error(fmt::format("{}: {} is not all capitals", file.string(), word));
    }
    return words;
}

// Only for words of "a" to "z"; ReadScowl checks that before it calls.
std::string UpperCase(std::string word) {
    for (char& letter : word)
        letter = static_cast<char>(letter - 'a' + 'A');
    return word;
}

// Only for capitals. The letters wrap round after Z: N is 13, and (13 + 13) % 26 = 0 gives A.
// Shifting by half the alphabet undoes itself, so the same step encodes and decodes.
std::string Rot13(std::string word) {
    for (char& letter : word)
        letter = static_cast<char>('A' + (letter - 'A' + 13) % 26);
    return word;
}

} // namespace

WordLevels ReadScowl(const std::filesystem::path& folder) {
    WordLevels levels;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& file = item.path();
        if (!file.stem().string().ends_with("-words"))
            continue;
        // The level is the extension without its dot: "english-words.10" gives 10. An extension
        // that does not start with a number makes this throw.
        const int level = std::stoi(file.extension().string().substr(1));
        for (const std::string& entry : ReadEntries(file)) {
            // Passes over entries with capitals, apostrophes or accented letters.
            if (!IsAllBetween(entry, 'a', 'z'))
                continue;
            // A word may stand in several files, and the folder is read in no certain order.
            // `try_emplace` keeps a level already there, and the minimum then makes the result
            // independent of that order: 35 followed by 10 gives 10, and so does 10 followed by
            // 35.
            int& lowest = levels.try_emplace(UpperCase(entry), level).first->second;
            lowest = std::min(lowest, level);
        }
    }
    return levels;
}

std::set<std::string> ReadLeftOutWords(const std::filesystem::path& folder) {
    std::set<std::string> words;
    for (const std::string& word : ReadUpperCaseWords(folder / NOT_WORDS_FILE))
        words.insert(word);
    // Only this file is stored encoded, so its words are decoded before they join the others.
    for (const std::string& word : ReadUpperCaseWords(folder / OFFENSIVE_FILE))
        words.insert(Rot13(word));
    return words;
}

} // namespace varnox
