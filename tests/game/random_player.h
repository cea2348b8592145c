#pragma once

#include "support/headless_game.h"

#include <random>

namespace varnox::test {

/// Plays well, badly and senselessly by turns, against a server that is just as unreliable, and checks the
/// game's promises after every frame. A broken promise throws.
class RandomPlayer : public HeadlessGame {
public:
    explicit RandomPlayer(std::uint64_t seed);

    void PlayRounds(int rounds);

    /// What the rounds held, to show that the play was not idle.
    struct Tally {
        std::int64_t Points = 0;
        int Penalties = 0;
        int Darts = 0;
        int OffersTaken = 0;
        int UnreadableBoards = 0;
    } Seen;

    /// Takes a frame time of its own choosing.
    void Frame(float /*seconds*/) override;

private:
    int Below(int limit) { return static_cast<int>(dice() % static_cast<unsigned>(limit)); }
    bool OneIn(int odds) { return Below(odds) == 0; }
    Vec2 Anywhere();

    void Act();
    void Fidget();
    void TapSomeButton();
    void UseSomePowerUp();
    void SlideSomething();

    void ServeSomeRequest();
    std::string SomeLevel();
    std::string Damaged(std::string text);

    void CheckCounts();
    void CheckTiles();
    void CheckProgress(float seconds);

    std::mt19937_64 dice;
    /// Changes with every round.
    struct Mood {
        int SlideOdds = 1;
        int PowerUpOdds = 1;
        bool SavesTimerForTheOffer = false;
    } mood;

    int lastScore = 0;
    int lastGames = 0;
    std::pair<int, int> lastProgress;
    float secondsStuck = 0;
    float secondsSinceRound = 0;
};

} // namespace varnox::test
