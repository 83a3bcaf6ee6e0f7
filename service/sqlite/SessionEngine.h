// Internal to the service library: per-connection caches of a session, the
// table layouts (read from the file's own schema) and the prepared statements.
#pragma once

#include "Export.h"
#include "HBRService.h"
#include "SessionAccess.h"
#include "Statement.h"

#include <sqlite3.h>

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hbr {

struct ColumnSchema {
    std::string name;
    int type = kColText;  // HBRColType, from the declared column type
};

// One data table as the file declares it. Column order is the table's own.
// Not copied: the write-SQL index refers into its own list.
struct TableSchema {
    TableSchema() = default;
    TableSchema(const TableSchema&) = delete;
    TableSchema& operator=(const TableSchema&) = delete;

    unsigned long long serial = 0;  // unique among all layouts read in the process
    std::string name;
    std::vector<ColumnSchema> columns;
    std::unordered_map<std::string, int> byName;  // exact column name -> position
    std::vector<std::string> stems;  // each column's name less a final "_" and digits
    // One per slot of a row read from the table (0 "id", then the columns):
    // 1 where the slot reads as the empty text (a BLOB column's).
    std::vector<unsigned char> emptySlots;
    std::string selectSql;  // SELECT id, <columns> FROM "name" (blob columns read as NULL)
    // One row by id: the condition as a selection on "id" = id makes it, the
    // text of that selection, and a statement that only finds the row. Made
    // on first use.
    mutable std::string idWhere, idSelectSql, idExistsSql;
    // Selections of the rows whose one column equals a value, in id order
    // (column, text), made on first use (see forEachRowViewWhereEqual); a
    // deque, so that a text stays where it is while a nested selection adds one.
    mutable std::deque<std::pair<std::string, std::string>> equalSql;

    int find(const std::string& column) const {
        auto it = byName.find(column);
        return it == byName.end() ? -1 : it->second;
    }
    // Position of `column`, tried first at `expected` (where a row written in
    // the table's own column order has it).
    int find(const std::string& column, int expected) const {
        if (expected >= 0 && expected < static_cast<int>(columns.size()) && columns[expected].name == column)
            return expected;
        return find(column);
    }

    // SQL text of a write whose shape `key` names (its kind, columns and
    // condition), made by `build` on first use. The layout keeps the
    // kWriteSqlKept texts used last (a schema change, which makes a new
    // layout, drops them all); the text returned stays valid until the next
    // call on this layout.
    static constexpr size_t kWriteSqlKept = 64;
    template <typename Build>
    const std::string& writeSql(const std::string& key, Build&& build) const {
        // A run of writes of one shape (a bulk save) asks for the text used
        // last: found without the index.
        if (!writeSqlOrder_.empty() && writeSqlOrder_.front().first == key) return writeSqlOrder_.front().second;
        auto it = writeSqlIndex_.find(key);
        if (it != writeSqlIndex_.end()) {
            writeSqlOrder_.splice(writeSqlOrder_.begin(), writeSqlOrder_, it->second);
            return it->second->second;
        }
        if (writeSqlOrder_.size() >= kWriteSqlKept) {
            writeSqlIndex_.erase(writeSqlOrder_.back().first);
            writeSqlOrder_.pop_back();
        }
        writeSqlOrder_.emplace_front(key, build());
        writeSqlIndex_.emplace(writeSqlOrder_.front().first, writeSqlOrder_.begin());
        return writeSqlOrder_.front().second;
    }
    size_t writeSqlCount() const { return writeSqlOrder_.size(); }  // for tests

private:
    using WriteSqlList = std::list<std::pair<std::string, std::string>>;  // key, text; last used first
    mutable WriteSqlList writeSqlOrder_;
    mutable std::unordered_map<std::string_view, WriteSqlList::iterator> writeSqlIndex_;  // keys in the list
};

class HBR_API SessionEngine {
public:
    explicit SessionEngine(sqlite3* db) : db_(db) {}
    ~SessionEngine();
    // The thread that opened the session (see SessionAccess::onOwnerThread).
    std::thread::id owner() const { return owner_; }
    SessionEngine(const SessionEngine&) = delete;
    SessionEngine& operator=(const SessionEngine&) = delete;

    // A cached statement for `sql`; a fresh owned one when the cached one is
    // borrowed (a query run from inside another's row callback). The cache
    // keeps the kStatementsKept statements used last: one more finalizes the
    // least recently used that is not borrowed (a borrowed one never is).
    static constexpr size_t kStatementsKept = 256;
    int prepare(const std::string& sql, Statement& out);
    size_t cachedStatements() const { return stmtOrder_.size(); }  // for tests

    // Row callbacks of the session's selections running now (nested ones
    // included); closing the session is refused while there are any.
    bool inRowCallback() const { return rowCallbacks_ > 0; }
    // Counts one running selection with a row callback while it lives.
    class RowCallbackScope {
    public:
        explicit RowCallbackScope(SessionEngine& e) : e_(e) { ++e_.rowCallbacks_; }
        ~RowCallbackScope() { --e_.rowCallbacks_; }
        RowCallbackScope(const RowCallbackScope&) = delete;
        RowCallbackScope& operator=(const RowCallbackScope&) = delete;

    private:
        SessionEngine& e_;
    };

    // Layout of a data table, or null (with the reason in `err`) when the name
    // is empty, reserved ("HBR_..." and "sqlite_..." tables are the service's
    // own) or no such table exists. The layout is shared: it stays valid while
    // held, even if the cache is cleared meanwhile.
    //
    // When layouts are checked against the file's schema version: inside a
    // write transaction once (while this connection holds the write lock no
    // other one can change the schema); outside one the cached layouts are
    // trusted, for a check would cost a lock cycle of the file on every call.
    // Callers confirm what a newer schema could change instead: a refusal
    // (unknown table or column) is tried again when schemaChanged(), and a
    // selection asks schemaChanged() under its own read lock before it hands
    // out its first row.
    std::shared_ptr<const TableSchema> table(const std::string& name, ResultMsg& err);
    // Reads the file's schema version; when it differs from the one the
    // cached layouts were read under, forgets them and answers true.
    bool schemaChanged();
    // schemaChanged() for a selection under its read lock; inside a write
    // transaction whose schema was checked already it is known to be false.
    bool schemaChangedUnderLock();
    // Reads every table's layout now.
    ResultMsg loadAll();
    // Forgets the layouts (after this session changed the schema).
    void forgetSchema();
    // The session began a write transaction: the next layout lookup checks
    // the schema again; later ones in the same transaction need not (while
    // it holds the write lock no other connection can change the schema).
    void transactionBegun() { checkedInTransaction_ = false; }

    static bool isReservedName(const std::string& tableName);

private:
    // Reads the schema version where the cached layouts need it (see table);
    // SQLITE_OK, or the failure of that read.
    int checkSchemaVersion();
    // schemaChanged(); `rc` is SQLITE_OK when the version could be read, else
    // the failure.
    bool schemaChanged(int& rc);
    std::shared_ptr<TableSchema> readTable(const std::string& name, int& rc);

    struct CachedStatement {
        std::string sql;
        sqlite3_stmt* stmt = nullptr;
        bool borrowed = false;  // handed out; the Statement clears it on release
    };
    using StatementList = std::list<CachedStatement>;  // last used first
    void evictStatements();

    sqlite3* db_;
    const std::thread::id owner_ = std::this_thread::get_id();
    StatementList stmtOrder_;
    // Statement texts are long (an insert of 31 columns is 700 bytes) and
    // mostly differ in their first or last bytes: the hash reads the length,
    // 32 bytes at each end and, for long texts, 32 in the middle.
    struct SqlHash {
        size_t operator()(std::string_view sql) const noexcept {
            if (sql.size() <= 96) return std::hash<std::string_view>()(sql);
            const size_t h1 = std::hash<std::string_view>()(sql.substr(0, 32));
            const size_t h2 = std::hash<std::string_view>()(sql.substr(sql.size() / 2 - 16, 32));
            const size_t h3 = std::hash<std::string_view>()(sql.substr(sql.size() - 32));
            return h1 ^ (h2 * 0x9e3779b97f4a7c15ULL) ^ (h3 * 0xc2b2ae3d27d4eb4fULL) ^ sql.size();
        }
    };
    std::unordered_map<std::string_view, StatementList::iterator, SqlHash> stmts_;  // texts in stmtOrder_
    int rowCallbacks_ = 0;
    std::map<std::string, std::shared_ptr<const TableSchema>> tables_;
    std::shared_ptr<const TableSchema> lastTable_;  // the one table() gave last (in tables_)
    long long schemaVersion_ = -1;
    bool checkedInTransaction_ = false;
    // The file's data version at the last check of a selection outside a
    // transaction (dataChecked_), when the schema was schemaVersion_.
    bool dataChecked_ = false;
    unsigned int checkedDataVersion_ = 0;
};

// Opens the session's write transaction for one operation. When the operation
// fails and the transaction was opened for it, the transaction is rolled back
// again, so that a refused or failed write leaves nothing pending.
class WriteGuard {
public:
    explicit WriteGuard(HBRSession& s) : s_(s), wasPending_(s.hasPendingWrites()) {}
    ~WriteGuard() {
        // A destructor answers nothing; the operation's failure is the answer.
        if (!done_ && !wasPending_ && s_.hasPendingWrites()) (void)s_.rollback();
    }
    WriteGuard(const WriteGuard&) = delete;
    WriteGuard& operator=(const WriteGuard&) = delete;

    ResultMsg begin() { return SessionAccess::beginWrite(s_); }
    // The operation's result; a success keeps the transaction.
    ResultMsg finish(ResultMsg r) {
        done_ = r.code == 0;
        return r;
    }

private:
    HBRSession& s_;
    bool wasPending_;
    bool done_ = false;
};

// Type code of a declared SQLite column type (by SQLite's affinity rules).
int typeCodeOfDeclared(const std::string& declared);

}  // namespace hbr
