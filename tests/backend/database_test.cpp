/*
 * Checks that transactions from many threads, which may share one commit, succeed or fail
 * truthfully. The fixture's threads insert rows with distinct numbers, and a second connection
 * looks for each row once its transaction has ended. The tests vary the work done after the
 * insert: it throws, rolls everything back, or makes the commit itself fail.
 */
#include "backend/database.h"

#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <thread>

namespace varnox::backend {
namespace {

constexpr int THREADS = 8;
constexpr int WRITES_EACH = 40;

struct SharedCommits : testing::Test {
    /// Many threads each add rows, one to a transaction. A row must be there for another connection to see
    /// exactly when its transaction has returned. Gives the number that failed.
    int AddRows(const std::function<void(int row)>& afterEachRow) {
        std::atomic<int> failures = 0;
        const auto addSome = [&](int first) {
            // A separate connection sees only what has been committed. Its last argument lets it
            // wait up to ten seconds for a lock.
            SQLite::Database outsider(File.string(), SQLite::OPEN_READONLY, 10'000);
            for (int row = first; row < first + WRITES_EACH; ++row) {
                bool hasReturned = false;
                try {
                    Store.Transact([&] {
                        Store.Run("INSERT INTO boards (id, tiles) VALUES (?, '')", row);
                        afterEachRow(row);
                    });
                    hasReturned = true;
                } catch (const std::exception&) {
                    // An exception that left the thread's function would end the whole program.
                    ++failures;
                }
                const std::string query = "SELECT count(*) FROM boards WHERE id = " + std::to_string(row);
                EXPECT_EQ(outsider.execAndGet(query).getInt() == 1, hasReturned) << row;
            }
        };
        std::vector<std::jthread> threads;
        // Thread 2 inserts rows 80 to 119, so no two threads use the same number.
        for (int thread = 0; thread < THREADS; ++thread)
            threads.emplace_back(addSome, thread * WRITES_EACH);
        // Destroying the threads joins them, so the count is final before it is read.
        threads.clear();
        return failures;
    }

    // Members are destroyed in reverse, so the database closes before its folder goes.
    test::TemporaryFolder Folder;
    std::filesystem::path File = Folder.Path / "test.db";
    Database Store{File};
};

TEST_F(SharedCommits, WorkThatThrowsUndoesOnlyItself) {
    const int failures = AddRows([](int row) {
        if (row % 4 == 0)
            throw std::runtime_error("changed its mind");
    });
    // Rows 0 to 319 hold 80 multiples of 4, and the count must be exact: no neighbour may fail
    // with them.
    EXPECT_EQ(failures, THREADS * WRITES_EACH / 4);
}

TEST_F(SharedCommits, AFaultThatRollsEverythingBackFailsAllWhoShareIt) {
    // As a full disk would.
    const int failures = AddRows([this](int row) {
        // Repeating the number just inserted is a conflict, at which SQLite abandons the whole
        // transaction, not just this statement.
        if (row % 20 == 0)
            Store.Run("INSERT OR ROLLBACK INTO boards (id, tiles) VALUES (?, '')", row);
    });
    // Sixteen rows cause the fault themselves; how many others share their transactions depends on
    // timing, hence a lower bound.
    EXPECT_GE(failures, THREADS * WRITES_EACH / 20);
    EXPECT_NO_THROW(Store.Transact([this] { Store.Run("DELETE FROM boards"); }));
}

TEST_F(SharedCommits, ACommitThatFailsFailsAllWhoShareIt) {
    Store.Transact([this] {
        // A deferred reference is checked at the commit, so the insert of -1 succeeds and the
        // failure comes later.
        Store.Run("CREATE TABLE orphans (board REFERENCES boards DEFERRABLE INITIALLY DEFERRED)");
    });
    const int failures = AddRows([this](int row) {
        if (row % 20 == 0)
            Store.Run("INSERT INTO orphans VALUES (-1)");
    });
    EXPECT_GE(failures, THREADS * WRITES_EACH / 20);
    EXPECT_NO_THROW(Store.Transact([this] { Store.Run("DELETE FROM boards"); }));
}

// Only a power cut would show this otherwise.
TEST_F(SharedCommits, ACommitWaitsForTheDisk) {
    constexpr int FULL = 2;
    EXPECT_EQ(Store.Transact([this] { return Store.Value<int>("PRAGMA synchronous"); }), FULL);
}

} // namespace
} // namespace varnox::backend
