// The real server process, measured through the game's own link over TLS on loopback.

#include "backend/accounts.h"
#include "backend/boards.h"
#include "backend/results.h"
#include "link/deployment.h"
#include "link/requests.h"
#include "measure.h"
#include "support/linked_server.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>

#include <deque>
#include <thread>

namespace varnox {
namespace {

using test::LinkedServer;
using test::TemporaryFolder;

constexpr int STARTS = 9;
/// The two sides of a ratio take turns, so that a busy moment of the machine falls on both.
constexpr int TURNS = 7;
constexpr int CLIENTS = 16;
constexpr int WRITES_A_TURN = 1600;
constexpr int BOARD_REQUESTS = 1000;

struct Crowd {
    int Board = 0;
    int Players = 0;
};
constexpr Crowd FEW{1, 100};
constexpr Crowd MANY{2, 100'000};

std::string DeviceOf(int player) {
    return fmt::format("device{}", player);
}

/// One player in a hundred has 300 or more, each a score of their own, which is the most work for the server.
int ScoreOf(int player, const Crowd& crowd) {
    const int ordinary = crowd.Players - crowd.Players / 100;
    return player < ordinary ? player * 300 / ordinary : 300 + player - ordinary;
}

void Populate(const std::filesystem::path& dataDir) {
    backend::Database database(dataDir / deployment::DATABASE_FILE);
    backend::Accounts accounts(database);
    backend::Boards boards(database, MANY.Board);
    backend::Results results(database);
    database.Transact([&] {
        for (int player = 0; player < MANY.Players; ++player) {
            const auto account = accounts.Create(fmt::format("Player {}", player), "", DeviceOf(player), 0);
            for (const Crowd& crowd : {FEW, MANY}) {
                if (player < crowd.Players && boards.Provide(crowd.Board))
                    results.Record(account, crowd.Board, ScoreOf(player, crowd));
            }
        }
    });
}

void MeasureFirstStart() {
    std::vector<double> seconds;
    for (int start = 0; start < STARTS; ++start) {
        const TemporaryFolder folder;
        std::optional<LocalServer> server;
        seconds.push_back(
            SecondsOf([&] { server.emplace(VARNOX_SERVER_PROGRAM, folder.Path).WaitForUrl(); }));
    }
    Report("server_first_start", Median(seconds) * 1e3, "ms");
}

void MeasureBoardRequests(LinkedServer& server) {
    const auto secondsFor = [&](const Crowd& crowd) {
        std::optional<std::string> text;
        const double seconds = SecondsOf([&] {
            text = server.Ask(GetLevelRequest{DeviceOf(0), crowd.Board, "0|0|0"});
        });
        if (WorldRank(LevelReply::Read(text.value()).value().Scores, 0) != crowd.Players + 1)
            throw std::runtime_error("a level reply misses players");
        return seconds;
    };
    std::vector<double> few;
    std::vector<double> many;
    for (int request = 0; request < BOARD_REQUESTS; ++request) {
        few.push_back(secondsFor(FEW));
        many.push_back(secondsFor(MANY));
    }
    Report("board_request_100", Median(few) * 1e6, "us");
    Report("board_request_100k", Median(many) * 1e6, "us");
    Report("board_request_100k_vs_100", Median(many) / Median(few), "ratio");
}

/// Sends each score as soon as the last is acknowledged. Every one is a new personal best, the costliest
/// kind.
void SendScores(CurlHttpClient& http, int player, int turn) {
    constexpr int COUNT = WRITES_A_TURN / CLIENTS;
    for (int score = turn * COUNT; score < (turn + 1) * COUNT; ++score) {
        const UpdateScoreRequest request{DeviceOf(player), FEW.Board, score, true};
        bool isAcknowledged = false;
        http.Get(AppInstance::ServerURL + RequestTarget(request.PATH, request.Write()),
                 [&](const auto& sent, const auto& response) {
                     isAcknowledged = Security::OpenReply(sent, response).has_value();
                 });
        http.Finish(request.PATH, LinkedServer::PATIENCE);
        if (!isAcknowledged)
            throw std::runtime_error("a score update failed");
    }
}

void MeasureScoreUpdates(LinkedServer& server, const std::filesystem::path& dataDir) {
    SQLite::Database bare((dataDir / "bare.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    bare.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE rows (value)");
    SQLite::Statement insert(bare, "INSERT INTO rows VALUES (1)");

    std::deque<CurlHttpClient> clients;
    while (clients.size() < CLIENTS)
        clients.emplace_back(HttpOptions{.CaFile = server.Process.CertificateFile()});

    std::vector<double> commits;
    std::vector<double> updates;
    for (int turn = 1; turn <= TURNS; ++turn) {
        const double committing = SecondsOf([&] {
            for (int row = 0; row < WRITES_A_TURN; ++row) {
                insert.exec();
                insert.reset();
            }
        });
        commits.push_back(WRITES_A_TURN / committing);
        const double updating = SecondsOf([&] {
            std::vector<std::jthread> threads;
            for (int player = 0; player < CLIENTS; ++player)
                threads.emplace_back(SendScores, std::ref(clients[player]), player, turn);
        });
        updates.push_back(WRITES_A_TURN / updating);
    }
    Report("raw_commits", Median(commits), "1/s");
    Report("score_updates", Median(updates), "1/s");
    Report("score_updates_vs_raw_commits", Median(updates) / Median(commits), "ratio");
}

} // namespace
} // namespace varnox

int main() {
    using namespace varnox;
    MeasureFirstStart();

    const TemporaryFolder folder;
    Populate(folder.Path);
    LinkedServer server(folder.Path);
    MeasureBoardRequests(server);
    MeasureScoreUpdates(server, folder.Path);
}
