#pragma once

#include "backend/database.h"
#include "link/power_up_counts.h"
#include "link/varnox_user.h"

#include <cstdint>
#include <optional>
#include <string>

namespace varnox::backend {

using AccountID = std::int64_t;

struct Credentials {
    AccountID Account = 0;
    std::string PasswordHash;
};

/// The players: who they are, their totals and their saved power-ups.
class Accounts {
public:
    explicit Accounts(Database& database) : database(database) {}

    /// For a name that is free. The account gets a fresh device identifier if it cannot have the one it asks
    /// for.
    AccountID Create(const std::string& name, const std::string& passwordHash, const std::string& deviceId,
                     int powerUpsOfEachKind);

    std::optional<AccountID> FindByDevice(const std::string& deviceId);
    std::optional<Credentials> FindByName(const std::string& name);

    /// The user record, as yet without results.
    UserRecord RecordOf(AccountID account);

    /// Adds a round to the totals and charges the power-ups that it used.
    void AddRound(AccountID account, int score, const PowerUpCounts& used);

    /// Charges what the game reports as uncommitted, less what rounds have paid since its last such report:
    /// a game that missed the reply to a score update reports those power-ups again.
    void ChargeUncommitted(AccountID account, const PowerUpCounts& uncommitted);

private:
    void Charge(AccountID account, const PowerUpCounts& counts);

    Database& database;
};

} // namespace varnox::backend
