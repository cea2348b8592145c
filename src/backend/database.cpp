#include "backend/database.h"

#include "backend/schema.h"

#include <fmt/format.h>

#include <stdexcept>

namespace varnox::backend {
namespace {

/// How long to wait for an operator's own connection, such as a backup.
constexpr int BUSY_MILLISECONDS = 2000;
constexpr const char* PRAGMAS = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                                "PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY";

} // namespace

Database::Database(const std::filesystem::path& file) try
    : connection(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX,
                 BUSY_MILLISECONDS) {
    connection.exec(PRAGMAS);
    Transact([this] { connection.exec(SCHEMA); });
} catch (const SQLite::Exception& error) {
    throw std::runtime_error(fmt::format("cannot use the database {}: {}", file.string(), error.what()));
}

void Database::RunInBatch(const std::function<void()>& work) {
    ++waitingForTurn;
    std::unique_lock lock(turn);
    --waitingForTurn;

    const bool isFirst = !batch;
    if (isFirst)
        batch = Batch{};
    const auto committed = batch->Committed;
    std::exception_ptr failure;
    try {
        if (isFirst)
            Run("BEGIN IMMEDIATE");
        failure = Attempt(work);
        // The last in the queue commits for all. The queue ends, because no thread leaves before the commit.
        if (waitingForTurn == 0) {
            Run("COMMIT");
            batch->Outcome.set_value();
            batch.reset();
        }
    } catch (...) {
        connection.tryExec("ROLLBACK");
        batch->Outcome.set_exception(std::current_exception());
        batch.reset();
    }
    lock.unlock();

    committed.get();
    if (failure)
        std::rethrow_exception(failure);
}

/// Undoes and returns a failure of the work alone; throws one that has ruined the whole batch.
std::exception_ptr Database::Attempt(const std::function<void()>& work) {
    std::exception_ptr failure;
    Run("SAVEPOINT work");
    try {
        work();
    } catch (...) {
        failure = std::current_exception();
        if (connection.tryExec("ROLLBACK TO work") != SQLite::OK)
            throw;
    }
    Run("RELEASE work");
    return failure;
}

SQLite::Statement& Database::Prepared(const char* sql) {
    SQLite::Statement& statement = statements.try_emplace(sql, connection, sql).first->second;
    statement.tryReset();
    return statement;
}

} // namespace varnox::backend
