#include "backend/accounts.h"

#include "engine/random.h"
#include "link/account_rules.h"

namespace varnox::backend {
namespace {

int Unpaid(int reported, int paid) {
    return reported > paid ? reported - paid : 0;
}

} // namespace

AccountID Accounts::Create(const std::string& name, const std::string& passwordHash,
                           const std::string& deviceId, int powerUpsOfEachKind) {
    const bool isFree = IsAllowedDeviceID(deviceId) && !FindByDevice(deviceId);
    return database
        .Value<AccountID>("INSERT INTO accounts (name, password_hash, device_id, timers, darts, scrambles) "
                          "VALUES (?1, ?2, ?3, ?4, ?4, ?4) RETURNING id",
                          name, passwordHash, isFree ? deviceId : Random::SecretIdentifier(),
                          powerUpsOfEachKind)
        .value();
}

std::optional<AccountID> Accounts::FindByDevice(const std::string& deviceId) {
    return database.Value<AccountID>("SELECT id FROM accounts WHERE device_id = ?", deviceId);
}

std::optional<Credentials> Accounts::FindByName(const std::string& name) {
    const auto row =
        database.Row<AccountID, std::string>("SELECT id, password_hash FROM accounts WHERE name = ?", name);
    if (!row)
        return std::nullopt;
    const auto& [account, passwordHash] = *row;
    return Credentials{account, passwordHash};
}

UserRecord Accounts::RecordOf(AccountID account) {
    UserRecord record;
    VarnoxUser& user = record.User;
    std::tie(user.PlayerName, user.Darts, user.Scrambles, user.Timers, user.TotalGames, user.TotalPoints,
             record.DeviceID) =
        database
            .Row<std::string, int, int, int, int, std::int64_t, std::string>(
                "SELECT name, darts, scrambles, timers, games, points, device_id FROM accounts WHERE id = ?",
                account)
            .value();
    return record;
}

void Accounts::AddRound(AccountID account, int score, const PowerUpCounts& used) {
    Charge(account, used);
    database.Run("UPDATE accounts SET games = games + 1, points = points + ?, paid_timers = paid_timers + ?, "
                 "paid_darts = paid_darts + ?, paid_scrambles = paid_scrambles + ? WHERE id = ?",
                 score, used.Timers, used.Darts, used.Scrambles, account);
}

void Accounts::ChargeUncommitted(AccountID account, const PowerUpCounts& uncommitted) {
    PowerUpCounts paid;
    std::tie(paid.Timers, paid.Darts, paid.Scrambles) =
        database
            .Row<int, int, int>("SELECT paid_timers, paid_darts, paid_scrambles FROM accounts WHERE id = ?",
                                account)
            .value();
    Charge(account, {Unpaid(uncommitted.Timers, paid.Timers), Unpaid(uncommitted.Darts, paid.Darts),
                     Unpaid(uncommitted.Scrambles, paid.Scrambles)});
    if (paid != PowerUpCounts{}) {
        database.Run("UPDATE accounts SET paid_timers = 0, paid_darts = 0, paid_scrambles = 0 WHERE id = ?",
                     account);
    }
}

void Accounts::Charge(AccountID account, const PowerUpCounts& counts) {
    if (counts != PowerUpCounts{}) {
        database.Run("UPDATE accounts SET timers = max(0, timers - ?), darts = max(0, darts - ?), "
                     "scrambles = max(0, scrambles - ?) WHERE id = ?",
                     counts.Timers, counts.Darts, counts.Scrambles, account);
    }
}

} // namespace varnox::backend
