/*
 * Builds records by class name and inspects what they leave in the work file. A record's defaults
 * are written to a row by its mapper, selected column values are replaced, and the mapper turns
 * the row back into an object, which saveRecord then saves. Checks of the file go through separate
 * SQLite connections that bypass the facade, so they see committed data only. Those connections
 * are also used to change the file or to hold a lock on it.
 */
#include "RecordTestSupport.h"

#include "HBRService.h"
#include "HBRTypes.h"
#include "Mapper.h"
#include "Record.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace qemtest {

namespace {

// A connection of the test's own on a file; closes when it goes.
struct RawDB {
    sqlite3* db = nullptr;
    // Opened without SQLITE_OPEN_CREATE, so a wrong path throws instead of leaving an empty new
    // database behind.
    explicit RawDB(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path);
    }
    ~RawDB() { sqlite3_close(db); }
    void exec(const std::string& sql) {
        char* err = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            // The text is copied before sqlite3_free, because err points to memory that SQLite
            // allocated and the exception needs it afterwards.
            std::string text = err != nullptr ? err : "?";
            sqlite3_free(err);
            throw std::runtime_error(sql + ": " + text);
        }
    }
};

ITableData rowOf(DAO& record) {
    ITableData row;
    std::unique_ptr<Mapper> mapper(record.createMapper());
    if (mapper) mapper->toTableData(row, &record);
    return row;
}

}  // namespace

std::unique_ptr<DAO> newRecord(const std::string& className) {
    const RecordInfo* info = RecordRegistry::find(className);
    if (info == nullptr || info->create == nullptr) return nullptr;
    return std::unique_ptr<DAO>(info->create());
}

std::unique_ptr<DAO> recordWith(const std::string& className,
                                const std::map<std::string, std::string>& values) {
    std::unique_ptr<DAO> proto = newRecord(className);
    if (!proto) return nullptr;
    // The row of a default record supplies every column name and default, so callers name just the
    // columns they care about.
    ITableData row = rowOf(*proto);
    for (int k = 0; k < row.colCount; ++k) {
        // A name in values that matches no column is ignored without an error.
        auto it = values.find(row.colNames[k]);
        if (it != values.end()) row.colValues[k] = it->second;
    }
    row.colNames[row.colCount] = "id";
    row.colValues[row.colCount] = StringHelper::int2String(proto->ID);
    std::unique_ptr<Mapper> mapper(proto->createMapper());
    return std::unique_ptr<DAO>(mapper->toObject(row));
}

int saveRecord(const std::string& className, const std::map<std::string, std::string>& values,
               int noCommit) {
    std::unique_ptr<DAO> record = recordWith(className, values);
    if (!record) {
        ADD_FAILURE() << "not a registered class: " << className;
        return -1;
    }
    ResultMsg saved = record->save(noCommit);
    // An id is demanded only when noCommit is 0. With another value the record's ID is returned as
    // it stands after the save.
    if (saved.code != 0 || (noCommit == 0 && record->ID <= 0)) {
        ADD_FAILURE() << className << " not saved: " << saved.code << " " << saved.msg;
        return -1;
    }
    return record->ID;
}

ColumnValues columnsOf(DAO& record) {
    ITableData row = rowOf(record);
    ColumnValues out;
    for (int k = 0; k < row.colCount; ++k) out.emplace_back(row.colNames[k], row.colValues[k]);
    return out;
}

std::string columnOf(DAO& record, const std::string& column) {
    for (const auto& [name, value] : columnsOf(record))
        if (name == column) return value;
    // A missing column and a column holding empty text give the same answer; use columnsOf to tell
    // them apart.
    return "";
}

void execOnFile(const std::string& path, const std::string& sql) { RawDB(path).exec(sql); }

// The old wait is read in the initialiser, before the body replaces it, so that it can be put
// back. The setting belongs to HBRService as a whole, not to one session.
ReadLock::ReadLock(const std::string& path, int waitMs) : previousWaitMs_(HBRService::getBusyWaitMilliseconds()) {
    HBRService::setBusyWaitMilliseconds(waitMs);
    // BEGIN alone takes no lock in SQLite, since a plain transaction is deferred until its first
    // statement touches the file. The SELECT is what really starts the read transaction.
    const bool held = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                      sqlite3_exec(db_, "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr,
                                   nullptr) == SQLITE_OK;
    // The destructor does not run when a constructor throws, so the handle and the wait are put
    // right here. SQLite usually supplies a handle even when opening fails, and closing a null one
    // does nothing.
    if (!held) {
        sqlite3_close(db_);
        HBRService::setBusyWaitMilliseconds(previousWaitMs_);
        throw std::runtime_error("cannot hold a read transaction on " + path);
    }
}

ReadLock::~ReadLock() {
    // Ending the transaction releases the read lock, after which a waiting commit can go ahead.
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    HBRService::setBusyWaitMilliseconds(previousWaitMs_);
}

void WorkDBTest::SetUp() {
    FacadeTest::SetUp();
    workFile = openNewWorkFile("work.VRLP");
}

void WorkDBTest::alterWorkFile(const std::string& sql) {
    // The library lets go of the file first, so the statement meets no lock of its own, and the
    // reopened database reads the altered content. A failed ASSERT leaves only this helper; the
    // calling test continues.
    ASSERT_EQ(0, HarboraNew::setCurrentWorkDB("", 1).code);
    execOnFile(workFile, sql);
    ResultMsg reopened = HarboraNew::setCurrentWorkDB(workFile, 0);
    ASSERT_EQ(0, reopened.code) << reopened.msg;
}

int WorkDBTest::committedCount(const std::string& table, const std::string& where) {
    RawDB raw(workFile);
    // The table name is quoted but the condition is inserted as written, so the caller supplies
    // valid SQL, such as "id = 1".
    std::string sql = "SELECT count(*) FROM \"" + table + "\"" + (where.empty() ? "" : " WHERE " + where);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(raw.db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(raw.db));
    // A result of -1 means the query gave no row, which keeps a failed step distinct from a count
    // of 0.
    int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return n;
}

std::vector<std::string> WorkDBTest::committedTypes(const std::string& table,
                                                    const std::vector<std::string>& columns, int id,
                                                    const std::string& file) {
    RawDB raw(file.empty() ? workFile : file);
    std::vector<std::string> out;
    for (const std::string& c : columns) {
        // typeof tells how the value of this row is stored, which in SQLite can differ from the
        // type declared for the column.
        std::string sql = "SELECT typeof(\"" + c + "\") FROM \"" + table + "\" WHERE id = ?";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(raw.db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(raw.db));
        sqlite3_bind_int(st, 1, id);
        // A missing row adds nothing, so for an unknown id the result is empty and not a list of
        // blanks.
        if (sqlite3_step(st) == SQLITE_ROW)
            out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    return out;
}

}  // namespace qemtest
