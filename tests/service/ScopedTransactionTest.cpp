// The scoped transaction of the service's all-or-nothing writes (file creation,
// upgrade, adding a model version): kept only when committed, rolled back at
// the end of its scope otherwise, a failed commit included.
#include "TestSupport.h"

#include "sqlite/Transaction.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A connection of the test's own on a file in the test's folder.
struct Connection {
    explicit Connection(const std::string& path) {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
    }
    ~Connection() { sqlite3_close_v2(db); }
    int exec(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }
    // The names in table t, in id order, joined by ",".
    std::string names() {
        std::string out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM t ORDER BY id", -1, &st, nullptr) != SQLITE_OK) return "?";
        while (sqlite3_step(st) == SQLITE_ROW) {
            if (!out.empty()) out += ",";
            out += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        sqlite3_finalize(st);
        return out;
    }
    bool inTransaction() const { return sqlite3_get_autocommit(db) == 0; }
    sqlite3* db = nullptr;
};

class ScopedTransactionTest : public qemtest::TempDirTest {
protected:
    void SetUp() override {
        path = dir.file("t.db");
        Connection setup(path);
        ASSERT_EQ(setup.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)"), SQLITE_OK);
    }
    std::string path;
};

TEST_F(ScopedTransactionTest, KeepsOnlyWhatIsCommittedAndRollsBackAtTheEndOfItsScope) {
    Connection c(path);
    Connection reader(path);
    struct Case {
        const char* name;
        bool commit, rollbackFirst;
        const char* stored;
    };
    const Case cases[] = {
        {"committed", true, false, "a"},
        {"left without a commit", false, false, ""},
        {"rolled back, then left", false, true, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(c.exec("DELETE FROM t"), SQLITE_OK);
        {
            hbr::Transaction txn(c.db);
            ASSERT_EQ(txn.begin(), SQLITE_OK);
            EXPECT_TRUE(txn.open());
            EXPECT_TRUE(c.inTransaction());
            ASSERT_EQ(c.exec("INSERT INTO t (name) VALUES ('a')"), SQLITE_OK);
            EXPECT_EQ(reader.names(), "");  // not stored yet
            if (k.rollbackFirst) txn.rollback();
            if (k.commit) {
                EXPECT_EQ(txn.commit(), SQLITE_OK);
            }
            EXPECT_EQ(txn.open(), !k.commit && !k.rollbackFirst);
        }
        EXPECT_FALSE(c.inTransaction());
        EXPECT_EQ(reader.names(), k.stored);
    }
}

// A commit that SQLite refuses (a reader holds the file) leaves the
// transaction open; the end of the scope rolls it back, so that nothing of
// it is stored by a later write of the connection.
TEST_F(ScopedTransactionTest, AFailedCommitIsRolledBackAtTheEndOfTheScope) {
    Connection c(path);
    Connection reader(path);
    ASSERT_EQ(c.exec("INSERT INTO t (name) VALUES ('first')"), SQLITE_OK);
    {
        hbr::Transaction txn(c.db);
        ASSERT_EQ(txn.begin(), SQLITE_OK);
        ASSERT_EQ(c.exec("INSERT INTO t (name) VALUES ('lost')"), SQLITE_OK);
        sqlite3_stmt* held = nullptr;  // a read in progress holds a shared lock
        ASSERT_EQ(sqlite3_prepare_v2(reader.db, "SELECT name FROM t", -1, &held, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(held), SQLITE_ROW);
        EXPECT_EQ(txn.commit() & 0xff, SQLITE_BUSY);
        EXPECT_TRUE(txn.open());
        EXPECT_TRUE(c.inTransaction());
        sqlite3_finalize(held);
    }
    EXPECT_FALSE(c.inTransaction());
    ASSERT_EQ(c.exec("INSERT INTO t (name) VALUES ('later')"), SQLITE_OK);
    EXPECT_EQ(reader.names(), "first,later");
}

// A file renamed away from its name while the transaction is under way (an
// upgrade of a project that another program moves): the commit is refused
// and the end of the scope rolls it back, so the moved file keeps nothing.
TEST_F(ScopedTransactionTest, ACommitIntoAMovedFileIsRefused) {
    Connection c(path);
    {
        hbr::Transaction txn(c.db);
        ASSERT_EQ(txn.begin(), SQLITE_OK);
        ASSERT_EQ(c.exec("INSERT INTO t (name) VALUES ('moved')"), SQLITE_OK);
        ASSERT_EQ(std::rename(path.c_str(), dir.file("elsewhere.db").c_str()), 0);
        EXPECT_EQ(txn.commit(), SQLITE_READONLY_DBMOVED);
        EXPECT_TRUE(txn.open());
    }
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(Connection(dir.file("elsewhere.db")).names(), "");
}

// The savepoint form inside a transaction of the connection: released, its
// writes stay pending with the outer ones; otherwise only they are dropped.
TEST_F(ScopedTransactionTest, ASavepointDropsOnlyItsOwnWrites) {
    Connection c(path);
    Connection reader(path);
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "released" : "left");
        ASSERT_EQ(c.exec("DELETE FROM t"), SQLITE_OK);
        ASSERT_EQ(c.exec("BEGIN IMMEDIATE"), SQLITE_OK);
        ASSERT_EQ(c.exec("INSERT INTO t (name) VALUES ('outer')"), SQLITE_OK);
        {
            hbr::Transaction savepoint(c.db, "test_point");
            ASSERT_EQ(savepoint.begin(), SQLITE_OK);
            ASSERT_EQ(c.exec("INSERT INTO t (name) VALUES ('inner')"), SQLITE_OK);
            if (keep) {
                EXPECT_EQ(savepoint.commit(), SQLITE_OK);
            }
        }
        EXPECT_TRUE(c.inTransaction());  // the outer transaction is the caller's
        EXPECT_EQ(c.names(), keep ? "outer,inner" : "outer");
        EXPECT_EQ(reader.names(), "");
        ASSERT_EQ(c.exec("COMMIT"), SQLITE_OK);
        EXPECT_EQ(reader.names(), keep ? "outer,inner" : "outer");
    }
}

}  // namespace
