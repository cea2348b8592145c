#pragma once

#include "backend/exchanges.h"
#include "link/exchange.h"
#include "link/security.h"
#include "support/test_key.h"

namespace varnox::test {

/// The game server's real exchanges on a database in memory, with no socket and the cheapest password hash.
class OfflineServer {
public:
    explicit OfflineServer(int boardCount = backend::Rules{}.BoardCount)
        : Exchanges(Database, {.BoardCount = boardCount, .PasswordCost = {.Passes = 1, .Bytes = 8 << 10}}) {
        Security::SetKey(TEST_KEY);
    }

    /// The reply text for a request message; nothing for a path that the server does not know.
    std::optional<std::string> Ask(std::string_view path, std::string_view message) {
        return AskRaw(RequestTarget(path, message));
    }

    template <class Request>
    std::string Ask(const Request& request) {
        return Ask(Request::PATH, request.Write()).value();
    }

    std::optional<std::string> AskRaw(std::string_view target) {
        const auto envelope = Exchanges.Answer(target);
        return envelope ? std::optional(Security::DecryptString(*envelope).value()) : std::nullopt;
    }

    backend::Database Database{":memory:"};
    backend::Exchanges Exchanges;
};

} // namespace varnox::test
