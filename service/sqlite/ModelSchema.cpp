#include "ModelSchema.h"

#include "FileHelper.h"
#include "FileSystem.h"
#include "GuardedVfs.h"
#include "SessionEngine.h"
#include "Statement.h"
#include "StringHelper.h"
#include "Transaction.h"

#include <cerrno>
#include <cstring>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace hbr {

namespace {

// Names become part of SQL text, which SQLite reads only up to the first NUL byte, so a NUL inside
// a name would cut the statement short.
bool badName(const std::string& n) { return n.empty() || n.find('\0') != std::string::npos; }

// Index names share one namespace across a database, so the table name is part of them. Column day
// of table orders gives HBR_idx_orders__day.
std::string indexName(const std::string& table, const std::string& column) {
    return "HBR_idx_" + table + "__" + column;
}

// Lower-case names of the columns a table has; false when there is no table.
bool existingColumns(sqlite3* db, const std::string& table, std::set<std::string>& out, int& rc) {
    Statement st;
    rc = prepareOwned(db, "SELECT name FROM pragma_table_info(?1)", st);
    if (rc != SQLITE_OK) return false;
    st.bindText(1, table);
    bool any = false;
    while ((rc = st.step()) == SQLITE_ROW) {
        out.insert(StringHelper::strToLower(st.columnText(0)));
        any = true;
    }
    // Callers must look at `rc` before the return value: false with SQLITE_OK means no such table,
    // false with another code means the read failed.
    if (rc != SQLITE_DONE) return false;
    rc = SQLITE_OK;
    return any;
}

}  // namespace

namespace {
// A file that cannot be read for a lock, or only by rolling back a journal,
// is not therefore foreign.
ResultMsg unreadableIdentity(sqlite3* db, int rc) {
    // Extended result codes keep the primary code in the low byte: SQLITE_BUSY_RECOVERY is 261,
    // and 261 & 0xff is 5, SQLITE_BUSY.
    const int primary = rc & 0xff;
    // A read-only connection cannot roll back the journal a crashed writer left.
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_READONLY)
        return sqliteFailure(db, rc, "reading the file identity");
    return ResultMsg(kCodeNotOurs, std::string("cannot read the file identity: ") + sqlite3_errmsg(db));
}
}  // namespace

ResultMsg ModelSchema::readIdentity(sqlite3* db, FileIdentity& out) {
    // Only a table counts: in a foreign file a view of that name could run any
    // query at all, for as long as it likes, on reading.
    Statement kind;
    // SQLite ignores letter case in table names, so the SELECT further down would also reach a
    // view called hbr_identity. NOCASE makes this check see the same object.
    int rc = prepareOwned(db, "SELECT type FROM sqlite_master WHERE name = 'HBR_Identity' COLLATE NOCASE", kind);
    if (rc == SQLITE_OK) rc = kind.step();
    if (rc == SQLITE_DONE)
        return ResultMsg(kCodeNotOurs, "not a database file of this service (no HBR_Identity table)");
    if (rc != SQLITE_ROW) return unreadableIdentity(db, rc);
    if (kind.columnText(0) != "table")
        return ResultMsg(kCodeNotOurs, "not a database file of this service (HBR_Identity is not a table)");

    Statement st;
    rc = prepareOwned(db, "SELECT modelName, modelCode, version, description FROM HBR_Identity LIMIT 1", st);
    if (rc != SQLITE_OK) return unreadableIdentity(db, rc);
    rc = st.step();
    if (rc == SQLITE_DONE) return ResultMsg(kCodeNotOurs, "the HBR_Identity table holds no row");
    if (rc != SQLITE_ROW) return unreadableIdentity(db, rc);
    // `out` is written only once a row has been read, so it keeps its old contents on every
    // refusal above.
    out.modelName = st.columnText(0);
    out.modelCode = st.columnText(1);
    out.version = static_cast<int>(st.columnInt(2));
    out.description = st.columnText(3);
    return ResultMsg();
}

ResultMsg ModelSchema::writeIdentity(sqlite3* db, const FileIdentity& id) {
    // Emptying the table before the insert keeps it at one row, which readIdentity relies on when
    // it takes the first row it gets.
    int rc = execSql(db,
                     "CREATE TABLE IF NOT EXISTS HBR_Identity (modelName TEXT NOT NULL, modelCode TEXT NOT NULL, "
                     "version INTEGER NOT NULL, description TEXT NOT NULL); DELETE FROM HBR_Identity;");
    if (rc != SQLITE_OK) return sqliteFailure(db, rc, "writing the file identity");
    Statement st;
    rc = prepareOwned(db, "INSERT INTO HBR_Identity VALUES (?1, ?2, ?3, ?4)", st);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc, "writing the file identity");
    st.bindText(1, id.modelName);
    st.bindText(2, id.modelCode);
    st.bindInt(3, id.version);
    st.bindText(4, id.description);
    rc = st.step();
    if (rc != SQLITE_DONE) return sqliteFailure(db, rc, "writing the file identity");
    rc = execSql(db, "PRAGMA user_version = " + StringHelper::int2String(id.version));
    if (rc != SQLITE_OK) return sqliteFailure(db, rc, "writing the file identity");
    return ResultMsg();
}

ResultMsg ModelSchema::validate(const MetaModelVersion& model) {
    if (badName(model.modelName)) return ResultMsg(kCodeRefused, "model without a valid name");
    if (model.version <= 0) return ResultMsg(kCodeRefused, "model version must be positive");
    std::set<std::string> tables;
    for (const MetaTable& t : model.tables) {
        if (badName(t.name)) return ResultMsg(kCodeRefused, "table without a valid name");
        if (SessionEngine::isReservedName(t.name)) return ResultMsg(kCodeRefused, "reserved table name: " + t.name);
        // Compared in lower case because SQLite would treat "Orders" and "orders" as the same
        // table.
        if (!tables.insert(StringHelper::strToLower(t.name)).second)
            return ResultMsg(kCodeRefused, "table listed twice: " + t.name);
        if (t.columns.size() > static_cast<size_t>(ITableData::kSlots - 1))
            return ResultMsg(kCodeRefused, "too many columns in " + t.name);
        std::set<std::string> cols;
        for (const MetaColumn& c : t.columns) {
            if (badName(c.name)) return ResultMsg(kCodeRefused, "column without a valid name in " + t.name);
            std::string lower = StringHelper::strToLower(c.name);
            // apply gives every new table its own id column as primary key, so a second one would
            // make CREATE TABLE fail. The lower-case form catches "ID" and "Id" too.
            if (lower == "id") return ResultMsg(kCodeRefused, "column named id in " + t.name);
            if (!cols.insert(lower).second) return ResultMsg(kCodeRefused, "column listed twice: " + c.name);
            // Treats kColInteger and kColBlob as the two ends of the type range, so a type added
            // later must lie between them or this test must change.
            if (c.type < kColInteger || c.type > kColBlob)
                return ResultMsg(kCodeRefused, "unknown column type of " + c.name);
        }
    }
    // A model without tables passes, and so does a table without columns; such a table gets just
    // its id.
    return ResultMsg();
}

std::string ModelSchema::columnDefinition(const MetaColumn& column) {
    std::string d = quoteIdent(column.name);
    // SQLite adds a NOT NULL column to an existing table only with a non-NULL default, which rows
    // already there then show. Dropping a default here would break upgrades in apply. Blob columns
    // need none because they allow NULL.
    switch (column.type) {
        case kColInteger: return d + " INTEGER NOT NULL DEFAULT 0";
        case kColReal: return d + " REAL NOT NULL DEFAULT 0.0";
        case kColBlob: return d + " BLOB";
        default: return d + " TEXT NOT NULL DEFAULT ''";
    }
}

ResultMsg ModelSchema::apply(sqlite3* db, const MetaModelVersion& model) {
    ResultMsg v = validate(model);
    if (v.code != 0) return v;
    for (const MetaTable& t : model.tables) {
        std::set<std::string> have;
        int rc = SQLITE_OK;
        bool exists = existingColumns(db, t.name, have, rc);
        if (rc != SQLITE_OK) return sqliteFailure(db, rc, "reading the layout of " + t.name);
        std::string sql;
        if (!exists) {
            sql = "CREATE TABLE " + quoteIdent(t.name) + " (id INTEGER PRIMARY KEY AUTOINCREMENT";
            for (const MetaColumn& c : t.columns) sql += ", " + columnDefinition(c);
            sql += ");\n";
        } else {
            // Only missing columns are added: with a in the file and a, b in the model, one ALTER
            // TABLE for b results. Columns the model lacks stay, and a column that exists under
            // another type is left unchanged.
            for (const MetaColumn& c : t.columns)
                if (have.count(StringHelper::strToLower(c.name)) == 0)
                    sql += "ALTER TABLE " + quoteIdent(t.name) + " ADD COLUMN " + columnDefinition(c) + ";\n";
        }
        // Runs for new and existing tables, so a column that has become indexed in a later version
        // gets its index. These statements must come after the ones that create the columns they
        // name.
        for (const MetaColumn& c : t.columns)
            if (c.indexed)
                sql += "CREATE INDEX IF NOT EXISTS " + quoteIdent(indexName(t.name, c.name)) + " ON " +
                       quoteIdent(t.name) + " (" + quoteIdent(c.name) + ");\n";
        // Happens when an existing table lacks no column and the model marks none of its columns
        // as indexed.
        if (sql.empty()) continue;
        rc = execSql(db, sql);
        if (rc != SQLITE_OK) return sqliteFailure(db, rc, "creating the schema of " + t.name);
    }
    return ResultMsg();
}

ResultMsg ModelSchema::createFile(const std::string& path, const FileIdentity& id,
                                  const MetaModelVersion& model,
                                  const std::function<ResultMsg(sqlite3*)>& extra) {
    if (path.empty()) return ResultMsg(kCodeRefused, "empty file path");
    if (FileHelper::hasNulByte(path)) return ResultMsg(kCodeRefused, "a NUL byte in the file path");
    ResultMsg v = validate(model);
    if (v.code != 0) return v;
    // Built under a temporary name beside the final one, which it takes only
    // when complete: a crash leaves no file under the final name.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) return ResultMsg(kCodeExists, "file exists already: " + path);
    std::string tmp;
    int fd = createTemporary(path, 0644, tmp);
    if (fd < 0) {
        int e = errno;
        return ResultMsg(e == ENOENT ? kCodeNotFound : kCodeIO, "cannot create " + path + ": " + std::strerror(e));
    }
    ::close(fd);  // before SQLite opens the file: closing later would drop its locks

    sqlite3* db = nullptr;
    ResultMsg r;
    int rc = sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE, vfsName());
    if (rc != SQLITE_OK) {
        r = sqliteFailure(db, rc, "opening the new file " + path);
    } else {
        execSql(db, "PRAGMA synchronous = FULL");
        Transaction txn(db);  // what is not committed is rolled back before the close
        rc = txn.begin();
        if (rc != SQLITE_OK) r = sqliteFailure(db, rc, "creating " + path);
        if (r.code == 0) r = writeIdentity(db, id);
        if (r.code == 0) r = apply(db, model);
        if (r.code == 0 && extra) r = extra(db);
        if (r.code == 0) {
            rc = txn.commit();
            if (rc != SQLITE_OK) r = sqliteFailure(db, rc, "creating " + path);
        }
    }
    sqlite3_close_v2(db);
    if (r.code != 0) {
        discardTemporary(tmp);
        return r;
    }
    rc = publishTemporary(tmp, path);
    if (rc == kCodeExists) return ResultMsg(kCodeExists, "file exists already: " + path);
    if (rc != kCodeOK) return ResultMsg(rc, "cannot publish the new file " + path);
    return r;
}

}  // namespace hbr
