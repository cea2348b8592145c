#pragma once

#include "engine/audio.h"
#include "engine/http.h"
#include "engine/scene_object.h"
#include "link/score_table.h"

#include <optional>
#include <string>
#include <vector>

namespace varnox {

class GameOver;
class Label;
class PanelLookups;
class PowerUpDisplay;
class ScoreBarScript;
class SoundSource;
class Tile;
class TimerButton;
struct LevelReply;

/// One round of play after another. The tiles and the dart are the children of this component's object, and
/// cell (X, Y) lies at the world point (X, Y), counted from the bottom left.
class Board : public Component {
public:
    enum class GameState {
        /// The board is ready; the first touch of a tile starts the clock.
        Pregame,
        Started,
        /// Never entered.
        Ended,
        /// The clock has run out, and the cascades under way finish.
        BuzzerTime,
        /// The out-of-time offer or the game-over screen is shown.
        GameOver,
        /// A board is asked for, or waits behind the Play button.
        PreGameScreen,
    };

    static constexpr int ROUND_SECONDS = 90;

    // Set by the scene.
    Handle<PanelLookups> PanelLookup;
    int Width = 0;
    int Height = 0;
    int MinWordSize = 0;
    ObjectTemplate TilePrefab;
    std::vector<SoundClip> BalloonSounds;
    Handle<SoundSource> MusicLoop;
    Handle<SoundSource> TimerSound;
    Handle<SoundSource> FailSound;
    Handle<SoundSource> EndRoundTimer;
    Handle<ScoreBarScript> ScoreBar;
    Handle<varnox::PowerUpDisplay> PowerUpDisplay;
    Handle<TimerButton> timerButton;
    Handle<GameOver> gameOverScript;
    Handle<Label> txtScore;
    Handle<Label> txtTimer;
    Handle<Label> txtGameNumberOnBoard;
    Handle<Label> txtWorldRank;
    /// Its object's parent is the penalty box.
    Handle<Label> txtPenalty;
    Handle<Label> txtLoadingGameBoard;
    Handle<Label> txtGameNumber;
    Handle<Label> txtStarScore;
    Handle<Label> txtYourScore;
    Handle<SceneObject> RankedScoreContainer;
    std::vector<Handle<SceneObject>> RankedScoreRows;
    Handle<SceneObject> PlayGameButton;

    // What the game server says of the board.
    int Level = 0;
    int HighScore = 0;
    int StarScore = 0;
    int ServerStarScore = 0;
    bool UpdateServerStarScore = false;
    int PersonalBest = 0;
    ScoreTable CompiledScores;

    // The round.
    GameState gameState = GameState::Pregame;
    /// The tiles that stand on the board. Each knows its own cell; there is no grid.
    std::vector<Handle<Tile>> AllTiles;
    int TileUseCount = 0;
    float SecondsLeft = ROUND_SECONDS;
    float BuzzerTimeWithoutMatch = 0;
    bool IsEndRoundTimerOn = false;
    int FailCount = 0;
    /// The round's free darts.
    int DartCount = 1;

    // What keeps the player's hands off the tiles.
    /// The lock. See `BoardLock`.
    bool ProcessingBoard = false;
    /// How many routines hold the lock: never more than one.
    int LockHolders = 0;
    int TilesMovingToScore = 0;
    bool IsBoardInDartMode = false;

    /// Resets the round and asks the game server for a board: a number, `RANDOM_BOARD` or `BOARD_OF_THE_DAY`.
    void StartBoard(int levelToPlay);
    void ResetPanelsAndObjectsActiveState();
    void ClickPlayGame();

    // The two answers to the out-of-time offer.
    void ClickUseTimer();
    void ClickEndGame();

    int GetScore() const { return Score; }
    void DisplaySecondsLeft();

    bool IsRunning() const { return gameState == GameState::Started; }
    bool IsAtRest() const { return !ProcessingBoard && TilesMovingToScore == 0; }
    /// Releases the lock, unless a routine holds it or a tile is on its way to the score.
    void TryUnlock();

    /// The board routine, which follows every change of the board. `firstCheck` says that the change was the
    /// player's slide; the other three then describe it as `SlideLine` takes them.
    Routine ProcessBoard(bool firstCheck = false, int totalDragDistance = 0, int rowNumber = 0,
                         int colNumber = 0);
    /// The tiles of every word on the board, each once. Adds the long-word bonus to the score.
    std::vector<Handle<Tile>> CheckForMatches(int minLength, bool firstCheck);

    /// Puts a tile into every empty cell: from the level's codes while they last, then at random.
    void FillTilesFromLevelData();
    /// Moves a row or a column round by so many cells. The number of the other is -1.
    void SlideLine(int rowNumber, int colNumber, int distance);
    /// From left to right.
    std::vector<Handle<Tile>> TilesInRow(int y) const;
    /// From top to bottom.
    std::vector<Handle<Tile>> TilesInColumn(int x) const;
    void TakeOffBoard(Tile& tile);
    /// Plays one of the first `choices` balloon sounds on a tile.
    void PlayBalloonSound(const Tile& tile, std::size_t choices) const;

private:
    static constexpr int ExtraLetterBonus = 10;

    void OnCreate() override;
    void OnFrame(float frameSeconds) override;

    void ClearLastRound();
    void EndDragAndDart();

    void GetLevel(int level);
    void AfterGetLevel(int requestNumber, const HttpRequest& request,
                       const std::optional<HttpResponse>& response);
    void ShowLevel(const LevelReply& reply);
    void ShowTopList(const LevelReply& reply);

    Tile& FillTileAt(int x, int y, std::optional<char> letter, bool isTimerTile, bool isDartCollect);

    float BeginPenalty();
    void EndPenalty();
    void MarkMatches(const std::vector<Handle<Tile>>& matches, bool firstCheck);
    float LaunchMatches(const std::vector<Handle<Tile>>& matches);
    void SendToScore(Tile& tile);
    void ArriveAtScore(Tile& tile);
    Routine EnableBoard();

    void CountDown(float frameSeconds);
    void SetEndRoundWarning(bool on);
    void WaitForQuiet(float frameSeconds);
    void ShowOutOfTimeOffer();
    void ShowGameOver();

    int Score = 0;
    std::vector<std::string> LevelTiles;
    int LastSecondsLeft = -99;
    /// Counts the board requests, so that a reply can tell whether it is still wanted.
    int latestRequest = 0;
};

} // namespace varnox
