#include "HBRService.h"
#include "FileState.h"
#include "GuardedVfs.h"
#include "LockWait.h"

#include "MetaStore.h"
#include "ModelSchema.h"
#include "QueryBuilder.h"
#include "SessionAccess.h"
#include "SessionEngine.h"
#include "Statement.h"
#include "StringHelper.h"
#include "Transaction.h"

#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using hbr::BoundValue;
using hbr::QueryBuilder;
using hbr::QueryParts;
using hbr::SessionAccess;
using hbr::Statement;
using hbr::TableSchema;

namespace {

const ResultMsg kNoSession(kCodeRefused, "the data manager has no session");

using TablePtr = std::shared_ptr<const TableSchema>;

// The row's filled slots as validated columns and values (insert and update).
// One per thread, reused by every write: its vectors and texts keep their
// storage, so that a write allocates nothing for them.
struct RowColumns {
    std::vector<int> columns;  // positions in the table
    std::vector<BoundValue> values;
    std::string key;           // the write's shape (writeKey)

    // `values` keeps its elements (collectSlots overwrites them), so that
    // their texts are not made and freed again on every write. Not inlined:
    // the caller then holds a plain reference, where it would look the
    // thread's entry up again (a call, in a shared library) on each use.
    [[gnu::noinline]] static RowColumns& scratch() {
        static thread_local RowColumns kept;
        kept.columns.clear();
        return kept;
    }
};

// The `n` filled slots of a row to write as validated columns and values:
// `name(i)` is the name of slot i, `value(i, column, out)` makes its value
// for the table's column.
template <typename Name, typename Value>
ResultMsg collectSlots(const TableSchema& table, int n, Name&& name, Value&& value, RowColumns& out) {
    if (n > ITableData::kSlots) return ResultMsg(kCodeRefused, "colCount beyond the row's slots");
    // Which columns were given: bits for the first 128 columns, a vector
    // beyond (only tables wider than any model makes have such columns).
    std::uint64_t seen[2] = {0, 0};
    std::vector<bool> seenBeyond(table.columns.size() > 128 ? table.columns.size() - 128 : 0, false);
    out.columns.reserve(static_cast<size_t>(n));
    out.values.resize(static_cast<size_t>(n));  // what a slot of the last write held is overwritten
    size_t filled = 0;
    for (int i = 0; i < n; ++i) {
        const std::string& slotName = name(i);
        if (slotName.size() == 2 && slotName == "id") continue;
        // A mapper writes the columns in the table's order: slot i is column i.
        int pos = table.find(slotName, i);
        if (pos < 0) return ResultMsg(kCodeRefused, "no column '" + slotName + "' in " + table.name);
        bool twice;
        if (pos < 128) {
            const std::uint64_t bit = std::uint64_t{1} << (pos & 63);
            twice = (seen[pos >> 6] & bit) != 0;
            seen[pos >> 6] |= bit;
        } else {
            twice = seenBeyond[static_cast<size_t>(pos - 128)];
            seenBeyond[static_cast<size_t>(pos - 128)] = true;
        }
        if (twice) return ResultMsg(kCodeRefused, "column given twice: " + slotName);
        BoundValue& v = out.values[filled++];
        v.ref = nullptr;
        ResultMsg r = value(i, table.columns[pos], v);
        if (r.code != 0) return r;
        out.columns.push_back(pos);
    }
    out.values.resize(filled);
    return ResultMsg();
}

// The table of `row` and its validated columns.
ResultMsg collectRow(HBRSession& s, const ITableData& row, TablePtr& table, RowColumns& out) {
    ResultMsg r;
    table = SessionAccess::engine(s).table(row.tableName, r);
    if (!table) return r;
    return collectSlots(
        *table, row.colCount < 0 ? 0 : row.colCount, [&row](int i) -> const std::string& { return row.colNames[i]; },
        [&row, &table](int i, const hbr::ColumnSchema& column, BoundValue& bound) {
            return QueryBuilder::columnValue(*table, column, row.colValues[i], bound);
        },
        out);
}

// The value to bind for a typed value of the column's own type; false for
// any other (see convertedValue).
inline bool sameTypeValue(const hbr::ColumnSchema& column, const HBRColumnValue& v, BoundValue& out) {
    if (v.kind != column.type) return false;
    switch (v.kind) {
        case kColInteger:
            out.kind = BoundValue::Int;
            out.i = v.integer;
            return true;
        case kColReal: QueryBuilder::realValue(v.real, out); return true;
        case kColText:
            out.kind = BoundValue::Text;
            out.ref = v.text;  // the caller's text, unchanged during the write
            return true;
        default: return false;
    }
}

// Any other typed value goes through its text, as in an ITableData.
ResultMsg convertedValue(const TableSchema& table, const hbr::ColumnSchema& column, const HBRColumnValue& v,
                         BoundValue& out) {
    const std::string text = v.kind == kColInteger ? std::to_string(v.integer)
                             : v.kind == kColReal  ? StringHelper::doubleTostring(v.real)
                                                   : *v.text;
    return QueryBuilder::columnValue(table, column, text, out);
}

// A typed value as bound: a value of the column's own type as it is, any
// other through its text.
ResultMsg typedValue(const TableSchema& table, const hbr::ColumnSchema& column, const HBRColumnValue& v,
                     BoundValue& out) {
    if (sameTypeValue(column, v, out)) return ResultMsg();
    return convertedValue(table, column, v, out);
}

// The columns that the slots of rows with one names key (HBRRowValues::
// namesKey) name in one table layout, as collectSlots found them: the
// thread's last such match.
struct KnownNames {
    const void* key = nullptr;
    unsigned long long layout = 0;
    size_t slotCount = 0;
    std::vector<std::pair<int, int>> slots;  // (slot, column position) of each filled slot
};

ResultMsg collectRow(HBRSession& s, const HBRRowValues& row, TablePtr& table, RowColumns& out) {
    ResultMsg r;
    table = SessionAccess::engine(s).table(row.tableName, r);
    if (!table) return r;
    static thread_local KnownNames known;
    if (row.namesKey != nullptr && row.namesKey == known.key && table->serial == known.layout &&
        row.values.size() == known.slotCount) {
        // The same names as last time: only the values are new. The loop
        // reads the slots through a plain pointer: the compiler would look
        // the thread's entry up again (a call, in a shared library) on
        // every use of `known`.
        const size_t n = known.slots.size();
        const std::pair<int, int>* slots = known.slots.data();
        out.values.resize(n);
        out.columns.resize(n);
        for (size_t k = 0; k < n; ++k) {
            const auto [slot, pos] = slots[k];
            BoundValue& v = out.values[k];
            v.ref = nullptr;
            const hbr::ColumnSchema& column = table->columns[static_cast<size_t>(pos)];
            const HBRColumnValue& value = row.values[static_cast<size_t>(slot)];
            if (!sameTypeValue(column, value, v)) {
                r = convertedValue(*table, column, value, v);
                if (r.code != 0) return r;
            }
            out.columns[k] = pos;
        }
        return r;
    }
    known.key = nullptr;
    std::vector<int> filledSlots;
    r = collectSlots(
        *table, static_cast<int>(row.values.size()),
        [&row](int i) -> const std::string& { return *row.values[static_cast<size_t>(i)].name; },
        [&row, &table, &filledSlots](int i, const hbr::ColumnSchema& column, BoundValue& v) {
            filledSlots.push_back(i);
            return typedValue(*table, column, row.values[static_cast<size_t>(i)], v);
        },
        out);
    if (r.code == 0 && row.namesKey != nullptr) {
        known.slots.clear();
        for (size_t k = 0; k < out.columns.size(); ++k) known.slots.emplace_back(filledSlots[k], out.columns[k]);
        known.key = row.namesKey;
        known.layout = table->serial;
        known.slotCount = row.values.size();
    }
    return r;
}

// Whether an attempt that failed with `failed` is to run once more on fresh
// layouts: the schema turned out to have changed meanwhile (see
// SessionEngine::table). A failure for a lock is answered as it is: a layout
// plays no part in it, and reading the schema version would wait for the same
// lock once more (a call waits for a lock once).
bool retryOnFreshLayouts(HBRSession& s, const ResultMsg& failed) {
    return failed.code != 0 && failed.code != kCodeBusy && SessionAccess::engine(s).schemaChanged();
}

// Runs `attempt` on the cached layouts and, when it fails for layouts out of
// date (retryOnFreshLayouts), once more on fresh ones. A failed attempt has
// written nothing: a write is refused before it runs, and a failed statement
// leaves the transaction as it was.
template <typename Attempt>
ResultMsg withLayouts(HBRSession* s, Attempt&& attempt) {
    if (s == nullptr) return kNoSession;
    if (!SessionAccess::onOwnerThread(*s)) return SessionAccess::wrongThread(*s);
    ResultMsg r = attempt(*s);
    if (retryOnFreshLayouts(*s, r)) r = attempt(*s);
    return r;
}

// Fills `row` from the current result row of a table's select statement.
void fillRow(const TableSchema& table, const Statement& st, ITableData& row, bool namesFilled) {
    const int n = static_cast<int>(table.columns.size());
    if (!namesFilled) {
        row.tableName = table.name;
        row.colNames[0] = "id";
        row.colTypes[0] = kColInteger;
        for (int i = 0; i < n; ++i) {
            row.colNames[i + 1] = table.columns[i].name;
            row.colTypes[i + 1] = table.columns[i].type;
        }
        row.colCount = n + 1;
    }
    const HBRRowView view = SessionAccess::rowView(table, st);
    for (int slot = 0; slot <= n; ++slot) view.text(slot, row.colValues[slot]);
}

// Names the shape of a write for TableSchema::writeSql: its kind, the number
// of its columns and their positions (two bytes each: SQLite allows fewer than
// 32768 columns), then `tail`.
const std::string& writeKey(char kind, const std::vector<int>& columns, const std::string& tail, std::string& key) {
    key.resize(3 + 2 * columns.size() + tail.size());
    char* out = key.data();
    auto add16 = [&out](size_t v) {
        *out++ = static_cast<char>(v & 0xff);
        *out++ = static_cast<char>((v >> 8) & 0xff);
    };
    *out++ = kind;
    add16(columns.size());
    for (int c : columns) add16(static_cast<size_t>(c));
    std::memcpy(out, tail.data(), tail.size());
    return key;
}

// Runs a statement that returns no rows, inside the session's transaction.
// `check` may turn a finished statement into a failure (0 rows changed...).
template <typename Check>
ResultMsg runWrite(HBRSession& s, const std::string& sql, const std::vector<BoundValue>& binds, Check&& check) {
    hbr::WriteGuard guard(s);
    ResultMsg r = guard.begin();
    if (r.code != 0) return r;
    SessionAccess::setLastSQL(s, sql);
    Statement st;
    int rc = SessionAccess::engine(s).prepare(sql, st);
    if (rc != SQLITE_OK) return SessionAccess::afterFailure(s, hbr::sqliteFailure(SessionAccess::handle(s), rc, sql));
    QueryBuilder::bind(st, binds, 1);
    rc = st.step();
    if (rc != SQLITE_DONE) return SessionAccess::afterFailure(s, hbr::sqliteFailure(SessionAccess::handle(s), rc, sql));
    return guard.finish(check());
}

ResultMsg runWrite(HBRSession& s, const std::string& sql, const std::vector<BoundValue>& binds) {
    return runWrite(s, sql, binds, [] { return ResultMsg(0, ""); });
}

// What a selection reads: `text(table, sql)` points `sql` at the statement's
// text for the layout (or fails, before anything runs), `bind(st)` binds its
// values.
//
// Conditions and an order as given (see "Queries" in HBRService.h).
struct ConditionSelection {
    const std::list<IQueryCondition>& conds;
    const IOrderClause* order;
    QueryParts q;
    std::string sql;

    ResultMsg text(const TableSchema& table, const std::string*& out) {
        q = QueryParts();
        ResultMsg r = QueryBuilder::conditions(table, conds, q);
        if (r.code == 0) r = QueryBuilder::order(table, order, q);
        if (r.code != 0) return r;
        sql = table.selectSql;
        sql += q.where;
        sql += q.orderBy;
        out = &sql;
        return r;
    }
    void bind(Statement& st) const { QueryBuilder::bind(st, q.binds, 1); }
};

// The rows whose one column equals an integer, in id order: what the
// condition `column` " = " value without an order selects, with the same
// text, kept with the layout (TableSchema::equalSql).
struct EqualSelection {
    const std::string& column;
    long long value;

    ResultMsg text(const TableSchema& table, const std::string*& out) const {
        for (const auto& e : table.equalSql)
            if (e.first == column) {
                out = &e.second;
                return ResultMsg();
            }
        IQueryCondition c;
        c.column = column;
        c.op = "=";
        c.value = "0";
        QueryParts q;
        ResultMsg r = QueryBuilder::conditions(table, {c}, q);
        if (r.code == 0) r = QueryBuilder::order(table, nullptr, q);
        if (r.code != 0) return r;
        table.equalSql.emplace_back(column, table.selectSql + q.where + q.orderBy);
        out = &table.equalSql.back().second;
        return r;
    }
    void bind(Statement& st) const { st.bindInt(1, value); }
};

// One try of a selection on the cached layout. With `confirm` set, the
// layout is checked against the schema under the selection's own read lock
// before the first row goes out; when it is out of date nothing goes out and
// `stale` is set. `delivered` is set once a row has gone out.
template <typename Selection, typename OnRow>
ResultMsg selectOnce(HBRSession& s, const std::string& tableName, Selection& selection, OnRow& onRow, bool confirm,
                     bool& stale, bool& delivered) {
    ResultMsg r;
    TablePtr table = SessionAccess::engine(s).table(tableName, r);
    if (!table) return r;
    if (table->columns.size() + 1 > static_cast<size_t>(ITableData::kSlots))
        return ResultMsg(kCodeRefused, "table has more columns than a row holds: " + tableName);
    const std::string* text = nullptr;
    r = selection.text(*table, text);
    if (r.code != 0) return r;
    const std::string& sql = *text;
    SessionAccess::setLastSQL(s, sql);
    Statement st;
    int rc = SessionAccess::engine(s).prepare(sql, st);
    if (rc != SQLITE_OK) return SessionAccess::afterFailure(s, hbr::sqliteFailure(SessionAccess::handle(s), rc, sql));
    selection.bind(st);
    rc = st.step();
    if (rc == SQLITE_ROW && confirm && SessionAccess::engine(s).schemaChangedUnderLock()) {
        stale = true;
        return ResultMsg(0, "");
    }
    for (; rc == SQLITE_ROW; rc = st.step()) {
        delivered = true;
        onRow(*table, st);
    }
    if (rc != SQLITE_DONE) return SessionAccess::afterFailure(s, hbr::sqliteFailure(SessionAccess::handle(s), rc, sql));
    return ResultMsg(0, "");
}

// Rows of a validated selection, one call per row. A selection that found
// its layout out of date, or failed before any row went out for a layout out
// of date (retryOnFreshLayouts), runs once more on fresh layouts. While it
// runs, the session knows that a row callback may be running (see
// SessionEngine::inRowCallback).
template <typename Selection, typename OnRow>
ResultMsg runSelection(HBRSession* s, const std::string& tableName, Selection&& selection, OnRow&& onRow) {
    if (s == nullptr) return kNoSession;
    if (!SessionAccess::onOwnerThread(*s)) return SessionAccess::wrongThread(*s);
    hbr::SessionEngine::RowCallbackScope inCallback(SessionAccess::engine(*s));
    bool stale = false, delivered = false;
    ResultMsg r = selectOnce(*s, tableName, selection, onRow, true, stale, delivered);
    if (stale || (!delivered && retryOnFreshLayouts(*s, r)))
        r = selectOnce(*s, tableName, selection, onRow, false, stale, delivered);
    return r;
}

template <typename OnRow>
ResultMsg runSelect(HBRSession* s, const std::string& tableName, const std::list<IQueryCondition>& conds,
                    const IOrderClause* order, OnRow&& onRow) {
    return runSelection(s, tableName, ConditionSelection{conds, order, {}, {}}, onRow);
}

bool asciiEqualNoCase(char a, char b) {
    auto low = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return low(a) == low(b);
}

// pass 0: exact; pass 1: case of the second character ignored; pass 2: case ignored.
bool stemMatches(const std::string& stem, const std::string& name, int pass) {
    if (stem.size() != name.size()) return false;
    for (size_t i = 0; i < stem.size(); ++i) {
        bool loose = pass == 2 || (pass == 1 && i == 1);
        if (loose ? !asciiEqualNoCase(stem[i], name[i]) : stem[i] != name[i]) return false;
    }
    return true;
}

ResultMsg readMeta(sqlite3* db, const std::string& name, const std::string& code, int version,
                   MetaModelVersion& out) {
    ResultMsg r = hbr::MetaStore::readVersion(db, name, version, out);
    if (r.code == kCodeNotFound && !code.empty() && code != name)
        r = hbr::MetaStore::readVersion(db, code, version, out);
    return r;
}

void closeConfig(sqlite3*& db) {
    if (db == nullptr) return;
    hbr::detachLockWait(db);
    sqlite3_close_v2(db);
    db = nullptr;
}

// A read-only connection to the config database, for the meta model.
ResultMsg openConfig(const std::string& path, sqlite3*& db) {
    db = nullptr;
    if (path.empty()) return ResultMsg(kCodeNotFound, "the session knows no config database");
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, hbr::vfsName());
    if (rc != SQLITE_OK) {
        ResultMsg r(kCodeNotFound, "cannot open the config database " + path + ": " + sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        db = nullptr;
        return r;
    }
    hbr::attachLockWait(db, path);
    if (!hbr::MetaStore::hasTables(db)) {
        closeConfig(db);
        return ResultMsg(kCodeNotOurs, "no meta model in the config database " + path);
    }
    return ResultMsg();
}

// The table, which must declare `column` as a BLOB column.
ResultMsg blobColumn(HBRSession& s, const std::string& table, const std::string& column, TablePtr& t) {
    ResultMsg r;
    t = SessionAccess::engine(s).table(table, r);
    if (!t) return r;
    int pos = t->find(column);
    if (pos < 0 || t->columns[pos].type != kColBlob)
        return ResultMsg(kCodeRefused, "no BLOB column '" + column + "' in " + table);
    return ResultMsg();
}

ResultMsg updateBlob(HBRSession& s, const std::string& table, const std::string& column, const double* data,
                     int count, int id) {
    TablePtr t;
    ResultMsg r = blobColumn(s, table, column, t);
    if (r.code != 0) return r;
    if (count < 0) return ResultMsg(kCodeRefused, "negative blob count");
    if (count > 0 && data == nullptr) return ResultMsg(kCodeRefused, "null blob data with a positive count");
    if (static_cast<size_t>(count) > static_cast<size_t>(INT_MAX) / sizeof(double))
        return ResultMsg(kCodeRefused, "blob too large");
    BoundValue blob;  // the bytes travel as a text value bound as a blob
    blob.kind = BoundValue::Blob;
    if (count > 0) blob.s.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(count) * sizeof(double));
    BoundValue row;
    row.kind = BoundValue::Int;
    row.i = id;
    std::string sql = "UPDATE " + hbr::quoteIdent(t->name) + " SET " + hbr::quoteIdent(column) + " = ? WHERE id = ?";
    sqlite3* db = SessionAccess::handle(s);
    return runWrite(s, sql, {blob, row}, [db, id, &table] {
        return sqlite3_changes(db) == 0 ? ResultMsg(kCodeNotFound, "no row " + std::to_string(id) + " in " + table)
                                        : ResultMsg(0, "");
    });
}

ResultMsg readBlob(HBRSession& s, const std::string& table, const std::string& column, int id, double*& data,
                   int& count) {
    data = nullptr;
    count = 0;
    TablePtr t;
    ResultMsg r = blobColumn(s, table, column, t);
    if (r.code != 0) return r;
    std::string sql = "SELECT " + hbr::quoteIdent(column) + " FROM " + hbr::quoteIdent(t->name) + " WHERE id = ?1";
    SessionAccess::setLastSQL(s, sql);
    Statement st;
    int rc = SessionAccess::engine(s).prepare(sql, st);
    if (rc != SQLITE_OK) return hbr::sqliteFailure(SessionAccess::handle(s), rc, sql);
    st.bindInt(1, id);
    rc = st.step();
    if (rc == SQLITE_DONE) return ResultMsg(kCodeNotFound, "no row " + std::to_string(id) + " in " + table);
    if (rc != SQLITE_ROW) return hbr::sqliteFailure(SessionAccess::handle(s), rc, sql);
    const void* bytes = sqlite3_column_blob(st.get(), 0);
    size_t n = static_cast<size_t>(sqlite3_column_bytes(st.get(), 0));
    if (bytes == nullptr || n == 0) return ResultMsg(0, "");
    size_t doubles = (n + sizeof(double) - 1) / sizeof(double);  // a ragged tail is zero-padded
    void* buf = std::calloc(doubles, sizeof(double));
    if (buf == nullptr) return ResultMsg(kCodeRefused, "out of memory for the blob");
    std::memcpy(buf, bytes, n);
    data = static_cast<double*>(buf);
    count = static_cast<int>(doubles);
    return ResultMsg(0, "");
}

// Insert of a row to write (an ITableData or typed values).
template <typename Row>
ResultMsg insertRow(HBRSession* session, const Row& row) {
    return withLayouts(session, [&](HBRSession& s) {
        TablePtr table;
        RowColumns& cols = RowColumns::scratch();
        ResultMsg r = collectRow(s, row, table, cols);
        if (r.code != 0) return r;
        static const std::string kNoTail;
        const std::string& sql = table->writeSql(writeKey('I', cols.columns, kNoTail, cols.key), [&] {
            std::string text = "INSERT INTO " + hbr::quoteIdent(table->name);
            if (cols.columns.empty()) return text + " DEFAULT VALUES";
            std::string names, marks;
            for (size_t i = 0; i < cols.columns.size(); ++i) {
                if (i > 0) names += ", ", marks += ", ";
                names += hbr::quoteIdent(table->columns[cols.columns[i]].name);
                marks += '?';
            }
            return text + " (" + names + ") VALUES (" + marks + ")";
        });
        r = runWrite(s, sql, cols.values);
        if (r.code != 0) return r;
        long long id = sqlite3_last_insert_rowid(SessionAccess::handle(s));
        SessionAccess::noteInsert(s, id);
        return ResultMsg(0, std::to_string(id));
    });
}

// The texts of a selection of one row by id (see TableSchema::idWhere),
// made on first use: what the conditions of a selection on "id" = id give.
ResultMsg idSelection(const TableSchema& t) {
    if (!t.idWhere.empty()) return ResultMsg();
    IQueryCondition c;
    c.column = "id";
    c.op = " = ";
    c.value = "0";
    QueryParts q;
    ResultMsg r = QueryBuilder::conditions(t, {c}, q);
    if (r.code != 0) return r;
    t.idWhere = q.where;
    t.idSelectSql = t.selectSql + q.where;
    t.idExistsSql = "SELECT 1 FROM " + hbr::quoteIdent(t.name) + q.where;
    return r;
}

// Update with a row to write of the rows that `where(table, q)` selects
// (it fills q.where and q.binds).
template <typename Row, typename Where, typename Check>
ResultMsg updateRows(HBRSession* session, const Row& row, Where&& where, Check&& check) {
    return withLayouts(session, [&](HBRSession& s) {
        TablePtr table;
        RowColumns& cols = RowColumns::scratch();
        ResultMsg r = collectRow(s, row, table, cols);
        if (r.code != 0) return r;
        QueryParts q;
        r = where(*table, q);
        if (r.code != 0) return r;
        if (cols.columns.empty()) return ResultMsg(0, "");
        const std::string& sql = table->writeSql(writeKey('U', cols.columns, q.where, cols.key), [&] {
            std::string text = "UPDATE " + hbr::quoteIdent(table->name) + " SET ";
            for (size_t i = 0; i < cols.columns.size(); ++i) {
                if (i > 0) text += ", ";
                text += hbr::quoteIdent(table->columns[cols.columns[i]].name) + " = ?";
            }
            return text + q.where;
        });
        cols.values.reserve(cols.values.size() + q.binds.size());
        for (BoundValue& v : q.binds) cols.values.push_back(std::move(v));
        return runWrite(s, sql, cols.values, check);
    });
}

template <typename Row>
ResultMsg updateRows(HBRSession* session, const Row& row, const std::list<IQueryCondition>& conds) {
    return updateRows(
        session, row, [&conds](const TableSchema& t, QueryParts& q) { return QueryBuilder::conditions(t, conds, q); },
        [] { return ResultMsg(0, ""); });
}

}  // namespace

ResultMsg InstanceDataManager::getITableData(std::string table, std::list<IQueryCondition> conds,
                                             std::list<ITableData>& rows, IOrderClause* order) {
    std::list<ITableData> found;
    ResultMsg r = runSelect(session_, table, conds, order, [&found](const TableSchema& t, const Statement& st) {
        found.emplace_back();
        fillRow(t, st, found.back(), false);
    });
    if (r.code == 0) rows.splice(rows.end(), found);
    return r;
}

ResultMsg InstanceDataManager::forEachITableData(std::string table, const std::list<IQueryCondition>& conds,
                                                 const IOrderClause* order,
                                                 const std::function<void(const ITableData&)>& onRow) {
    ITableData row;
    bool namesFilled = false;
    return runSelect(session_, table, conds, order, [&](const TableSchema& t, const Statement& st) {
        fillRow(t, st, row, namesFilled);
        namesFilled = true;
        onRow(row);
    });
}

ResultMsg InstanceDataManager::forEachRowView(std::string table, const std::list<IQueryCondition>& conds,
                                              const IOrderClause* order,
                                              const std::function<void(const HBRRowView&)>& onRow) {
    return runSelect(session_, table, conds, order,
                     [&](const TableSchema& t, const Statement& st) { onRow(SessionAccess::rowView(t, st)); });
}

ResultMsg InstanceDataManager::forEachRowViewWhereEqual(const std::string& table, const std::string& column,
                                                       long long value,
                                                       const std::function<void(const HBRRowView&)>& onRow) {
    return runSelection(session_, table, EqualSelection{column, value},
                        [&](const TableSchema& t, const Statement& st) { onRow(SessionAccess::rowView(t, st)); });
}

ResultMsg InstanceDataManager::addITableData(const ITableData& row, int /*flag*/) {
    return insertRow(session_, row);
}

ResultMsg InstanceDataManager::addRowValues(const HBRRowValues& row) { return insertRow(session_, row); }

ResultMsg InstanceDataManager::updateITableData(const ITableData& row, const std::list<IQueryCondition>& conds) {
    return updateRows(session_, row, conds);
}

ResultMsg InstanceDataManager::updateRowValues(const HBRRowValues& row, const std::list<IQueryCondition>& conds) {
    return updateRows(session_, row, conds);
}

ResultMsg InstanceDataManager::updateRowValuesById(const HBRRowValues& row, int id) {
    return updateRows(
        session_, row,
        [id](const TableSchema& t, QueryParts& q) {
            ResultMsg r = idSelection(t);
            if (r.code != 0) return r;
            q.where = t.idWhere;
            q.binds.resize(1);
            q.binds[0].kind = BoundValue::Int;
            q.binds[0].i = id;
            return r;
        },
        [this, id, &row] {
            return sqlite3_changes(SessionAccess::handle(*session_)) == 0
                       ? ResultMsg(kCodeNotFound, "no row " + std::to_string(id) + " in " + row.tableName)
                       : ResultMsg(0, "");
        });
}

ResultMsg InstanceDataManager::hasRowWithId(const std::string& table, int id, bool& found) {
    found = false;
    return withLayouts(session_, [&](HBRSession& s) {
        ResultMsg r;
        TablePtr t = SessionAccess::engine(s).table(table, r);
        if (!t) return r;
        r = idSelection(*t);
        if (r.code != 0) return r;
        SessionAccess::setLastSQL(s, t->idSelectSql);
        Statement st;
        int rc = SessionAccess::engine(s).prepare(t->idExistsSql, st);
        if (rc != SQLITE_OK) return SessionAccess::afterFailure(s, hbr::sqliteFailure(SessionAccess::handle(s), rc, t->idExistsSql));
        st.bindInt(1, id);
        rc = st.step();
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return SessionAccess::afterFailure(s, hbr::sqliteFailure(SessionAccess::handle(s), rc, t->idExistsSql));
        found = rc == SQLITE_ROW;
        return ResultMsg(0, "");
    });
}

ResultMsg InstanceDataManager::deleteITableDataById(std::string table, int id) {
    return withLayouts(session_, [&](HBRSession& s) {
        ResultMsg r;
        TablePtr t = SessionAccess::engine(s).table(table, r);
        if (!t) return r;
        BoundValue v;
        v.kind = BoundValue::Int;
        v.i = id;
        return runWrite(s, "DELETE FROM " + hbr::quoteIdent(t->name) + " WHERE id = ?", {v});
    });
}

ResultMsg InstanceDataManager::deleteITableDataAll(std::string table) {
    return withLayouts(session_, [&](HBRSession& s) {
        ResultMsg r;
        TablePtr t = SessionAccess::engine(s).table(table, r);
        if (!t) return r;
        return runWrite(s, "DELETE FROM " + hbr::quoteIdent(t->name), {});
    });
}

ResultMsg InstanceDataManager::deleteITableDataByCondition(std::string table, std::list<IQueryCondition> conds) {
    return withLayouts(session_, [&](HBRSession& s) {
        ResultMsg r;
        TablePtr t = SessionAccess::engine(s).table(table, r);
        if (!t) return r;
        if (conds.empty()) return ResultMsg(kCodeRefused, "delete by condition without a condition");
        QueryParts q;
        r = QueryBuilder::conditions(*t, conds, q);
        if (r.code != 0) return r;
        return runWrite(s, "DELETE FROM " + hbr::quoteIdent(t->name) + q.where, q.binds);
    });
}

ResultMsg InstanceDataManager::getMNormalColInnerNameByName(std::string table, std::string name,
                                                            std::string& storedName) {
    storedName.clear();
    return withLayouts(session_, [&](HBRSession& s) {
        ResultMsg r;
        TablePtr t = SessionAccess::engine(s).table(table, r);
        if (!t) return r;
        if (name.empty()) return ResultMsg(kCodeRefused, "empty column name");
        for (int pass = 0; pass < 3; ++pass)
            for (size_t i = 0; i < t->stems.size(); ++i)
                if (stemMatches(t->stems[i], name, pass)) {
                    storedName = t->columns[i].name;
                    return ResultMsg(0, storedName);
                }
        return ResultMsg(kCodeNotFound, "no column for '" + name + "' in " + table);
    });
}

ResultMsg InstanceDataManager::initialMetaDataCache() {
    if (session_ == nullptr) return kNoSession;
    if (!SessionAccess::onOwnerThread(*session_)) return SessionAccess::wrongThread(*session_);
    ResultMsg r = SessionAccess::engine(*session_).loadAll();
    if (r.code == 0) metaDataCacheExists = true;
    return r;
}

ResultMsg InstanceDataManager::upgradeVersion(int version) {
    if (session_ == nullptr) return kNoSession;
    if (!SessionAccess::onOwnerThread(*session_)) return SessionAccess::wrongThread(*session_);
    if (version <= 0) return ResultMsg(kCodeRefused, "upgrade to version " + std::to_string(version) + " refused");
    sqlite3* db = SessionAccess::handle(*session_);
    hbr::FileIdentity id;
    ResultMsg r = hbr::ModelSchema::readIdentity(db, id);
    if (r.code != 0) return r;
    if (modelName != id.modelName && modelName != id.modelCode)
        return ResultMsg(kCodeRefused, "model " + modelName + " differs from the file's model " + id.modelName);
    if (version == id.version) return ResultMsg(0, "version " + std::to_string(version) + " already");
    if (version < id.version)
        return ResultMsg(kCodeRefused, "downgrade from version " + std::to_string(id.version) + " to " +
                                           std::to_string(version) + " refused");
    // Checked only when there is something to write: a read-only file that is
    // already at the version opens as it is.
    if (session_->isReadOnly()) return ResultMsg(kCodeReadOnly, "read-only session: " + session_->getFilePath());
    if (session_->hasPendingWrites())
        return ResultMsg(kCodeRefused, "upgrade refused while the session has pending writes");

    MetaModelVersion meta;
    sqlite3* cfg = nullptr;
    r = openConfig(session_->getConfigDBPath(), cfg);
    if (r.code == 0) r = readMeta(cfg, id.modelName, id.modelCode, version, meta);
    closeConfig(cfg);
    if (r.code != 0) return r;

    SessionAccess::setLastSQL(*session_, "upgrade of " + session_->getFilePath());
    hbr::Transaction txn(db);
    int rc = txn.begin();
    if (rc != SQLITE_OK) return hbr::sqliteFailure(db, rc, "upgrade of " + session_->getFilePath());
    r = hbr::ModelSchema::apply(db, meta);
    hbr::FileIdentity upgraded = id;
    upgraded.version = version;
    if (r.code == 0) r = hbr::ModelSchema::writeIdentity(db, upgraded);
    if (r.code == 0) {
        rc = txn.commit();
        if (rc == SQLITE_READONLY_DBMOVED)
            r = ResultMsg(kCodeReadOnly, "upgrade refused: " + hbr::movedText(session_->getFilePath()));
        else if (rc != SQLITE_OK)
            r = hbr::sqliteFailure(db, rc, "upgrade of " + session_->getFilePath());
    }
    if (r.code != 0) {
        txn.rollback();
        SessionAccess::engine(*session_).forgetSchema();
        return r;
    }
    SessionAccess::engine(*session_).forgetSchema();
    int from = id.version;
    modelVersion = version;
    return ResultMsg(0, "upgraded from version " + std::to_string(from) + " to " + std::to_string(version));
}

ResultMsg InstanceDataManager::createEntityModelInstance_Create(IEntityModel model, HBRSession*& out, int /*flag*/) {
    out = nullptr;
    if (session_ == nullptr) return kNoSession;
    if (!SessionAccess::onOwnerThread(*session_)) return SessionAccess::wrongThread(*session_);
    if (model.filePath.empty()) return ResultMsg(kCodeRefused, "no file path for the new database");
    if (model.version <= 0) return ResultMsg(kCodeRefused, "model version must be positive");
    sqlite3* db = SessionAccess::handle(*session_);
    if (!hbr::MetaStore::hasTables(db))
        return ResultMsg(kCodeNotOurs, "no meta model in " + session_->getFilePath());
    MetaModelVersion meta;
    ResultMsg r = readMeta(db, model.modelName, model.modelCode, model.version, meta);
    if (r.code != 0) return r;
    hbr::FileIdentity id{meta.modelName, meta.modelCode, meta.version,
                         model.description.empty() ? meta.description : model.description};
    r = hbr::ModelSchema::createFile(model.filePath, id, meta, nullptr);
    if (r.code != 0) return r;
    return HBRSession::open(model.filePath, session_->getConfigDBPath(), false, out);
}

ResultMsg InstanceDataManager::updateIBlobTableData(std::string table, std::string column, double* data,
                                                    int count, int id) {
    return withLayouts(session_, [&](HBRSession& s) { return updateBlob(s, table, column, data, count, id); });
}

ResultMsg InstanceDataManager::getIBlobTableData(std::string table, std::string column, int id, double*& data,
                                                 int& count) {
    return withLayouts(session_, [&](HBRSession& s) { return readBlob(s, table, column, id, data, count); });
}
