// What follows every change of the board: a penalty, a rest, or words that score and make room for more.

#include "board/board.h"

#include "board/board_lock.h"
#include "board/power_up_display.h"
#include "board/score_bar_script.h"
#include "board/tile.h"
#include "engine/label.h"
#include "engine/sound_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace varnox {
namespace {

constexpr float REST_SECONDS = 0.2f;
constexpr float SHOW_MATCHES_SECONDS = 1;
constexpr int BASE_PENALTY_SECONDS = 2;
constexpr int PENALTY_SECONDS_PER_FAIL = 2;

constexpr float SLIDE_POINT_FACTOR = 1;
constexpr float CASCADE_POINT_FACTOR = 0.5f;
constexpr float TIMER_TILE_SECONDS = 5;

constexpr float RISE_SECONDS_PER_CELL = 0.05f;
constexpr float FLIGHT_SECONDS_PER_CELL = 0.04f;
/// The score stands above the middle of the board.
constexpr float SCORE_COLUMN = 3.5f;
constexpr float FLYING_SCALE = 0.3f;
constexpr float SHRINK_SECONDS = 0.7f;
constexpr float ARRIVED_SCALE = 0.1f;
/// Time for an arrived tile's sparks and sound to end.
constexpr float LINGER_SECONDS = 5;

} // namespace

// Handles one step and then ends. If there are words, they are shown, sent off and replaced, and a
// new board routine looks at the result, so a cascade is a chain of routines that stops when no
// word is found. A slide without a word is undone and penalised. Otherwise there is just a short
// rest.
Routine Board::ProcessBoard(bool firstCheck, int totalDragDistance, int rowNumber, int colNumber) {
    // Lives across all the waits below, so the tiles stay locked during the display, the rise and
    // the penalty.
    BoardLock lock(*this);
    const std::vector<Handle<Tile>> matches = CheckForMatches(MinWordSize, firstCheck);

    if (!matches.empty()) {
        MarkMatches(matches, firstCheck);
        co_await Seconds(SHOW_MATCHES_SECONDS);

        const float riseSeconds = LaunchMatches(matches);
        // The gaps are refilled after the remaining tiles have finished rising.
        co_await Seconds(riseSeconds);

        FillTilesFromLevelData();
        PowerUpDisplay->UpdateDisplay();
        // The new routine gets the default arguments: its words count as a cascade, and finding
        // none costs no penalty.
        lock.HandOverToBoardRoutine(Object());
    } else if (firstCheck && totalDragDistance != 0) {
        PowerUpDisplay->UpdateDisplay();
        FailSound->Play();
        // The same distance with its sign turned puts the line back as it was.
        SlideLine(rowNumber, colNumber, -totalDragDistance);
        const float penaltySeconds = BeginPenalty();
        co_await Seconds(penaltySeconds);

        EndPenalty();
        // Let go before the display is updated, so that it is drawn with this routine's hold gone.
        lock.Release();
        PowerUpDisplay->UpdateDisplay();
        co_await NextFrame();
    } else {
        co_await Seconds(REST_SECONDS);
    }
}

/// Gives the length of the penalty.
float Board::BeginPenalty() {
    for (const auto& tile : AllTiles)
        tile->MakeGrey();

    ++FailCount;
    // Grows with the fails of the round: 4 seconds for the first, 6 for the second, 8 for the
    // third.
    const int seconds = PENALTY_SECONDS_PER_FAIL * FailCount + BASE_PENALTY_SECONDS;
    txtPenalty->Text =
        fmt::format("{} error{} = {} Second Penalty", FailCount, FailCount > 1 ? "s" : "", seconds);
    txtPenalty->Object().Parent()->Show();
    return static_cast<float>(seconds);
}

void Board::EndPenalty() {
    txtPenalty->Object().Parent()->Hide();
    for (const auto& tile : AllTiles)
        tile->ShowDefaultColor();
}

void Board::MarkMatches(const std::vector<Handle<Tile>>& matches, bool firstCheck) {
    // Starts the quiet after the buzzer afresh, so a round does not end while words are still
    // being found.
    BuzzerTimeWithoutMatch = 0;
    for (const auto& tile : matches) {
        tile->MakeRed();
        // Before the first touch and after the buzzer, words still turn red and leave the board,
        // but they bring no seconds or darts and their point factor is left alone.
        if (!IsRunning())
            continue;

        // Words made by the slide itself count in full, those that fall into place afterwards by
        // half.
        tile->PointAdjustment = firstCheck ? SLIDE_POINT_FACTOR : CASCADE_POINT_FACTOR;
        if (tile->IsTimerTile) {
            TimerSound->Play();
            SecondsLeft += TIMER_TILE_SECONDS;
        }
        if (tile->IsDartCollect)
            ++DartCount;
    }
}

/// Sends the matched tiles to the score and lets those below rise into the gaps. Gives the longest rise's
/// time.
float Board::LaunchMatches(const std::vector<Handle<Tile>>& matches) {
    // A copy, because `SendToScore` shrinks `AllTiles` during the loop while `rises` relies on
    // fixed indices.
    const std::vector<Handle<Tile>> tiles = AllTiles;
    std::vector<int> rises(tiles.size());
    for (const auto& match : matches) {
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            // Cells are compared as they were before the launch, since the rises are applied in a
            // later loop. A tile at Y 1 with matches at Y 3 and 4 in its column gathers 2: it
            // moves to Y 3 in 0.1 seconds.
            if (tiles[i]->X == match->X && tiles[i]->Y < match->Y &&
                std::ranges::count(AllTiles, tiles[i]) > 0)
                ++rises[i];
        }
        SendToScore(*match);
    }

    float longestRise = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (rises[i] == 0)
            continue;
        const float seconds = static_cast<float>(rises[i]) * RISE_SECONDS_PER_CELL;
        // The cell changes at once and the picture follows, so searches by cell already see the
        // tile in its new place.
        tiles[i]->Y += rises[i];
        tiles[i]->Object().AnimateWorldY(static_cast<float>(tiles[i]->Y), {seconds, Ease::Linear});
        longestRise = std::max(longestRise, seconds);
    }
    return longestRise;
}

void Board::SendToScore(Tile& tile) {
    // Off the board first, so that its cell counts as empty and the tile is not matched again.
    TakeOffBoard(tile);
    ++TilesMovingToScore;

    // Rows up to the top plus columns across to the score. With a height of 8, a tile at (1, 6)
    // has 2 + 2.5 = 4.5 cells to go, which takes 0.18 seconds.
    const float cells =
        static_cast<float>(Height - tile.Y) + std::abs(SCORE_COLUMN - static_cast<float>(tile.X));
    const Vec2 goal = txtScore->Object().WorldPosition();
    SceneObject& object = tile.Object();
    // As the last child it flies over the other tiles, not under them.
    object.SetParent(Object());
    object.AnimateScale(FLYING_SCALE, {SHRINK_SECONDS, Ease::Linear});
    object.AnimateWorldPosition({goal, 0}, {.Duration = cells * FLIGHT_SECONDS_PER_CELL,
                                            .Easing = Ease::Linear,
                                            .OnComplete = [this, &tile] { ArriveAtScore(tile); }});
}

void Board::ArriveAtScore(Tile& tile) {
    Score += tile.Points();
    txtScore->Text = std::to_string(Score);
    ScoreBar->UpdateBar(Score, HighScore);

    tile.Burst();
    // The last clip is the dart's alone.
    PlayBalloonSound(tile, BalloonSounds.size() - 1);
    tile.Object().Local.Scale = Vec3(ARRIVED_SCALE);

    // The last tile to arrive starts the delayed unlock. That checks again when its time is up, so
    // a routine that holds the board by then, or a newly launched tile, keeps it locked.
    if (--TilesMovingToScore == 0)
        StartRoutine(EnableBoard());
    tile.Object().Destroy(LINGER_SECONDS);
}

} // namespace varnox
