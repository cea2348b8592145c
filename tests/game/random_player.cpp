/*
 * Plays the headless game by dice and acts as its server too. PlayRounds draws a mood for each
 * round and calls Act until the user's game count moves on. Act slides, taps, uses power-ups,
 * pushes stray input or just lets time pass, and the frames run through Frame, which may answer a
 * waiting request and then checks the board. The checks compare the game with what they noted a
 * frame earlier, so their order matters. Every choice made here draws on the one seeded generator,
 * so an added or moved draw changes the run that a seed gives.
 */
#include "game/random_player.h"

#include "board/letter_functions.h"
#include "link/app_instance.h"
#include "link/requests.h"
#include "support/word_finder.h"

#include <fmt/format.h>

#include <array>
#include <bitset>

namespace varnox::test {
namespace {

using State = Board::GameState;

constexpr std::array BUTTONS{"Play a random board",
                             "Board of the day",
                             "Boards played",
                             "GameBoardRow",
                             "How to play",
                             "Next",
                             "Close",
                             "Back",
                             "Play",
                             "Use a timer",
                             "End the round",
                             "OK"};
constexpr std::array POWER_UPS{"TimerButton", "DartButton", "ScrambleButton"};
/// Many times what a round and the dawdling before it take.
constexpr float LONGEST_WAIT_FOR_A_ROUND = 2000;

void Require(bool holds, const char* promise) {
    if (!holds)
        throw std::runtime_error(std::string("broken: ") + promise);
}

} // namespace

// The window size, from 400 by 900 to 1199 by 1799 pixels, is set before the launch. The reply
// then logs in a player with no games and no points, which is where PlayRounds starts to count.
RandomPlayer::RandomPlayer(std::uint64_t seed) : dice(seed) {
    Display.Pixels = {400 + Below(800), 900 + Below(900)};
    Launch(seed);
    Reply(fmt::format("OK,Robin,{},{},{},0,0,abc,[LEVELDATA]", Below(12), Below(12), Below(12)));
}

void RandomPlayer::PlayRounds(int rounds) {
    constexpr std::array ODDS{4, 30, 200};
    for (int round = 0; round < rounds; ++round) {
        // Both odds are drawn apart, so a round can be full of slides and poor in power-ups, or
        // the reverse.
        mood = {ODDS.at(Below(ODDS.size())), ODDS.at(Below(ODDS.size())), OneIn(2)};
        // Rounds are counted from the player's first game, not from this call. After
        // PlayRounds(2), a second PlayRounds(2) would find a count of 2 and do nothing.
        while (AppInstance::User.TotalGames == round)
            Act();
    }
    Seen.Points = AppInstance::User.TotalPoints;
}

Vec2 RandomPlayer::Anywhere() {
    const Rect area = GetScene().MainCamera.View.Grown(1);
    // The factors run from 0 to 1 in thousandths with both ends included. The braces fix the order
    // of the two draws, which parentheses would leave to the compiler.
    return area.Min + area.Size() * Vec2{Below(1001), Below(1001)} / 1000.0f;
}

void RandomPlayer::Act() {
    const Board& board = GetBoard();
    const bool isAroundBuzzer =
        board.gameState == State::BuzzerTime || (board.IsRunning() && board.SecondsLeft < 1);
    // Near the buzzer every second act is a power-up; otherwise it is one in 20, 150 or 1000, by
    // the mood. Each later branch shares only what is left: with slide odds of 4, that is a
    // quarter for fidgeting, 3/16 for slides and 9/32 each for a tap and a plain frame.
    if (OneIn(isAroundBuzzer ? 2 : 5 * mood.PowerUpOdds)) {
        UseSomePowerUp();
    } else if (OneIn(mood.SlideOdds)) {
        Fidget();
    } else if (OneIn(mood.SlideOdds)) {
        SlideSomething();
    } else if (OneIn(2)) {
        TapSomeButton();
    } else {
        Frame(0);
    }
}

/// Several events in one frame, in any order, sensible or not.
void RandomPlayer::Fidget() {
    for (int count = Below(4); count > 0; --count) {
        const std::array<InputEvent, 6> events{PointerDown{OnScreen(Anywhere())},
                                               PointerMove{OnScreen(Anywhere())},
                                               PointerUp{},
                                               PointerUp{},
                                               WheelTurn{static_cast<float>(Below(9) - 4)},
                                               Key::Enter};
        GetScene().Input.Push(events.at(Below(events.size())));
    }
    // Runs one to four frames, so the pushed events always meet at least one.
    for (int frames = Below(4); frames >= 0; --frames)
        Frame(0);
}

void RandomPlayer::TapSomeButton() {
    const std::string_view name = BUTTONS.at(Below(BUTTONS.size()));
    if (!IsShown(name))
        return;
    // By its place, because a reply can take the button away before the press.
    Tap(Find(name).WorldPosition());
    // Counted only if the board runs after the tap, since the tap alone does not show that the
    // offer was taken.
    Seen.OffersTaken += name == "Use a timer" && GetBoard().IsRunning() ? 1 : 0;
}

void RandomPlayer::UseSomePowerUp() {
    // An earlier act may have left the pointer held down on purpose, and a new press has to begin
    // from a released one.
    Release();
    const std::string_view name = POWER_UPS.at(Below(POWER_UPS.size()));
    if (!IsShown(name) || (name == "TimerButton" && mood.SavesTimerForTheOffer))
        return;
    Press(Find(name).WorldPosition());
    // Looked at before the release below, which may end the dart mode.
    Seen.Darts += GetBoard().IsBoardInDartMode ? 1 : 0;
    if (OneIn(2))
        MoveTo(Anywhere());
    if (!OneIn(4))
        Release();
}

void RandomPlayer::SlideSomething() {
    const Board& board = GetBoard();
    std::optional<Move> move;
    // A word is searched for only on a resting board with tiles. One time in twelve the search is
    // skipped, and then, as when no word is found, two random cells are joined, which may even be
    // the same cell.
    if (board.IsShown() && board.IsAtRest() && !board.AllTiles.empty() && !OneIn(12))
        move = FindWordSlide(Letters());
    if (!move)
        move = Move{{Below(BOARD_COLUMNS), Below(BOARD_ROWS)}, {Below(BOARD_COLUMNS), Below(BOARD_ROWS)}};

    Release();
    Drag(move->From, move->To);
    if (!OneIn(8))
        Release();
}

void RandomPlayer::ServeSomeRequest() {
    // The caller makes sure that something is pending; with an empty list Below would divide by 0.
    const int index = Below(static_cast<int>(Http.Pending.size()));
    const std::string reply = Request(index).starts_with(GetLevelRequest::PATH) ? SomeLevel() : "OK";
    // Of 1000 requests about 100 vanish without an answer, 90 fail, 200 get a damaged reply and
    // 610 a whole one.
    if (OneIn(10)) {
        Http.Pending.erase(Http.Pending.begin() + index);
    } else if (OneIn(10)) {
        Fail(static_cast<TransferState>(Below(8)), index);
    } else {
        Reply(OneIn(4) ? Damaged(reply) : reply, index);
    }
}

std::string RandomPlayer::SomeLevel() {
    LevelReply level{
        .LevelID = 1 + Below(20), .HighScore = Below(400), .StarScore = Below(3), .PersonalBest = Below(200)};
    // One level in five falls short, with anything from no tile to one below the limit.
    for (int count = OneIn(5) ? Below(LevelReply::MOST_TILES) : LevelReply::MOST_TILES; count > 0; --count) {
        const char letter = LetterFunctions::GetRandomWeightedLetter();
        level.TileCodes.push_back(TileCode{letter, OneIn(25), OneIn(25)}.Write());
    }
    // Up to 13 players, more than the ten top list entries that a reader keeps.
    for (int players = Below(14); players > 0; --players) {
        ++level.Scores[TableKeyOf(Below(400))];
        level.TopList.push_back({"Robin", "1"});
    }
    return level.Write();
}

std::string RandomPlayer::Damaged(std::string text) {
    constexpr std::array SPLINTERS{"", "|", ",", "-", "99999999999", "2147483647", "\xff", "~ERROR~"};
    const int place = Below(static_cast<int>(text.size()));
    // A length of 0 inserts the splinter without removing anything, and a length past the end cuts
    // off the rest. "OK" at place 1 with length 2 and a comma becomes "O,".
    const int length = OneIn(3) ? Below(2000) : Below(3);
    return text.replace(place, length, SPLINTERS.at(Below(SPLINTERS.size())));
}

void RandomPlayer::Frame(float /*seconds*/) {
    // Nothing is served until the constructor's reply has brought a name, so chance cannot lose or
    // spoil the login.
    if (AppInstance::User.PlayerName && !Http.Pending.empty() && OneIn(30))
        ServeSomeRequest();

    // A third of the frames take a slow 0.1 seconds, the others 0 to 0.049, so frames in which no
    // time passes occur too.
    const float seconds = OneIn(3) ? 0.1f : static_cast<float>(Below(50)) / 1000;
    const int failsBefore = GetBoard().FailCount;
    HeadlessGame::Frame(seconds);
    Seen.Penalties += GetBoard().FailCount > failsBefore ? 1 : 0;
    if (OneIn(200))
        Paint();

    // The exchange empties the log, so each line is judged and counted once.
    for (const std::string& line : std::exchange(DebugLog.Lines, {})) {
        Require(!line.starts_with("The board is not full"), "every search sees a full board");
        Seen.UnreadableBoards += line.ends_with("cannot be read") ? 1 : 0;
    }
    // Has to come before CheckProgress, which updates lastGames. In the frame that ends a round
    // the two game counts still differ here, so the score may rise once more; in the other order
    // it would already be held to be final.
    CheckCounts();
    CheckProgress(seconds);
    if (GetBoard().IsShown())
        CheckTiles();
}

void RandomPlayer::CheckCounts() {
    const Board& board = GetBoard();
    const VarnoxUser& user = AppInstance::User;
    Require(board.LockHolders <= 1, "at most one board routine runs");
    Require(board.LockHolders == 0 || board.ProcessingBoard, "the lock holds while a routine runs");
    Require(std::min({user.Timers, user.Darts, user.Scrambles, board.DartCount, board.TilesMovingToScore,
                      board.LockHolders}) >= 0,
            "no count falls below 0");

    // From here on lastScore is the present score and before is that of the previous frame.
    const int before = std::exchange(lastScore, board.GetScore());
    if (board.gameState == State::PreGameScreen) {
        Require(lastScore == 0, "a board scores nothing before it is played");
    } else if (user.TotalGames == lastGames && Panels().GameOverPanel->IsShown()) {
        Require(lastScore == before, "the score that was sent is final");
    } else {
        Require(lastScore >= before, "the score never falls within a round");
    }
}

void RandomPlayer::CheckTiles() {
    const Board& board = GetBoard();
    std::bitset<std::size_t{BOARD_COLUMNS} * BOARD_ROWS> cells;
    for (const auto& tile : board.AllTiles) {
        Require(tile->X >= 0 && tile->X < BOARD_COLUMNS && tile->Y >= 0 && tile->Y < BOARD_ROWS,
                "every tile is on the board");
        // The check above keeps the index within the set. Two tiles in one cell set the same bit,
        // which leaves the count below the number of tiles.
        cells.set(tile->Y * BOARD_COLUMNS + tile->X);
        if (board.IsAtRest()) {
            // One cell is one world unit, so a resting tile's position equals its column and row.
            const Vec2 gap = glm::abs(Vec2(tile->Object().WorldPosition()) - Vec2(tile->X, tile->Y));
            Require(gap.x + gap.y < 0.01f, "a tile at rest is shown in its cell");
        }
    }
    Require(cells.count() == board.AllTiles.size(), "no two tiles share a cell");
    Require(cells.all() || !board.IsAtRest() || board.gameState == State::PreGameScreen,
            "a board that takes touches is full");
}

void RandomPlayer::CheckProgress(float seconds) {
    const Board& board = GetBoard();
    const bool isInPlay = board.IsShown() && (board.IsRunning() || board.gameState == State::Pregame);
    const bool isStuck = !board.IsAtRest() || (board.IsBoardInDartMode && !GetScene().Input.IsTouchHeld());
    const std::pair progress{board.TileUseCount, board.FailCount};
    const bool hasMovedOn = std::exchange(lastProgress, progress) != progress;
    // Adds up game time, not real time, and starts again at 0 once a tile is used, a fail is
    // counted or the board is free.
    secondsStuck = isInPlay && isStuck && !hasMovedOn ? secondsStuck + seconds : 0;
    // The allowance grows with the fails: after 3 of them it is 8 seconds, and 3 more are granted
    // before the board counts as stuck.
    const auto longestPenalty = static_cast<float>(2 * board.FailCount + 2);
    Require(secondsStuck < longestPenalty + 3, "the board always unlocks");

    const int games = AppInstance::User.TotalGames;
    secondsSinceRound = std::exchange(lastGames, games) == games ? secondsSinceRound + seconds : 0;
    Require(secondsSinceRound < LONGEST_WAIT_FOR_A_ROUND, "every round ends and the next can be played");
}

} // namespace varnox::test
