/*
 * Wraps a prepared SQLite statement so that releasing it either finalizes it or resets it and
 * hands it back to the cache that lent it. A caller binds the parameters, steps, and reads columns
 * while a row is current; a failed bind is remembered and comes out of step(). The free functions
 * prepare uncached statements, quote identifiers and turn SQLite codes into service results.
 */
#include "Statement.h"

#include "DoubleText.h"
#include "HBRService.h"

#include <charconv>
#include <utility>

namespace hbr {

// The source is left with a null statement, so its destructor does nothing and the statement is
// released once.
Statement::Statement(Statement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)),
      borrowed_(std::exchange(other.borrowed_, nullptr)),
      bindFailure_(std::exchange(other.bindFailure_, SQLITE_OK)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    // Without this test, a self-move would release the statement it is meant to keep.
    if (this != &other) {
        release();
        stmt_ = std::exchange(other.stmt_, nullptr);
        borrowed_ = std::exchange(other.borrowed_, nullptr);
        bindFailure_ = std::exchange(other.bindFailure_, SQLITE_OK);
    }
    return *this;
}

void Statement::release() {
    if (stmt_ == nullptr) return;
    if (borrowed_ == nullptr) {
        sqlite3_finalize(stmt_);
    } else {
        // Every use binds all of its parameters again, so the old values
        // are not cleared (texts bound uncopied are never read after a run).
        sqlite3_reset(stmt_);
        *borrowed_ = false;
        // The flag is cleared after the reset, so the cache cannot lend a statement that is still
        // in a run.
        borrowed_ = nullptr;
    }
    stmt_ = nullptr;
    bindFailure_ = SQLITE_OK;
}

void Statement::bindInt(int index, long long value) { noteBind(sqlite3_bind_int64(stmt_, index, value)); }

void Statement::bindDouble(int index, double value) { noteBind(sqlite3_bind_double(stmt_, index, value)); }

void Statement::bindText(int index, const std::string& value) {
    noteBind(sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::bindTextUncopied(int index, const std::string& value) {
    noteBind(sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void Statement::bindBlob(int index, const void* data, size_t bytes) {
    // SQLite binds NULL for a null data pointer; a zero-length zeroblob keeps an empty blob
    // distinct from NULL.
    if (bytes == 0)
        noteBind(sqlite3_bind_zeroblob(stmt_, index, 0));
    else
        noteBind(sqlite3_bind_blob64(stmt_, index, data, bytes, SQLITE_TRANSIENT));
}

int Statement::step() { return bindFailure_ != SQLITE_OK ? bindFailure_ : sqlite3_step(stmt_); }

void Statement::columnText(int col, std::string& out) const {
    // The stored type is asked first, because SQLite's column reads may convert the value and
    // leave the type undefined.
    switch (sqlite3_column_type(stmt_, col)) {
        case SQLITE_INTEGER: {
            // The longest 64-bit integer, -9223372036854775808, takes 20 characters.
            char buf[24];
            auto r = std::to_chars(buf, buf + sizeof buf, sqlite3_column_int64(stmt_, col));
            out.assign(buf, r.ptr);
            break;
        }
        case SQLITE_FLOAT: {
            char buf[32];
            out.assign(buf, doubleText(buf, sqlite3_column_double(stmt_, col)));
            break;
        }
        case SQLITE_NULL:
            out.clear();
            break;
        default: {  // text or blob, byte for byte
            const void* p = sqlite3_column_blob(stmt_, col);
            // The size is asked after the pointer, so it describes the bytes that the pointer
            // refers to.
            int n = sqlite3_column_bytes(stmt_, col);
            if (p == nullptr || n <= 0)
                out.clear();
            else
                out.assign(static_cast<const char*>(p), static_cast<size_t>(n));
        }
    }
}

std::string Statement::columnText(int col) const {
    std::string s;
    columnText(col, s);
    return s;
}

int prepareOwned(sqlite3* db, const std::string& sql, Statement& out) {
    sqlite3_stmt* s = nullptr;
    // Only the first statement in `sql` is compiled, as no tail pointer is passed.
    int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &s, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(s);
        return rc;
    }
    out = Statement(s);
    return SQLITE_OK;
}

int execSql(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

std::string quoteIdent(const std::string& name) {
    std::string q;
    q.reserve(name.size() + 2);
    q += '"';
    for (char c : name) {
        // The name a"b becomes "a""b".
        if (c == '"') q += '"';
        q += c;
    }
    q += '"';
    return q;
}

int serviceCode(int rc) {
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5, SQLITE_BUSY.
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return kCodeBusy;
        case SQLITE_READONLY: return kCodeReadOnly;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return kCodeNotOurs;
        case SQLITE_CONSTRAINT:
        case SQLITE_TOOBIG: return kCodeRefused;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN: return kCodeIO;
        case SQLITE_FULL: return kCodeNoSpace;
        default: return kCodeSQLite;
    }
}

ResultMsg sqliteFailure(sqlite3* db, int rc, const std::string& context) {
    std::string text = context + ": ";
    // The connection's message describes its latest failed call, so it is used only when that code
    // equals `rc`; otherwise, or without a connection, the general text for `rc` is used.
    text += (db != nullptr && sqlite3_errcode(db) == rc) ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return ResultMsg(serviceCode(rc), text);
}

}  // namespace hbr
