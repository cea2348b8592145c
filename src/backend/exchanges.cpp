/*
 * Turns a request target into an encrypted reply. Answer picks the request type by its path;
 * OpenAndAnswer decrypts and parses the message, passes it to the matching Reply and encrypts the
 * text that comes back. Database work runs inside Transact, so a BadRequest thrown there also
 * undoes what was changed. Passwords are hashed and compared outside it, because threads take
 * turns on the database.
 */
#include "backend/exchanges.h"

#include "engine/http.h"
#include "engine/log.h"
#include "link/account_rules.h"
#include "link/security.h"

#include <fmt/format.h>

namespace varnox::backend {
namespace {

constexpr int HIGHEST_SCORE = 100'000;

/// It carries no reason, because the sender is told none: the reason would help to break the cipher.
struct BadRequest {};

void Require(bool condition) {
    if (!condition)
        throw BadRequest{};
}

template <class Value>
Value Required(std::optional<Value> value) {
    Require(value.has_value());
    return std::move(*value);
}

std::string_view PathOf(std::string_view target) {
    return target.substr(0, target.find('?'));
}

} // namespace

// The initializers of accounts, boards and results in the class use the members database and
// rules, so those two must stay declared before them.
Exchanges::Exchanges(Database& database, const Rules& rules) : database(database), rules(rules) {}

std::optional<std::string> Exchanges::Answer(std::string_view target) {
    const std::string_view path = PathOf(target);
    // Keeps the question mark: "/GetUser?Msg=x" splits into "/GetUser" and "?Msg=x". Without one,
    // the path is the whole target and the query is empty.
    const std::string_view query = target.substr(path.size());
    if (path == GetUserRequest::PATH)
        return OpenAndAnswer<GetUserRequest>(query);
    if (path == CreateAccountRequest::PATH)
        return OpenAndAnswer<CreateAccountRequest>(query);
    if (path == RecoverAccountRequest::PATH)
        return OpenAndAnswer<RecoverAccountRequest>(query);
    if (path == GetLevelRequest::PATH)
        return OpenAndAnswer<GetLevelRequest>(query);
    if (path == UpdateScoreRequest::PATH)
        return OpenAndAnswer<UpdateScoreRequest>(query);
    return std::nullopt;
}

// The HTTPS server sends these requests to its small hashing pool. A new exchange whose Reply
// hashes a password has to be added here, or it would occupy an answering thread.
bool Exchanges::NeedsPasswordHash(std::string_view target) {
    return PathOf(target) == CreateAccountRequest::PATH || PathOf(target) == RecoverAccountRequest::PATH;
}

template <class Request>
std::string Exchanges::OpenAndAnswer(std::string_view query) {
    // Starts as the error marker, so whatever throws below leaves that as the reply; only a Reply
    // that finishes replaces it.
    std::string text(reply::ERROR_MARKER);
    try {
        Require(query.starts_with(MESSAGE_QUERY));
        const std::string envelope = Required(UrlDecode(query.substr(MESSAGE_QUERY.size())));
        const std::string message = Required(Security::DecryptString(envelope));
        text = Reply(Required(Request::Read(message)));
    } catch (const BadRequest&) {
        // Not logged: anybody could fill the log that way.
    } catch (const std::exception& error) {
        Log::Line(fmt::format("{} failed: {}", Request::PATH, error.what()));
    }
    return Security::EncryptString(text);
}

std::string Exchanges::Reply(const GetUserRequest& request) {
    // Parsed before the transaction, so malformed counts are refused without waiting for the
    // database.
    const PowerUpCounts uncommitted = Required(PowerUpCounts::Read(request.Uncommited));
    return database.Transact([&] {
        const auto account = accounts.FindByDevice(request.DeviceID);
        if (!account)
            return std::string(reply::UNKNOWN_DEVICE_ID);
        accounts.ChargeUncommitted(*account, uncommitted);
        return UserRecordOf(*account);
    });
}

std::string Exchanges::Reply(const CreateAccountRequest& request) {
    Require(IsAllowedName(request.Name) && FitsInMessage(request.Password));
    const std::string hash = HashPassword(request.Password, rules.PasswordCost);
    return database.Transact([&] {
        // The lookup and the creation share one transaction, so two requests for the same name
        // can't both find it free.
        if (accounts.FindByName(request.Name))
            return std::string(reply::DUPLICATE_USER);
        return UserRecordOf(accounts.Create(request.Name, hash, request.DeviceID, rules.StartingPowerUps));
    });
}

std::string Exchanges::Reply(const RecoverAccountRequest& request) {
    Require(FitsInMessage(request.Password));
    // Only the lookup is in this transaction; the slow password check follows with the database
    // released, and a second transaction reads the record. An unknown name and a wrong password
    // get the same reply.
    const auto found = database.Transact([&] { return accounts.FindByName(request.Name); });
    if (!found || !PasswordMatches(request.Password, found->PasswordHash))
        return std::string(reply::UNKNOWN_USER);
    return database.Transact([&] { return UserRecordOf(found->Account); });
}

std::string Exchanges::Reply(const GetLevelRequest& request) {
    const PowerUpCounts uncommitted = Required(PowerUpCounts::Read(request.Uncommited));
    const LevelReply reply = database.Transact([&] {
        const AccountID account = Required(accounts.FindByDevice(request.DeviceID));
        const int board = ChooseBoard(request.LevelID, account);
        // Throwing here rolls back the transaction, so a request for a board that doesn't exist
        // charges nothing.
        Require(boards.Provide(board));
        accounts.ChargeUncommitted(account, uncommitted);

        LevelReply level = results.StandingsOn(board, account);
        level.TileCodes = boards.TileCodesOf(board);
        return level;
    });
    // Needs no database, so it is left until the transaction is over.
    return reply.Write();
}

std::string Exchanges::Reply(const UpdateScoreRequest& request) {
    // Both ends are allowed: 100,000 passes and 100,001 is refused.
    Require(request.Score >= 0 && request.Score <= HIGHEST_SCORE);
    return database.Transact([&] {
        const AccountID account = Required(accounts.FindByDevice(request.DeviceID));
        // The ID is used as sent, without ChooseBoard, so the client has to name the board that
        // was actually played. The round and the result are then stored together or not at all.
        Require(boards.Provide(request.LevelID));
        accounts.AddRound(account, request.Score,
                          {.Timers = request.UsedSavedTimer,
                           .Darts = request.UsedSavedDart,
                           .Scrambles = request.UsedSavedScramble});
        results.Record(account, request.LevelID, request.Score);
        return std::string(reply::SCORE_RECORDED);
    });
}

// Call this inside Transact and after any changes to the account, so that the record includes
// them.
std::string Exchanges::UserRecordOf(AccountID account) {
    UserRecord record = accounts.RecordOf(account);
    record.User.Results = results.Of(account);
    return record.Write();
}

int Exchanges::ChooseBoard(int levelId, AccountID account) {
    if (levelId == RANDOM_BOARD)
        return boards.AtRandom(results.BoardsPlayedBy(account));
    // Days are counted in UTC, so the board changes at midnight UTC: 23:59 and 00:01 fall on
    // different days wherever the player is.
    if (levelId == BOARD_OF_THE_DAY)
        return boards.OfTheDay(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    return levelId;
}

} // namespace varnox::backend
