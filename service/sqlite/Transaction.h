// Internal to the service library: one transaction on a connection for the
// length of a scope, for the operations that write a file all or nothing
// (creating a file, an upgrade, adding a model version). The sessions' own
// transactions, which last from a first write to a commit, are HBRSession's.
#pragma once

#include "FileState.h"
#include "Statement.h"

#include <sqlite3.h>

#include <string>

namespace hbr {

// begin() opens it, commit() keeps its writes; a transaction begun and not
// committed (commit() not called, or failed) is rolled back by rollback() or
// at the end of the scope. Two kinds:
//  - Transaction(db): BEGIN IMMEDIATE, COMMIT, ROLLBACK;
//  - Transaction(db, name): a savepoint inside the connection's transaction:
//    SAVEPOINT name, RELEASE name, and ROLLBACK TO name then RELEASE name.
// The results are SQLite's result codes; failures of a rollback are not
// reported (there is nothing left to undo then).
class Transaction {
public:
    explicit Transaction(sqlite3* db) : db_(db) {}
    Transaction(sqlite3* db, std::string savepoint) : db_(db), savepoint_(std::move(savepoint)) {}
    ~Transaction() { rollback(); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    int begin() {
        const int rc = execSql(db_, savepoint_.empty() ? "BEGIN IMMEDIATE" : "SAVEPOINT " + savepoint_);
        open_ = rc == SQLITE_OK;
        return rc;
    }
    // A failed commit leaves the transaction open, for rollback(). A file
    // that no longer has the name it was opened under is not committed into
    // (SQLITE_READONLY_DBMOVED; see fileMoved).
    int commit() {
        if (!open_) return SQLITE_MISUSE;
        if (savepoint_.empty() && fileMoved(db_)) return SQLITE_READONLY_DBMOVED;
        const int rc = execSql(db_, savepoint_.empty() ? "COMMIT" : "RELEASE " + savepoint_);
        if (rc == SQLITE_OK) open_ = false;
        return rc;
    }
    void rollback() {
        if (!open_) return;
        open_ = false;
        if (savepoint_.empty()) {
            execSql(db_, "ROLLBACK");
        } else {
            execSql(db_, "ROLLBACK TO " + savepoint_);
            execSql(db_, "RELEASE " + savepoint_);
        }
    }
    bool open() const { return open_; }

private:
    sqlite3* db_;
    std::string savepoint_;
    bool open_ = false;
};

}  // namespace hbr
