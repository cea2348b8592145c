#pragma once

namespace varnox {

/// Random letters, each as likely as it is useful in a word.
class LetterFunctions {
public:
    LetterFunctions() = delete;

    /// "A" to "Z", from exactly one integer draw.
    static char GetRandomWeightedLetter();
};

} // namespace varnox
