/*
 * Decides which kind a tile is, and turns tiles into four-character codes and back. A bonus letter
 * outranks both flags and a dart outranks a timer, so a tile gets exactly one kind.
 */
#include "board/tile_kind.h"

#include "engine/random.h"

#include <fmt/format.h>

namespace varnox {
namespace {

constexpr std::string_view BONUS_LETTERS = "QXZJK";
constexpr std::string_view DART_LETTERS = "HFVWY";
constexpr int DART_ODDS = 19;
constexpr int TIMER_ODDS = 29;
constexpr std::size_t CODE_LENGTH = 4;

bool IsOneOf(std::string_view letters, char letter) {
    return letters.find(letter) != std::string_view::npos;
}

bool OneIn(int odds) {
    // The upper bound is exclusive, so odds of 19 draw from 1 to 19.
    return Random::Integer(1, odds + 1) == 1;
}

} // namespace

TileKind KindOfCodedTile(char letter, bool isTimerTile, bool isDartCollect) {
    if (IsOneOf(BONUS_LETTERS, letter))
        return TileKind::BonusLetter;
    if (isDartCollect)
        return TileKind::DartCollect;
    return isTimerTile ? TileKind::Timer : TileKind::Plain;
}

TileKind DrawKindOfRandomTile(char letter) {
    if (IsOneOf(BONUS_LETTERS, letter))
        return TileKind::BonusLetter;
    // The draw comes before the letter test, so it is also made for letters that cannot hold a
    // dart; swapping the two would change how many numbers are drawn.
    if (OneIn(DART_ODDS) && IsOneOf(DART_LETTERS, letter))
        return TileKind::DartCollect;
    return OneIn(TIMER_ODDS) ? TileKind::Timer : TileKind::Plain;
}

TileCode TileCode::Of(char letter, TileKind kind) {
    return {letter, kind == TileKind::Timer, kind == TileKind::DartCollect};
}

std::optional<TileCode> TileCode::Read(std::string_view text) {
    if (text.size() < CODE_LENGTH)
        return std::nullopt;
    // "E010" is a timer tile with the letter E. The second character is skipped, as the letter
    // alone tells the bonus.
    return TileCode{text[0], text[2] == '1', text[3] == '1'};
}

std::string TileCode::Write() const {
    const int bonus = IsOneOf(BONUS_LETTERS, Letter) ? BONUS_LETTER_POINTS : 0;
    // Read looks at fixed places, so the bonus must stay a single digit, and :d makes the flags 0
    // or 1 instead of words.
    return fmt::format("{}{}{:d}{:d}", Letter, bonus, IsTimerTile, IsDartCollect);
}

} // namespace varnox
