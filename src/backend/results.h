#pragma once

#include "backend/accounts.h"
#include "backend/database.h"
#include "link/level_reply.h"

#include <deque>
#include <optional>
#include <vector>

namespace varnox::backend {

/// Each player's best score on each board, and the rankings that follow from them.
class Results {
public:
    explicit Results(Database& database) : database(database) {}

    /// Keeps the score if it is the player's first or best on the board.
    void Record(AccountID account, int board, int score);

    /// Both in rising order of board.
    std::deque<VarnoxResult> Of(AccountID account);
    std::vector<int> BoardsPlayedBy(AccountID account);

    /// The level reply, as yet without tiles.
    LevelReply StandingsOn(int board, AccountID account);

private:
    std::optional<int> BestScore(AccountID account, int board);
    ScoreTable ScoreTableOf(int board);
    void CountIn(int board, int score);
    void CountOut(int board, int score);

    Database& database;
};

} // namespace varnox::backend
