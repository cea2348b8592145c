/*
 * Starts the real server program and talks to it over the network, both through the game's own
 * client and through raw connections. The client tests cover restarts, kills, signals, keys and
 * the files in the data folder. Raw connections send what the client never would, such as
 * oversized, broken or unfinished requests, and watch for the server to close them. The last tests
 * check the command line and the reasons for refusing to start.
 */
#include "link/level_reply.h"
#include "link/requests.h"
#include "support/command_line.h"
#include "support/linked_server.h"
#include "support/temporary_folder.h"
#include "support/test_key.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <map>

namespace varnox {
namespace {

namespace fs = std::filesystem;
using test::LinkedServer;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

constexpr int PATIENCE_MILLISECONDS = 60'000;
const GetUserRequest START_UP{"phone", "0|0|0"};
const CreateAccountRequest CREATE_ADA{"Ada", "pw", "phone"};

/// A connection that says only what the test tells it to.
class RawConnection {
public:
    explicit RawConnection(const std::string& url)
        : stream(BIO_new_connect(url.substr(url.rfind('/') + 1).c_str())) {
        // Writing to a connection that the server has closed would otherwise end the test program
        // by a signal; now the write just fails.
        std::signal(SIGPIPE, SIG_IGN);
        EXPECT_EQ(BIO_do_connect(stream.get()), 1);
    }

    void StartTls() {
        // The context may go at the end of this function, because the TLS object made from it
        // holds its own reference.
        const Owned<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_client_method()));
        // The TLS layer is put on top of the socket, and the released socket then belongs to the
        // chain that `stream` frees as a whole.
        stream.reset(BIO_push(BIO_new_ssl(context.get(), 1), stream.release()));
        EXPECT_EQ(BIO_do_handshake(stream.get()), 1);
    }

    bool Send(const std::string& text) { return BIO_puts(stream.get(), text.c_str()) > 0; }

    std::string ReadToEnd() {
        std::string text;
        std::array<char, 1024> buffer{};
        // The loop ends when the server closes the connection or a read fails, so a connection
        // that is kept open would hold the caller up.
        for (int count = 0; (count = BIO_read(stream.get(), buffer.data(), buffer.size())) > 0;)
            text.append(buffer.data(), count);
        return text;
    }

    /// Such as "HTTP/1.1 200", once the server has closed the connection; empty if it said nothing.
    std::string ReadStatus() { return ReadToEnd().substr(0, 12); }

    bool IsClosedWithin(int milliseconds) const {
        // POLLRDHUP reports that the other side has closed without reading anything, so even
        // unread data does not hide it. When the time runs out, poll gives 0.
        pollfd wanted{.fd = static_cast<int>(BIO_get_fd(stream.get(), nullptr)), .events = POLLRDHUP};
        return poll(&wanted, 1, milliseconds) == 1;
    }

private:
    Owned<BIO, BIO_free_all> stream;
};

struct ServerProgram : test::CommandLine {
    ServerProgram() : CommandLine(VARNOX_SERVER_PROGRAM) {}

    fs::path DataDir = Folder.Path / "data";
};

TEST_F(ServerProgram, ServesAllFiveExchangesAndKeepsEverythingOverARestart) {
    std::optional<LinkedServer> server(
        std::in_place, DataDir, std::vector<std::string>{"--boards", "1", "--starting-power-ups", "3"});
    EXPECT_EQ(server->Ask(START_UP), "UNKNOWN_DEVICE_ID");
    EXPECT_EQ(server->Ask(CREATE_ADA), "OK,Ada,3,3,3,0,0,phone,[LEVELDATA]");
    // Asking for the board also charges two darts, which shows in the record after the restart.
    const auto tiles = LevelReply::Read(server->Ask(GetLevelRequest{"phone", RANDOM_BOARD, "0|2|0"}).value())
                           .value()
                           .TileCodes;
    EXPECT_EQ(server->Ask(UpdateScoreRequest{"phone", 1, 180, true}), "OK");
    const std::string keys =
        test::ContentsOf(DataDir / "message.key") + test::ContentsOf(DataDir / "cert.pem");

    // The old server is destroyed before the new one starts, so the two never share the folder.
    server.emplace(DataDir);
    EXPECT_EQ(server->Ask(RecoverAccountRequest{"Ada", "pw"}),
              "OK,Ada,1,3,2,1,180,phone,[LEVELDATA]1,180,180,180|");
    EXPECT_EQ(LevelReply::Read(server->Ask(GetLevelRequest{"phone", 1, "0|0|0"}).value()).value().TileCodes,
              tiles);
    EXPECT_EQ(test::ContentsOf(DataDir / "message.key") + test::ContentsOf(DataDir / "cert.pem"), keys);
}

TEST_F(ServerProgram, AKillAmidScoreUpdatesLosesNoneThatWasAcknowledged) {
    constexpr int CLIENTS = 8;
    int acknowledged = 0;
    std::optional<LinkedServer> server(DataDir);
    ASSERT_TRUE(server->Ask(CREATE_ADA));

    // Each reply that opens sends the next request, so every client has one under way. Once the
    // server is dead no reply opens, and the chains end by themselves.
    const std::function<void()> keepSending = [&] {
        SendRequest(UpdateScoreRequest{"phone", 1, 10}, [&](const auto& request, const auto& response) {
            if (!Security::OpenReply(request, response))
                return;
            // Equality rather than "at least" makes the kill happen once, though replies already
            // on their way may still be counted.
            if (++acknowledged == 200)
                kill(server->Process.ProcessID(), SIGKILL);
            keepSending();
        });
    };
    for (int client = 0; client < CLIENTS; ++client)
        keepSending();
    // The callbacks refer to the locals above, so all requests must be over before the test
    // returns.
    server->Http.Finish(UpdateScoreRequest::PATH, LinkedServer::PATIENCE);
    ASSERT_GE(acknowledged, 200);

    server.emplace(DataDir);
    const VarnoxUser ada = UserRecord::Read(server->Ask(START_UP).value()).value().User;
    EXPECT_GE(ada.TotalGames, acknowledged);
    // Each client may have had one update stored whose reply was lost. With 200 acknowledged, 200
    // to 208 games are right.
    EXPECT_LE(ada.TotalGames, acknowledged + CLIENTS);
    // Games and points must have been saved together, even in the update that the kill cut short.
    EXPECT_EQ(ada.TotalPoints, ada.TotalGames * 10);
}

TEST_F(ServerProgram, EndsCleanlyOnEitherSignalWithRequestsUnderWay) {
    for (const int signal : {SIGTERM, SIGINT}) {
        LinkedServer server(DataDir);
        for (int request = 0; request < 8; ++request)
            SendRequest(CREATE_ADA, [](const auto&, const auto&) {});
        // Any reply will do here; it shows that the server is at work before the signal comes.
        ASSERT_TRUE(server.Ask(START_UP));

        kill(server.Process.ProcessID(), signal);
        siginfo_t end{};
        // WNOWAIT leaves the ended process to be collected again, so that the server object can
        // still wait for it.
        ASSERT_EQ(waitid(P_PID, server.Process.ProcessID(), &end, WEXITED | WNOWAIT), 0);
        EXPECT_EQ(end.si_code, CLD_EXITED);
        EXPECT_EQ(end.si_status, 0);
        // SQLite removes this file when the last connection closes in order, so its absence shows
        // that the database was closed.
        EXPECT_FALSE(exists(DataDir / "varnox.db-wal"));
    }
}

TEST_F(ServerProgram, AGameWithAnotherKeyGetsNothingDone) {
    LinkedServer server(DataDir);
    Security::SetKey(test::TEST_KEY);
    // One reply in 256 has valid padding by chance, and opens as noise.
    EXPECT_FALSE(UserRecord::Read(server.Ask(CREATE_ADA).value_or("")));

    LoadKeyFile(server.Process.KeyFile());
    // With the right key again, the device is still unknown, so the earlier request created no
    // account.
    EXPECT_EQ(server.Ask(START_UP), "UNKNOWN_DEVICE_ID");
}

TEST_F(ServerProgram, KeepsItsFilesToItsOwnerAndMakesOnlyThoseItWasNotGiven) {
    LinkedServer first(DataDir);
    // The dot stands for the data folder itself, which must be closed to others as well.
    for (const char* name : {".", "message.key", "cert.key", "varnox.db", "varnox.db-wal"})
        EXPECT_EQ(status(DataDir / name).permissions() & ~fs::perms::owner_all, fs::perms::none) << name;

    LocalServer second(VARNOX_SERVER_PROGRAM, Folder.Path / "other",
                       {"--key-file", DataDir / "message.key", "--cert", DataDir / "cert.pem", "--cert-key",
                        DataDir / "cert.key"});
    // From here on requests go to the second server, whose reply opens because it was given the
    // first one's key.
    AppInstance::Setup(second.WaitForUrl());
    EXPECT_EQ(first.Ask(START_UP), "UNKNOWN_DEVICE_ID");
    EXPECT_FALSE(exists(second.KeyFile()) || exists(second.CertificateFile()));
}

TEST_F(ServerProgram, RefusesWhatIsNoExchange) {
    const LinkedServer server(DataDir);
    const std::pair<std::string, const char*> cases[] = {
        {"GET /GetUser HTTP/1.1\r\nConnection: close\r\n\r\n", "HTTP/1.1 200"},
        {"GET /GetUsers?Msg= HTTP/1.1\r\n\r\n", "HTTP/1.1 404"},
        {"DELETE /GetUser?Msg= HTTP/1.1\r\n\r\n", "HTTP/1.1 404"},
        {"GET /GetUser?Msg=" + std::string(9000, 'A') + " HTTP/1.1\r\n\r\n", "HTTP/1.1 431"},
        {"GET /GetUser HTTP/1.1\r\nContent-Length: 5\r\n\r\n", "HTTP/1.1 413"},
        {"GET /GetUser HTTP/1.1\r\nContent-Length: 5000000000\r\n\r\n", "HTTP/1.1 413"},
        {"nonsense\r\n\r\n", ""},
    };
    for (const auto& [request, status] : cases) {
        RawConnection connection(server.Url);
        connection.StartTls();
        connection.Send(request);
        EXPECT_EQ(connection.ReadStatus(), status) << request.substr(0, 60);
    }
}

TEST_F(ServerProgram, ARequestMayHave8KiBHoweverItIsCutUp) {
    const LinkedServer server(DataDir);
    for (const auto& [size, status] : {std::pair{8192U, "HTTP/1.1 200"}, {8193, "HTTP/1.1 431"}}) {
        std::vector<std::string> pieces{"GET /GetUser HTTP/1.1\r\nConnection: close\r\na"};
        // Each ends a byte into the next line, so that a parser could always drop all that came before.
        pieces.insert(pieces.end(), 8, ": " + std::string(995, 'b') + "\r\na");
        // The first piece has 43 bytes, the eight in the middle 1000 each, and this one 6 besides
        // its filling. For 8192 the filling is 143, and 43 + 8000 + 149 = 8192.
        pieces.push_back(": " + std::string(size - 8000 - pieces.front().size() - 6, 'b') + "\r\n\r\n");

        RawConnection connection(server.Url);
        connection.StartTls();
        for (const std::string& piece : pieces)
            connection.Send(piece);
        EXPECT_EQ(connection.ReadStatus(), status) << size;
    }
}

TEST_F(ServerProgram, RequestsFollowEachOtherOnOneConnectionEachWithItsOwnLimit) {
    const LinkedServer server(DataDir);
    const std::string request = "GET /GetUser?Msg=" + std::string(5000, 'A') + " HTTP/1.1\r\n\r\n";
    RawConnection connection(server.Url);
    connection.StartTls();
    // Each request has 5030 bytes and the three together 15090, so a limit of 8192 counted over
    // the connection would refuse the second. The 404 at the end closes the connection and so ends
    // the reading.
    connection.Send(request + request + request + "GET / HTTP/1.1\r\n\r\n");
    EXPECT_THAT(connection.ReadToEnd(), MatchesRegex("(HTTP/1.1 200.*){3}HTTP/1.1 404.*"));
}

TEST_F(ServerProgram, FortyNewPlayersAtOnceAreServedButAFloodIsTurnedAway) {
    LinkedServer server(DataDir);
    std::vector<RawConnection> crowd;
    // All connections are set up before any of them sends, so that the requests arrive close
    // together.
    while (crowd.size() < 120)
        crowd.emplace_back(server.Url).StartTls();
    for (RawConnection& connection : crowd) {
        connection.Send(fmt::format("GET {} HTTP/1.1\r\nConnection: close\r\n\r\n",
                                    RequestTarget(CREATE_ADA.PATH, CREATE_ADA.Write())));
    }
    EXPECT_TRUE(server.Ask(START_UP)) << "what needs no hash is not turned away";

    std::map<std::string, int> statuses;
    for (RawConnection& connection : crowd)
        ++statuses[connection.ReadStatus()];
    // Nothing but these two statuses may occur, and a connection dropped without a reply would
    // appear as an empty one. At most one request can create the account, but a reply of
    // DUPLICATE_USER is also a 200.
    EXPECT_THAT(statuses, testing::ElementsAre(testing::Pair("HTTP/1.1 200", testing::Ge(40)),
                                               testing::Key("HTTP/1.1 503")));
    EXPECT_EQ(server.Ask(CREATE_ADA), "DUPLICATE_USER");
}

TEST_F(ServerProgram, AThousandIdleConnectionsHoldUpNobodyAndAreDroppedLikeASlowOne) {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    // A thousand sockets can exceed the usual soft limit. It is raised before the server starts,
    // because a child process inherits it.
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);

    LinkedServer server(DataDir);
    RawConnection slow(server.Url);
    slow.StartTls();
    slow.Send("GET /GetUser?Msg=");
    std::vector<RawConnection> idle;
    // These do not even begin the TLS handshake.
    while (idle.size() < 1000)
        idle.emplace_back(server.Url);

    EXPECT_EQ(server.Ask(START_UP), "UNKNOWN_DEVICE_ID");
    EXPECT_FALSE(idle.front().IsClosedWithin(0));

    // The slow connection sends a byte every 100 ms, which must not buy it more time. In a minute
    // that is at most 600 bytes, far below the size limit, so it is closed for its slowness.
    for (int waited = 0; !slow.IsClosedWithin(100); waited += 100) {
        ASSERT_LT(waited, PATIENCE_MILLISECONDS);
        slow.Send("A");
    }
    for (const RawConnection& connection : idle)
        ASSERT_TRUE(connection.IsClosedWithin(PATIENCE_MILLISECONDS));
}

TEST_F(ServerProgram, TellsItsOptionsAndItsVersion) {
    EXPECT_THAT(RunWith("--help").Output, HasSubstr("--starting-power-ups"));
    const Outcome version = RunWith("--version");
    EXPECT_EQ(version.Status, 0);
    EXPECT_THAT(version.Output, StartsWith("varnox-server "));
}

TEST_F(ServerProgram, SaysInOneLineWhyItCannotStart) {
    // This server stays up throughout: it provides the certificate files in data, an address
    // already in use and a data folder already taken.
    const LinkedServer running(DataDir);
    // One plain file serves as a bad key, a bad certificate and a data folder that cannot be one.
    std::ofstream(Folder.Path / "junk") << "junk";
    fs::create_directory(Folder.Path / "spoilt");
    // The file has the database's name but not the header that SQLite expects.
    std::ofstream(Folder.Path / "spoilt/varnox.db") << std::string(1000, 'x');

    const std::pair<std::string, const char*> cases[] = {
        {"", "--data-dir"},
        {"--data-dir d --unheard-of", "--unheard-of"},
        {"--data-dir d --boards 0", "--boards"},
        {"--data-dir d --listen 8443", "--listen"},
        {"--data-dir d --cert junk", "--cert-key"},
        {"--data-dir d --key-file junk", "key file junk"},
        {"--data-dir d --cert junk --cert-key data/cert.key", "certificate from junk"},
        {"--data-dir d --cert data/cert.pem --cert-key junk", "key from junk"},
        {"--data-dir d --listen " + running.Url.substr(running.Url.rfind('/') + 1), "in use"},
        {"--data-dir d --cert data/cert.pem --cert-key d/cert.key", "key from d/cert.key"},
        {"--data-dir junk", "data folder junk"},
        {"--data-dir spoilt", "database spoilt/varnox.db"},
        {"--data-dir data --listen 127.0.0.1:0", "another server"},
    };
    for (const auto& [arguments, reason] : cases)
        ExpectRefusal(arguments, reason);
}

} // namespace
} // namespace varnox
