#pragma once

#include <string_view>

namespace varnox {

/// The built-in dictionary: upper-case words of four to six letters, in one list for each initial letter.
class WordList {
public:
    WordList() = delete;

    static void InitWordList();
    static bool IsWordValid(std::string_view word);
};

} // namespace varnox
