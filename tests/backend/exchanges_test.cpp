/*
 * Puts requests to the exchanges without a network and checks the replies, the stored totals and
 * the log. The fixture creates the player Ada, and its helpers join further players, report rounds
 * and fetch records or boards. Some of these calls also charge power-ups, so their order matters
 * in the tests that follow a stock. The later tests send malformed messages and break the database
 * on purpose.
 */
#include "backend/exchanges.h"

#include "support/fake_services.h"
#include "support/offline_server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace varnox::backend {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

constexpr int BOARDS = 3;

/// Each player's device bears the player's name.
struct GameServer : testing::Test, test::OfflineServer {
    GameServer() : OfflineServer(BOARDS) { Join("Ada"); }

    void Join(const std::string& name) {
        // A refusal such as DUPLICATE_USER does not read as a record and fails the test here.
        ASSERT_TRUE(UserRecord::Read(Ask(CreateAccountRequest{name, "pw", name})));
    }

    void Play(const std::string& name, int board, int score, const std::string& flags = "0|0|0") {
        // Both values of 777 are decoys: the tests expect standings worked out from the scores
        // alone.
        const auto message = fmt::format("DeviceID={}&LevelID={}&Score={}&Data={}|777&StarScore=777", name,
                                         board, score, flags);
        ASSERT_EQ(Ask("/UpdateScore", message), "OK");
    }

    VarnoxUser StartUp(const std::string& name, const std::string& uncommitted = "0|0|0") {
        return UserRecord::Read(Ask(GetUserRequest{name, uncommitted})).value().User;
    }

    LevelReply Level(const std::string& name, int board, const std::string& uncommitted = "0|0|0") {
        LevelReply level = LevelReply::Read(Ask(GetLevelRequest{name, board, uncommitted})).value();
        // Entries that count nobody are dropped, so that the tests need to list only the scores
        // that players hold.
        std::erase_if(level.Scores, [](const auto& entry) { return entry.second == 0; });
        return level;
    }

    /// As "timers|darts|scrambles", by a way that charges nothing.
    std::string StockOfAda() {
        const VarnoxUser user = UserRecord::Read(Ask(RecoverAccountRequest{"Ada", "pw"})).value().User;
        return PowerUpCounts{user.Timers, user.Darts, user.Scrambles}.Write();
    }
};

TEST_F(GameServer, AnAccountIsCreatedOnceFoundByItsDeviceAndRecoveredByItsPassword) {
    const std::string record = "OK,Zoë,10,10,10,0,0,phone,[LEVELDATA]";
    EXPECT_EQ(Ask(GetUserRequest{"phone", "0|0|0"}), "UNKNOWN_DEVICE_ID");
    EXPECT_EQ(Ask(CreateAccountRequest{"Zoë", "open sesame", "phone"}), record);
    EXPECT_EQ(Ask(CreateAccountRequest{"Zoë", "other", "tablet"}), "DUPLICATE_USER");
    // The refused attempt from the tablet has left the first account as it was.
    EXPECT_EQ(Ask(GetUserRequest{"phone", "0|0|0"}), record);

    EXPECT_EQ(Ask(RecoverAccountRequest{"Zoë", "open sesame"}), record);
    // A wrong password gets the same reply as an unknown name, so the reply does not tell which
    // names exist.
    EXPECT_EQ(Ask(RecoverAccountRequest{"Zoë", "other"}), "UNKNOWN_USER");
    for (const char* name : {"Nobody", "Smith, John", "john.smith@mail.example", "~ERROR~", ""})
        EXPECT_EQ(Ask(RecoverAccountRequest{name, "open sesame"}), "UNKNOWN_USER") << name;
}

TEST_F(GameServer, KeepsOnlyASaltedHashOfAPassword) {
    Join("Bo");
    const auto hashes =
        Database.Transact([&] { return Database.Rows<std::string>("SELECT password_hash FROM accounts"); });
    EXPECT_THAT(std::get<0>(hashes.at(0)), testing::StartsWith("$argon2id$"));
    // Ada and Bo have the same password, so only the salt can make their hashes differ.
    EXPECT_NE(hashes.at(0), hashes.at(1));
}

TEST_F(GameServer, ADeviceIdentifierThatIsEmptyUnfitOrTakenIsReplaced) {
    int player = 0;
    // In turn: empty, with the comma that separates the fields of a record, equal to an error
    // reply, equal to the marker inside a record, too long, and already Ada's.
    for (const std::string& deviceId :
         {std::string(), std::string("a,b"), std::string("~ERROR~"), std::string("[LEVELDATA]"),
          std::string(500, 'x'), std::string("Ada")}) {
        const std::string name = fmt::format("Player {}", ++player);
        const auto record = UserRecord::Read(Ask(CreateAccountRequest{name, "pw", deviceId})).value();
        EXPECT_THAT(record.DeviceID, MatchesRegex("[0-9A-F]{32}"));
        EXPECT_EQ(StartUp(record.DeviceID).PlayerName, name);
    }
    // The last player asked for Ada's identifier, which must still lead to Ada.
    EXPECT_EQ(StartUp("Ada").PlayerName, "Ada");
}

TEST_F(GameServer, ABoardAndTheBoardOfTheDayAreTheSameForEverybody) {
    Join("Bo");
    EXPECT_EQ(Level("Ada", 1).TileCodes.size(), 96U);
    EXPECT_EQ(Level("Ada", 1), Level("Bo", 1));
    EXPECT_NE(Level("Ada", 1).TileCodes, Level("Ada", 2).TileCodes);

    // Midnight can fall on one side of Bo's request, but not on both.
    const LevelReply before = Level("Ada", BOARD_OF_THE_DAY);
    const LevelReply between = Level("Bo", BOARD_OF_THE_DAY);
    EXPECT_THAT(between, testing::AnyOf(before, Level("Ada", BOARD_OF_THE_DAY)));
    // The reply bears the number of an actual board, and asking for that number gives the same
    // reply.
    EXPECT_EQ(between, Level("Bo", between.LevelID));
}

TEST_F(GameServer, ARandomBoardIsOneThatThePlayerHasNotPlayed) {
    // A round with a score of 0 still counts as played, which leaves board 2 as the only new one
    // of three.
    Play("Ada", 3, 0);
    Play("Ada", 1, 50);
    for (int request = 0; request < 20; ++request)
        EXPECT_EQ(Level("Ada", RANDOM_BOARD).LevelID, 2);
}

TEST_F(GameServer, TotalsCountEveryRoundAndResultsOnlyTheBest) {
    Join("Bo");
    Play("Bo", 2, 100'000);
    for (const int score : {40, 320, 180})
        Play("Ada", 2, score);
    Play("Ada", 1, 0);

    const VarnoxUser ada = StartUp("Ada");
    EXPECT_EQ(ada.TotalGames, 4);
    // All of Ada's rounds add up, 40 + 320 + 180 + 0, although 320 alone stands as the best on
    // board 2.
    EXPECT_EQ(ada.TotalPoints, 540);
    EXPECT_THAT(ada.Results, ElementsAre(VarnoxResult{1, 0, 1, 0}, VarnoxResult{2, 100'000, 100'000, 320}));
    EXPECT_EQ(Level("Ada", 2).Scores, (ScoreTable{{320, 1}, {100'000, 1}}));
}

TEST_F(GameServer, WorksOutTheStandingsItselfAndRanksTiesByWhoWasFirst) {
    Play("Ada", 1, 10);
    int player = 0;
    // The players are named a to k in this order, so d and e tie at 150 and h reaches 350 before
    // Ada does.
    for (const int score : {0, 99, 100, 150, 150, 299, 300, 350, 520, 20, 30}) {
        const std::string name(1, static_cast<char>('a' + player++));
        Join(name);
        Play(name, 1, score);
    }
    Play("Ada", 1, 350);
    Play("h", 1, 350); // which only equals h's best

    const LevelReply level = Level("d", 1);
    // The four bests below 100, which are 0, 99, 20 and 30, are counted together under 1.
    EXPECT_EQ(level.Scores, (ScoreTable{{1, 4}, {100, 1}, {150, 2}, {299, 1}, {300, 1}, {350, 2}, {520, 1}}));
    EXPECT_EQ(std::tie(level.HighScore, level.StarScore, level.PersonalBest), std::tuple(520, 350, 150));
    EXPECT_THAT(
        level.Write(),
        testing::EndsWith("|520,350,350,300|i,520,h,350,Ada,350,g,300,f,299,d,150,e,150,c,100,b,99,k,30"));
}

TEST_F(GameServer, ALostScoreReplyCostsNoPowerUpTwice) {
    Play("Ada", 1, 0, "1|1|0");
    EXPECT_EQ(StockOfAda(), "9|9|10");
    // The game reports the round's timer and dart again, with two more darts. Only those two are
    // charged, so the stock goes from 9|9|10 to 9|7|10.
    Level("Ada", 1, "1|3|0");
    EXPECT_EQ(StockOfAda(), "9|7|10");

    // Here the reply arrives, and what the round paid is forgotten at the next board.
    Play("Ada", 1, 0, "0|0|1");
    Level("Ada", 1, "0|0|0");
    // The scramble of the last round brought the stock to 9|7|9. Fetching a board without open
    // charges settled it, so one of each is now charged in full, giving 8|6|8.
    StartUp("Ada", "1|1|1");
    EXPECT_EQ(StockOfAda(), "8|6|8");
}

TEST_F(GameServer, AStockNeitherFallsBelowZeroNorGrows) {
    Play("Ada", 1, 0, "0|1|0");
    // The huge count empties the timers instead of taking them below zero, and the negative counts
    // add nothing. The lowest int also tests the arithmetic at its limit, as one dart has already
    // been charged.
    EXPECT_EQ(StartUp("Ada", "2147483647|-2147483648|-5").Timers, 0);
    Play("Ada", 1, 0, "1|0|0");
    // The timer used here finds a stock of 0 and leaves it there; the one dart lost is that of the
    // first round.
    EXPECT_EQ(StockOfAda(), "0|9|10");
}

TEST_F(GameServer, BadInputGetsOneReplyAndChangesNothing) {
    const test::CapturedLog log;
    const auto changes = [&] {
        // SQLite's running count of changed rows shows whether a request wrote anything, whichever
        // table it touched.
        return Database.Transact([&] { return Database.Value<int>("SELECT total_changes()"); });
    };
    const auto changesBefore = changes();

    // These fail before any field is read: the message is absent, empty, under another name,
    // wrongly escaped or too short to open.
    for (const char* target : {"/GetUser", "/GetLevel?Msg=", "/UpdateScore?Other=1", "/CreateAccount?Msg=%zz",
                               "/RecoverAccount?Msg=AAAA"})
        EXPECT_EQ(AskRaw(target), "~ERROR~") << target;

    // These messages are sealed properly, so it is their content that must be refused: missing or
    // extra parts, a comma or an invalid byte in a name, unknown devices, and numbers just outside
    // their range, such as board 4 of 3 or a score of 100001.
    const std::pair<const char*, const char*> cases[] = {
        {"/GetUser", "DeviceID=Ada&Uncommited=1|1|1"},
        {"/GetUser", "DeviceID=Ada&Version=0.70&Uncommited=1|1"},
        {"/CreateAccount", "Name=Bo&Password=&DeviceID=Bo"},
        {"/CreateAccount", "Name=B,o&Password=pw&DeviceID=Bo"},
        {"/CreateAccount", "Name=B\xFFo&Password=pw&DeviceID=Bo"},
        {"/CreateAccount", "Name=Bo&Password=p&w&DeviceID=Bo"},
        {"/RecoverAccount", "Name=Ada&Password="},
        {"/RecoverAccount", "Name=Ada&Secret=pw"},
        {"/GetLevel", "DeviceID=Bo&LevelID=1&Uncommited=1|1|1"},
        {"/GetLevel", "DeviceID=Ada&LevelID=4&Uncommited=1|1|1"},
        {"/GetLevel", "DeviceID=Ada&LevelID=-2&Uncommited=1|1|1"},
        {"/GetLevel", "DeviceID=Ada&LevelID=one&Uncommited=1|1|1"},
        {"/UpdateScore", "DeviceID=Bo&LevelID=1&Score=5&Data=1|1|1|0&StarScore=0"},
        {"/UpdateScore", "DeviceID=Ada&LevelID=0&Score=5&Data=1|1|1|0&StarScore=0"},
        {"/UpdateScore", "DeviceID=Ada&LevelID=4&Score=5&Data=1|1|1|0&StarScore=0"},
        {"/UpdateScore", "DeviceID=Ada&LevelID=1&Score=-1&Data=1|1|1|0&StarScore=0"},
        {"/UpdateScore", "DeviceID=Ada&LevelID=1&Score=100001&Data=1|1|1|0&StarScore=0"},
        {"/UpdateScore", "DeviceID=Ada&LevelID=1&Score=5&Data=1|2|1|0&StarScore=0"},
        {"/UpdateScore", "DeviceID=Ada&LevelID=1&Score=5&Data=1|1|1&StarScore=0"},
        {"/UpdateScore", "DeviceID=Ada&LevelID=1&Score=5&Data=1|1|1|0&StarScore=x"},
    };
    for (const auto& [path, message] : cases)
        EXPECT_EQ(Ask(path, message), "~ERROR~") << message;

    EXPECT_EQ(changes(), changesBefore);
    // Bad input leaves no trace in the log, unlike a fault of the database.
    EXPECT_THAT(log.Lines, testing::IsEmpty());
}

TEST_F(GameServer, AFaultOfTheDatabaseUndoesTheWholeRequestAndIsLoggedWithoutItsValues) {
    const test::CapturedLog log;
    // Without this table the score update fails, while the tables that hold accounts and totals
    // are still there.
    Database.Transact([&] { Database.Run("DROP TABLE score_counts"); });
    EXPECT_EQ(Ask(UpdateScoreRequest{"Ada", 1, 50}), "~ERROR~");
    // No round was counted, so whatever the update had written before the fault was undone.
    EXPECT_EQ(StartUp("Ada").TotalGames, 0);
    EXPECT_THAT(log.Lines, ElementsAre("/UpdateScore failed: no such table: score_counts"));
}

} // namespace
} // namespace varnox::backend
