// Internal to the service library: a prepared SQLite statement with RAII
// release, and the few helpers every engine source uses.
#pragma once

#include "Export.h"
#include "HBRTypes.h"

#include <sqlite3.h>

#include <string>

namespace hbr {

// A statement borrowed from a session's cache (reset, unbound and handed back
// when released: the cache's `borrowed` flag of it is cleared) or owned
// (finalized when released).
class HBR_API Statement {
public:
    Statement() = default;
    explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    Statement(sqlite3_stmt* stmt, bool* borrowed) : stmt_(stmt), borrowed_(borrowed) {}
    ~Statement() { release(); }
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

    // Parameter indexes start at 1. Texts and blobs are bound with their
    // explicit length (NUL bytes survive) and copied by SQLite. A bind that
    // SQLite refuses (a text or blob over its length limit, an index out of
    // range, no memory) leaves the parameter NULL; the statement remembers the
    // first such failure and never runs (see step).
    void bindInt(int index, long long value);
    void bindDouble(int index, double value);
    void bindText(int index, const std::string& value);
    // bindText without SQLite's copy: `value` must stay unchanged until the
    // statement has run (it is not read after that).
    void bindTextUncopied(int index, const std::string& value);
    void bindBlob(int index, const void* data, size_t bytes);

    // SQLITE_ROW, SQLITE_DONE or an error code; after a failed bind that
    // bind's code, without stepping.
    int step();

    long long columnInt(int col) const { return sqlite3_column_int64(stmt_, col); }
    // Column value as text: integers decimal, reals as StringHelper writes them,
    // texts and blobs byte for byte, NULL as "".
    void columnText(int col, std::string& out) const;
    std::string columnText(int col) const;

private:
    void release();
    void noteBind(int rc) {
        if (rc != SQLITE_OK && bindFailure_ == SQLITE_OK) bindFailure_ = rc;
    }
    sqlite3_stmt* stmt_ = nullptr;
    bool* borrowed_ = nullptr;  // null: owned
    int bindFailure_ = SQLITE_OK;
};

// Prepares an owned statement (not cached).
int prepareOwned(sqlite3* db, const std::string& sql, Statement& out);

// Runs one or more statements without results.
HBR_API int execSql(sqlite3* db, const std::string& sql);

// "name" with embedded double quotes doubled: safe as an SQL identifier.
std::string quoteIdent(const std::string& name);

// The service code of a failed SQLite call's result (primary or extended),
// the service's one mapping (see HBRCode): busy and locked kCodeBusy,
// read-only kCodeReadOnly, not a database and corrupt kCodeNotOurs,
// constraint and too big kCodeRefused, I/O errors and cannot-open kCodeIO,
// full kCodeNoSpace, anything else kCodeSQLite (also a success code where
// the caller needed another: never 0).
HBR_API int serviceCode(int rc);

// A SQLite failure as a service result: serviceCode(rc) and the context with
// SQLite's message.
HBR_API ResultMsg sqliteFailure(sqlite3* db, int rc, const std::string& context);

}  // namespace hbr
