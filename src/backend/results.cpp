/*
 * Stores best scores and keeps what is derived from them in step: the count of players at each
 * score, and the high and star score of the board. Recording a score updates all of these, so that
 * the reading methods need not go through a board's results to rebuild its score table.
 */
#include "backend/results.h"

namespace varnox::backend {

void Results::Record(AccountID account, int board, int score) {
    const auto best = BestScore(account, board);
    // An equal score changes nothing either, so the row keeps its id and with it its place among
    // ties.
    if (best && *best >= score)
        return;

    // The unique pair of account and board makes this drop the old row and insert one with a new
    // id.
    database.Run("REPLACE INTO results (account, board, score) VALUES (?, ?, ?)", account, board, score);
    // A player counts once a board: going from 120 to 150 takes one from the count for 120 and
    // adds one to that for 150. A first score has nothing to take out.
    if (best)
        CountOut(board, *best);
    CountIn(board, score);
    // Comes after the counting, because the star score is worked out from the new counts.
    database.Run("UPDATE boards SET high_score = max(high_score, ?), star_score = ? WHERE id = ?", score,
                 FindStarScore(ScoreTableOf(board)).value(), board);
}

std::deque<VarnoxResult> Results::Of(AccountID account) {
    std::deque<VarnoxResult> results;
    for (const auto& [board, highScore, starScore, score] : database.Rows<int, int, int, int>(
             "SELECT board, high_score, star_score, score FROM results JOIN boards ON boards.id = board "
             "WHERE account = ? ORDER BY board",
             account))
        results.push_back({board, highScore, starScore, score});
    return results;
}

std::vector<int> Results::BoardsPlayedBy(AccountID account) {
    std::vector<int> boards;
    for (const auto& [board] :
         database.Rows<int>("SELECT board FROM results WHERE account = ? ORDER BY board", account))
        boards.push_back(board);
    return boards;
}

LevelReply Results::StandingsOn(int board, AccountID account) {
    LevelReply level{.LevelID = board,
                     .PersonalBest = BestScore(account, board).value_or(0),
                     .Scores = ScoreTableOf(board)};
    // Throws if the board has no row.
    std::tie(level.HighScore, level.StarScore) =
        database.Row<int, int>("SELECT high_score, star_score FROM boards WHERE id = ?", board).value();
    for (const auto& [name, score] : database.Rows<std::string, int>(
             "SELECT name, score FROM results JOIN accounts ON accounts.id = account "
             "WHERE board = ? ORDER BY score DESC, results.id LIMIT ?",
             board, LevelReply::TOP_LIST_PLACES))
        level.TopList.push_back({name, std::to_string(score)});
    return level;
}

std::optional<int> Results::BestScore(AccountID account, int board) {
    return database.Value<int>("SELECT score FROM results WHERE account = ? AND board = ?", account, board);
}

ScoreTable Results::ScoreTableOf(int board) {
    ScoreTable scores;
    for (const auto& [score, players] : database.Rows<int, int>(
             "SELECT score, players FROM score_counts WHERE board = ? ORDER BY score", board))
        scores.emplace_hint(scores.end(), score, players);
    return scores;
}

void Results::CountIn(int board, int score) {
    // The first player at a score makes the row with 1; the next one hits the primary key and
    // raises it to 2.
    database.Run("INSERT INTO score_counts VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET players = players + 1",
                 board, TableKeyOf(score));
}

void Results::CountOut(int board, int score) {
    const int key = TableKeyOf(score);
    // The delete must come first. The other way round, a count of 2 would drop to 1 and then be
    // deleted, losing a player.
    database.Run("DELETE FROM score_counts WHERE board = ? AND score = ? AND players = 1", board, key);
    database.Run("UPDATE score_counts SET players = players - 1 WHERE board = ? AND score = ?", board, key);
}

} // namespace varnox::backend
