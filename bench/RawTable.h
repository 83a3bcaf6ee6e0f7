// One record table through the sqlite3 C API: what a careful program without
// the library does. One connection, statements prepared once, typed binds,
// writes in one explicit transaction, reads into plain structs. The
// connection runs with the library's settings (rollback journal,
// synchronous=FULL), so the two sides pay for the same file syncs.
#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

class RawConnection {
public:
    explicit RawConnection(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK)
            throw std::runtime_error("cannot open " + path);
        exec("PRAGMA synchronous = FULL");
    }
    ~RawConnection() { sqlite3_close_v2(db_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    sqlite3* db() const { return db_; }
    void exec(const std::string& sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::string why = err != nullptr ? err : "?";
            sqlite3_free(err);
            throw std::runtime_error(sql + ": " + why);
        }
    }

private:
    sqlite3* db_ = nullptr;
};

// A statement prepared once, reset after each use.
class RawStatement {
public:
    RawStatement(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st_, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot prepare " + sql + ": " + sqlite3_errmsg(db));
    }
    ~RawStatement() { sqlite3_finalize(st_); }
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;
    sqlite3_stmt* get() const { return st_; }
    void done() {
        if (sqlite3_step(st_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(st_)));
        sqlite3_reset(st_);
    }

private:
    sqlite3_stmt* st_ = nullptr;
};

template <class Row>
class RawTable {
public:
    explicit RawTable(RawConnection& c)
        : c_(c),
          insert_(c.db(), insertSql()),
          update_(c.db(), updateSql()),
          all_(c.db(), selectSql("")),
          byPanel_(c.db(), selectSql(" WHERE CPanelID_27 = ?1")),
          byId_(c.db(), selectSql(" WHERE id = ?1")),
          count_(c.db(), std::string("SELECT count(*) FROM ") + Row::kTable) {}

    // Inserts every row in one transaction.
    void insertAll(const std::vector<Row>& rows) {
        c_.exec("BEGIN IMMEDIATE");
        for (const Row& r : rows) insertOne(r);
        c_.exec("COMMIT");
    }
    // One insert committed on its own.
    void insertCommitted(const Row& r) {
        c_.exec("BEGIN IMMEDIATE");
        insertOne(r);
        c_.exec("COMMIT");
    }
    // Writes every row back under its id, in one transaction.
    void updateAll(const std::vector<Row>& rows) {
        c_.exec("BEGIN IMMEDIATE");
        for (const Row& r : rows) {
            r.bind(update_.get(), 1);
            sqlite3_bind_int64(update_.get(), Row::columnCount() + 1, r.id);
            update_.done();
        }
        c_.exec("COMMIT");
    }
    void findAll(std::vector<Row>& out) { readRows(all_, out); }
    void findByPanel(int panel, std::vector<Row>& out) {
        sqlite3_bind_int(byPanel_.get(), 1, panel);
        readRows(byPanel_, out);
    }
    bool findById(long long id, Row& out) {
        sqlite3_stmt* st = byId_.get();
        sqlite3_bind_int64(st, 1, id);
        bool found = sqlite3_step(st) == SQLITE_ROW;
        if (found) out.read(st);
        sqlite3_reset(st);
        return found;
    }
    long long count() {
        sqlite3_stmt* st = count_.get();
        sqlite3_step(st);
        long long n = sqlite3_column_int64(st, 0);
        sqlite3_reset(st);
        return n;
    }
    void clear() { c_.exec(std::string("DELETE FROM ") + Row::kTable); }

    // Makes the table hold rows 0 .. n-1 (Row::fill) under ids 1 .. n, the
    // rows a table filled only by resize() holds. A larger table is emptied
    // (its id sequence reset) and filled again.
    void resize(int n) {
        long long have = count();
        if (have > n) {
            clear();
            c_.exec(std::string("DELETE FROM sqlite_sequence WHERE name = '") + Row::kTable + "'");
            have = 0;
        }
        c_.exec("BEGIN IMMEDIATE");
        Row r;
        for (long long i = have; i < n; ++i) {
            r.fill(static_cast<int>(i));
            insertOne(r);
        }
        c_.exec("COMMIT");
    }

private:
    void insertOne(const Row& r) {
        r.bind(insert_.get(), 1);
        insert_.done();
    }
    static void readRows(RawStatement& s, std::vector<Row>& out) {
        sqlite3_stmt* st = s.get();
        while (sqlite3_step(st) == SQLITE_ROW) {
            out.emplace_back();
            out.back().read(st);
        }
        sqlite3_reset(st);
    }
    static std::string insertSql() {
        std::string marks;
        for (int i = 0; i < Row::columnCount(); ++i) marks += i == 0 ? "?" : ",?";
        return std::string("INSERT INTO ") + Row::kTable + " (" + Row::columns() + ") VALUES (" + marks + ")";
    }
    static std::string updateSql() {
        std::string sets, cols = Row::columns();
        size_t start = 0;
        for (int i = 1; start <= cols.size(); ++i) {
            size_t end = cols.find(',', start);
            if (end == std::string::npos) end = cols.size();
            sets += (i == 1 ? "" : ", ") + cols.substr(start, end - start) + " = ?" + std::to_string(i);
            start = end + 1;
        }
        return std::string("UPDATE ") + Row::kTable + " SET " + sets + " WHERE id = ?" +
               std::to_string(Row::columnCount() + 1);
    }
    static std::string selectSql(const std::string& where) {
        return std::string("SELECT id,") + Row::columns() + " FROM " + Row::kTable + where + " ORDER BY id";
    }

    RawConnection& c_;
    RawStatement insert_, update_, all_, byPanel_, byId_, count_;
};

}  // namespace bench
