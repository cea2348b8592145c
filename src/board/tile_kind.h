#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnox {

/// What a tile brings when it is matched, beyond its letter.
enum class TileKind { Plain, BonusLetter, DartCollect, Timer };

constexpr int BONUS_LETTER_POINTS = 2;

/// The kind of a tile that comes with flags. Makes no draw.
TileKind KindOfCodedTile(char letter, bool isTimerTile, bool isDartCollect);

/// The kind of a tile that comes without.
TileKind DrawKindOfRandomTile(char letter);

/// One tile as the game server sends it: the letter, a bonus digit, a timer flag and a dart flag, as in
/// "E010".
struct TileCode {
    char Letter = 'A';
    bool IsTimerTile = false;
    bool IsDartCollect = false;

    static TileCode Of(char letter, TileKind kind);
    /// Nothing for a text that is too short.
    static std::optional<TileCode> Read(std::string_view text);
    std::string Write() const;
};

} // namespace varnox
