#pragma once

#include "backend/accounts.h"
#include "backend/boards.h"
#include "backend/database.h"
#include "backend/results.h"
#include "backend/rules.h"
#include "link/requests.h"

#include <optional>
#include <string>
#include <string_view>

namespace varnox::backend {

/// The server's side of the five exchanges. Any number of threads may ask at once.
class Exchanges {
public:
    Exchanges(Database& database, const Rules& rules);

    /// The sealed reply to a request target such as "/GetUser?Msg=...", once its changes are on the disk.
    /// Nothing for a path that belongs to no exchange.
    std::optional<std::string> Answer(std::string_view target);

    /// Whether the answer takes a password hash, with all its time and memory.
    static bool NeedsPasswordHash(std::string_view target);

private:
    template <class Request>
    std::string OpenAndAnswer(std::string_view query);

    std::string Reply(const GetUserRequest& request);
    std::string Reply(const CreateAccountRequest& request);
    std::string Reply(const RecoverAccountRequest& request);
    std::string Reply(const GetLevelRequest& request);
    std::string Reply(const UpdateScoreRequest& request);

    std::string UserRecordOf(AccountID account);
    int ChooseBoard(int levelId, AccountID account);

    Database& database;
    Rules rules;
    Accounts accounts{database};
    Boards boards{database, rules.BoardCount};
    Results results{database};
};

} // namespace varnox::backend
