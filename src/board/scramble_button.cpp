#include "board/scramble_button.h"

#include "board/board.h"
#include "board/board_lock.h"
#include "board/board_size.h"
#include "board/power_up_display.h"
#include "board/saved_power_up.h"
#include "board/tile.h"
#include "engine/random.h"
#include "engine/sound_source.h"

#include <map>

namespace varnox {
namespace {

/// The sound gets this much of a head start.
constexpr float WIND_UP_SECONDS = 0.2f;

void Shuffle(std::vector<Handle<Tile>>& tiles) {
    std::multimap<Random::Identifier, Handle<Tile>> byKey;
    for (const auto& tile : tiles)
        byKey.emplace(Random::UniqueIdentifier(), tile);

    int place = 0;
    for (const auto& [key, tile] : byKey) {
        tiles[place] = tile;
        tile->JumpTo(place % BOARD_COLUMNS, place / BOARD_COLUMNS);
        ++place;
    }
}

} // namespace

bool ScrambleButton::HasScramble() const {
    return AppInstance::User.Scrambles > 0 && !UsedSavedScramble;
}

void ScrambleButton::OnPress() {
    if (Board->IsRunning() && Board->IsAtRest() && HasScramble())
        StartRoutine(ScrambleBoard());
}

Routine ScrambleButton::ScrambleBoard() {
    // Taken before the wait, or a slide, a dart or a second scramble could begin within it.
    BoardLock lock(*Board);
    ScrambleSound->Play();
    IsUnderWay = true;
    co_await Seconds(WIND_UP_SECONDS);

    IsUnderWay = false;
    SpendSavedPowerUp(AppInstance::User.Scrambles, AppInstance::UncommittedScrambles);
    UsedSavedScramble = true;
    PowerUpDisplay->UpdateDisplay();
    Shuffle(Board->AllTiles);
    lock.HandOverToBoardRoutine(Object());
}

} // namespace varnox
