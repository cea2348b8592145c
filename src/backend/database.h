#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace varnox::backend {

/// The game server's SQLite file, shared by all its threads.
class Database {
public:
    /// Makes the file and its tables if they are missing.
    explicit Database(const std::filesystem::path& file);

    /// Runs `work` with the database to itself, and gives its result once all that it changed is on the disk.
    /// If this throws, as it does when `work` throws, nothing has changed. Threads that come together share
    /// one commit.
    template <class Work>
    auto Transact(const Work& work) {
        if constexpr (std::is_void_v<decltype(work())>) {
            RunInBatch(work);
        } else {
            decltype(work()) result{};
            RunInBatch([&] { result = work(); });
            return result;
        }
    }

    // The rest is for use inside `Transact`. The text of a statement is a literal: it is prepared only once.

    template <class... Columns, class... Values>
    std::vector<std::tuple<Columns...>> Rows(const char* sql, const Values&... values) {
        SQLite::Statement& statement = Prepared(sql);
        SQLite::bind(statement, values...);
        std::vector<std::tuple<Columns...>> rows;
        while (statement.executeStep())
            rows.push_back(ReadRow<Columns...>(statement, std::index_sequence_for<Columns...>{}));
        return rows;
    }

    template <class... Columns, class... Values>
    std::optional<std::tuple<Columns...>> Row(const char* sql, const Values&... values) {
        auto rows = Rows<Columns...>(sql, values...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    /// The one column of the first row.
    template <class Column, class... Values>
    std::optional<Column> Value(const char* sql, const Values&... values) {
        auto row = Row<Column>(sql, values...);
        return row ? std::optional(std::get<0>(std::move(*row))) : std::nullopt;
    }

    template <class... Values>
    void Run(const char* sql, const Values&... values) {
        Rows<>(sql, values...);
    }

private:
    /// The transactions that wait for the same commit.
    struct Batch {
        std::promise<void> Outcome;
        std::shared_future<void> Committed = Outcome.get_future();
    };

    template <class... Columns, std::size_t... INDEX>
    static std::tuple<Columns...> ReadRow(const SQLite::Statement& statement, std::index_sequence<INDEX...>) {
        return {statement.getColumn(INDEX).operator Columns()...};
    }

    SQLite::Statement& Prepared(const char* sql);
    void RunInBatch(const std::function<void()>& work);
    std::exception_ptr Attempt(const std::function<void()>& work);

    SQLite::Database connection;
    std::unordered_map<const char*, SQLite::Statement> statements;
    std::mutex turn;
    std::atomic<int> waitingForTurn = 0;
    std::optional<Batch> batch;
};

} // namespace varnox::backend
