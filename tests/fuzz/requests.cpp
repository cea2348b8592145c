/*
 * Plays a list of requests against an offline server and checks that its replies can be read, that
 * it logs no failure of its own and that a board stays usable for another player. The server lives
 * on between inputs, so accounts, results and scores are cleared before each one.
 */
#include "engine/random.h"
#include "fuzz/fuzz_target.h"
#include "link/text_fields.h"
#include "support/fake_services.h"
#include "support/offline_server.h"

namespace varnox::test {
namespace {

constexpr int BOARDS = 3;

/// Only the dealt tiles outlast an input, because dealing would take most of the time.
void Forget(backend::Database& database) {
    database.Transact([&] {
        for (const char* sql : {"DELETE FROM score_counts", "DELETE FROM results", "DELETE FROM accounts",
                                "UPDATE boards SET high_score = 0, star_score = 0"})
            database.Run(sql);
    });
}

bool IsSoundRecord(std::string_view text) {
    const auto record = UserRecord::Read(text);
    // Writing the record again must give the same text, so a reply in any other spelling fails
    // even if it can be read.
    return record && record->Write() == text && !record->DeviceID.empty() &&
           std::min({record->User.Timers, record->User.Darts, record->User.Scrambles}) >= 0;
}

bool IsSoundLevel(std::string_view text) {
    const auto level = LevelReply::Read(text);
    // The stored scores must agree with the list they come from. Without a star score or a top
    // list, 0 is expected; the high score is compared as text because the list holds its scores
    // that way.
    return level && level->Write() == text && level->StarScore == FindStarScore(level->Scores).value_or(0) &&
           std::to_string(level->HighScore) == (level->TopList.empty() ? "0" : level->TopList.front().Score);
}

bool IsSound(std::string_view text) {
    for (const auto fixed : {reply::ERROR_MARKER, reply::SCORE_RECORDED, reply::UNKNOWN_DEVICE_ID,
                             reply::DUPLICATE_USER, reply::UNKNOWN_USER}) {
        if (text == fixed)
            return true;
    }
    // The error marker may stand alone as a reply but not inside a longer one.
    return !Contains(text, reply::ERROR_MARKER) && (IsSoundRecord(text) || IsSoundLevel(text));
}

} // namespace

// Each line is one request: a path, a blank and a message to seal; or, without a blank, a bare target.
void Fuzz(std::string_view input) {
    static OfflineServer server(BOARDS);
    Forget(server.Database);
    // Seeding for each input keeps its random draws from depending on the inputs before it.
    Random::Seed(1);
    const CapturedLog log;
    server.Ask(CreateAccountRequest{"Witness", "secret", "witness"});

    for (const std::string_view line : Split(input, '\n')) {
        // Only the first blank divides the line, so a message may contain blanks itself.
        const std::size_t blank = line.find(' ');
        const auto text = blank == std::string_view::npos
                              ? server.AskRaw(line)
                              : server.Ask(line.substr(0, blank), line.substr(blank + 1));
        Check(!text || IsSound(*text), "every reply is one that the game can read");
    }

    // This player's account was made before the input ran, and its request must still succeed
    // after whatever the input did.
    const std::string board = server.Ask(GetLevelRequest{"witness", 1, "0|0|0"});
    Check(board != reply::ERROR_MARKER && IsSound(board), "nobody can spoil a board for another player");
    Check(log.Lines.empty(), "no input makes the server itself fail");
}

} // namespace varnox::test
