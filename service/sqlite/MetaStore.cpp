/*
 * Keeps versioned table layouts in four linked tables of a SQLite database: a model has versions,
 * a version has tables, a table has columns. Reads start from a name or a code, which findModel
 * turns into a model id; versionQuery then hands back a prepared statement for the caller to step.
 * Writes run top down, because a child row needs the id that its parent's insert has just
 * produced. No method here begins a transaction, so a caller that writes must hold one and roll it
 * back when a result code is not 0.
 */
#include "MetaStore.h"

#include "ModelSchema.h"
#include "Statement.h"
#include "StringHelper.h"

namespace hbr {

namespace {

// Parent ids are plain integers without a foreign key, so SQLite neither checks them nor deletes
// children along with a parent. A model's code is not UNIQUE because models without one share the
// default ''; addVersion guards the non-empty codes instead. The seq columns keep the order of
// tables and columns, which readVersion sorts by.
const char* const kMetaDDL =
    "CREATE TABLE HBR_Model (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, "
    "code TEXT NOT NULL DEFAULT '', description TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE HBR_ModelVersion (id INTEGER PRIMARY KEY AUTOINCREMENT, modelId INTEGER NOT NULL, "
    "version INTEGER NOT NULL, description TEXT NOT NULL DEFAULT '', UNIQUE (modelId, version));"
    "CREATE TABLE HBR_ModelTable (id INTEGER PRIMARY KEY AUTOINCREMENT, versionId INTEGER NOT NULL, "
    "seq INTEGER NOT NULL, name TEXT NOT NULL, UNIQUE (versionId, seq));"
    "CREATE TABLE HBR_ModelColumn (id INTEGER PRIMARY KEY AUTOINCREMENT, tableId INTEGER NOT NULL, "
    "seq INTEGER NOT NULL, name TEXT NOT NULL, type INTEGER NOT NULL, indexed INTEGER NOT NULL DEFAULT 0, "
    "UNIQUE (tableId, seq));";

ResultMsg fail(sqlite3* db, int rc) { return sqliteFailure(db, rc, "meta model"); }

// Runs an insert of already bound values; gives the new row id.
ResultMsg insert(sqlite3* db, Statement& st, long long& id) {
    int rc = st.step();
    if (rc != SQLITE_DONE) return fail(db, rc);
    // The row id belongs to the connection's latest insert, so it must be read before another
    // insert runs on db.
    id = sqlite3_last_insert_rowid(db);
    // SQLite refuses new bindings on a stepped statement until it is reset, and addVersion reuses
    // its statements in loops. A failed insert returns earlier without the reset, so the statement
    // must not be bound again after a failure.
    sqlite3_reset(st.get());
    return ResultMsg();
}

}  // namespace

ResultMsg MetaStore::createTables(sqlite3* db) {
    // There is no IF NOT EXISTS in the script, so running it on a database that has one of these
    // tables fails. Tables created before the failing statement stay unless the caller's
    // transaction is rolled back.
    int rc = execSql(db, kMetaDDL);
    return rc == SQLITE_OK ? ResultMsg() : fail(db, rc);
}

bool MetaStore::hasTables(sqlite3* db) {
    Statement st;
    if (prepareOwned(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                         "('HBR_Model', 'HBR_ModelVersion', 'HBR_ModelTable', 'HBR_ModelColumn')",
                     st) != SQLITE_OK)
        return false;
    // A partial set, say three of the four tables, counts as none. A read error also gives false,
    // so false does not prove that the tables are absent.
    return st.step() == SQLITE_ROW && st.columnInt(0) == 4;
}

ResultMsg MetaStore::findModel(sqlite3* db, const std::string& nameOrCode, long long& modelId,
                               std::string& name, std::string& code) {
    // Models without a code are stored with '', so an empty text would match the first of them in
    // the second query.
    if (nameOrCode.empty()) return ResultMsg(kCodeRefused, "empty model name");
    // The name query runs first: if one model is named "B" and another has the code "B", the named
    // one is found. Codes are not unique in the table, hence ORDER BY id, which picks the oldest
    // match.
    static const char* const sql[] = {"SELECT id, name, code FROM HBR_Model WHERE name = ?1",
                                      "SELECT id, name, code FROM HBR_Model WHERE code = ?1 ORDER BY id"};
    for (const char* q : sql) {
        Statement st;
        int rc = prepareOwned(db, q, st);
        if (rc != SQLITE_OK) return fail(db, rc);
        st.bindText(1, nameOrCode);
        rc = st.step();
        if (rc == SQLITE_ROW) {
            modelId = st.columnInt(0);
            name = st.columnText(1);
            code = st.columnText(2);
            return ResultMsg();
        }
        // SQLITE_DONE means no match and lets the loop go on to the code query; any other result
        // is an error and ends the search.
        if (rc != SQLITE_DONE) return fail(db, rc);
    }
    return ResultMsg(kCodeNotFound, "model unknown to the meta model: " + nameOrCode);
}

// Finds the model, then prepares `sql` with the model's id bound to ?1.
ResultMsg MetaStore::versionQuery(sqlite3* db, const std::string& nameOrCode, const char* sql, Statement& st,
                                  std::string& name, std::string& code) {
    long long modelId = 0;
    ResultMsg r = findModel(db, nameOrCode, modelId, name, code);
    if (r.code != 0) return r;
    int rc = prepareOwned(db, sql, st);
    if (rc != SQLITE_OK) return fail(db, rc);
    // Further placeholders in `sql` are left to the caller, who must bind them before the first
    // step, as readVersion does with ?2.
    st.bindInt(1, modelId);
    return ResultMsg();
}

ResultMsg MetaStore::maxVersion(sqlite3* db, const std::string& nameOrCode, int& version) {
    Statement st;
    std::string name, code;
    ResultMsg r = versionQuery(db, nameOrCode, "SELECT max(version) FROM HBR_ModelVersion WHERE modelId = ?1", st,
                               name, code);
    if (r.code != 0) return r;
    int rc = st.step();
    if (rc != SQLITE_ROW) return fail(db, rc);
    // max() over no rows still yields one row, holding NULL. A model without versions therefore
    // shows up here and not as SQLITE_DONE.
    if (sqlite3_column_type(st.get(), 0) == SQLITE_NULL)
        return ResultMsg(kCodeNotFound, "model without versions: " + name);
    version = static_cast<int>(st.columnInt(0));
    // The number is handed back twice, in `version` and as the text of the result.
    return ResultMsg(0, StringHelper::int2String(version));
}

ResultMsg MetaStore::readVersion(sqlite3* db, const std::string& nameOrCode, int version,
                                 MetaModelVersion& out) {
    Statement v;
    std::string name, code;
    ResultMsg r = versionQuery(db, nameOrCode,
                               "SELECT id, description FROM HBR_ModelVersion WHERE modelId = ?1 AND version = ?2", v,
                               name, code);
    if (r.code != 0) return r;
    v.bindInt(2, version);
    int rc = v.step();
    if (rc == SQLITE_DONE)
        return ResultMsg(kCodeNotFound, "model " + name + " has no version " + StringHelper::int2String(version));
    if (rc != SQLITE_ROW) return fail(db, rc);
    // Filled apart from `out`, which is assigned after the last row has been read, so a failure
    // midway leaves the caller's object as it was.
    MetaModelVersion m;
    m.modelName = name;
    m.modelCode = code;
    m.version = version;
    m.description = v.columnText(1);
    Statement st;
    // The LEFT JOIN keeps a table without columns as one row with NULL column fields. Sorting by
    // t.seq first puts the rows of one table next to each other, which the grouping below depends
    // on.
    rc = prepareOwned(db,
                      "SELECT t.id, t.name, c.name, c.type, c.indexed FROM HBR_ModelTable t "
                      "LEFT JOIN HBR_ModelColumn c ON c.tableId = t.id "
                      "WHERE t.versionId = ?1 ORDER BY t.seq, c.seq",
                      st);
    if (rc != SQLITE_OK) return fail(db, rc);
    // `v` still stands on its version row here; stepping or resetting it earlier would lose the
    // id.
    st.bindInt(1, v.columnInt(0));
    // Ids given out by AUTOINCREMENT start at 1, so -1 differs from the first table's id and the
    // first row opens a table.
    long long lastTable = -1;
    while ((rc = st.step()) == SQLITE_ROW) {
        long long tableId = st.columnInt(0);
        // A change of id starts a new table. Rows with table ids 7, 7, 9 give two tables, the
        // first with two columns and the second with one.
        if (tableId != lastTable) {
            m.tables.emplace_back();
            m.tables.back().name = st.columnText(1);
            lastTable = tableId;
        }
        if (sqlite3_column_type(st.get(), 2) == SQLITE_NULL) continue;  // table without columns
        MetaColumn c;
        c.name = st.columnText(2);
        c.type = static_cast<int>(st.columnInt(3));
        c.indexed = st.columnInt(4) != 0;
        m.tables.back().columns.push_back(std::move(c));
    }
    // The loop also ends on an error, and the tables read so far are then dropped.
    if (rc != SQLITE_DONE) return fail(db, rc);
    out = std::move(m);
    return ResultMsg();
}

ResultMsg MetaStore::addVersion(sqlite3* db, const MetaModelVersion& model) {
    ResultMsg r = ModelSchema::validate(model);
    if (r.code != 0) return r;
    // Stays 0 while the model is not recorded, since real ids start at 1; the steps below use that
    // to tell a new model from a known one.
    long long modelId = 0;
    {
        Statement st;
        int rc = prepareOwned(db, "SELECT id, code FROM HBR_Model WHERE name = ?1", st);
        if (rc != SQLITE_OK) return fail(db, rc);
        st.bindText(1, model.modelName);
        rc = st.step();
        if (rc == SQLITE_ROW) {
            modelId = st.columnInt(0);
            // The codes must be equal byte for byte, so leaving the code empty for a model
            // recorded with one is refused as well.
            if (st.columnText(1) != model.modelCode)
                return ResultMsg(kCodeRefused, "model " + model.modelName + " is recorded with code " +
                                                   st.columnText(1));
        } else if (rc != SQLITE_DONE) {
            return fail(db, rc);
        }
    }
    // A known model has just been shown to carry this very code, so only a new model can clash
    // with another one. An empty code is exempt because models may share it.
    if (modelId == 0 && !model.modelCode.empty()) {
        Statement st;
        int rc = prepareOwned(db, "SELECT name FROM HBR_Model WHERE code = ?1", st);
        if (rc != SQLITE_OK) return fail(db, rc);
        st.bindText(1, model.modelCode);
        rc = st.step();
        if (rc == SQLITE_ROW) return ResultMsg(kCodeRefused, "code " + model.modelCode + " belongs to model " + st.columnText(0));
        if (rc != SQLITE_DONE) return fail(db, rc);
    }
    Statement addModel, addVersion, addTable, addColumn;
    // `rc` carries the first failure past the remaining prepares, so one check after the chain
    // covers all four.
    int rc = prepareOwned(db, "INSERT INTO HBR_Model (name, code, description) VALUES (?1, ?2, ?3)", addModel);
    if (rc == SQLITE_OK)
        rc = prepareOwned(db, "INSERT INTO HBR_ModelVersion (modelId, version, description) VALUES (?1, ?2, ?3)", addVersion);
    if (rc == SQLITE_OK)
        rc = prepareOwned(db, "INSERT INTO HBR_ModelTable (versionId, seq, name) VALUES (?1, ?2, ?3)", addTable);
    if (rc == SQLITE_OK)
        rc = prepareOwned(db, "INSERT INTO HBR_ModelColumn (tableId, seq, name, type, indexed) VALUES (?1, ?2, ?3, ?4, ?5)",
                          addColumn);
    if (rc != SQLITE_OK) return fail(db, rc);
    // The model row takes its description from the first version recorded. Later versions store
    // theirs in their own row and leave this one alone.
    if (modelId == 0) {
        addModel.bindText(1, model.modelName);
        addModel.bindText(2, model.modelCode);
        addModel.bindText(3, model.description);
        r = insert(db, addModel, modelId);
        if (r.code != 0) return r;
    }
    addVersion.bindInt(1, modelId);
    addVersion.bindInt(2, model.version);
    addVersion.bindText(3, model.description);
    long long versionId = 0;
    r = insert(db, addVersion, versionId);
    if (r.code != 0) {
        // The extended code separates a duplicate from other constraint failures such as NOT NULL.
        // The id is generated, so the rule broken is UNIQUE (modelId, version). It must be read
        // before another call on db replaces it.
        if (sqlite3_extended_errcode(db) == SQLITE_CONSTRAINT_UNIQUE)
            return ResultMsg(kCodeExists, "model " + model.modelName + " has version " +
                                              StringHelper::int2String(model.version) + " already");
        return r;
    }
    // Numbering starts at 1 and follows the order in the model, so the third table gets seq 3 and
    // readVersion returns it third.
    int tableSeq = 0;
    for (const MetaTable& t : model.tables) {
        addTable.bindInt(1, versionId);
        addTable.bindInt(2, ++tableSeq);
        addTable.bindText(3, t.name);
        long long tableId = 0;
        r = insert(db, addTable, tableId);
        // The version row and any earlier tables are already inserted at this point; the caller's
        // rollback is what removes them.
        if (r.code != 0) return r;
        // Restarts for each table, as seq has to be unique only within one tableId.
        int colSeq = 0;
        for (const MetaColumn& c : t.columns) {
            long long colId = 0;
            addColumn.bindInt(1, tableId);
            addColumn.bindInt(2, ++colSeq);
            addColumn.bindText(3, c.name);
            addColumn.bindInt(4, c.type);
            addColumn.bindInt(5, c.indexed ? 1 : 0);
            r = insert(db, addColumn, colId);
            if (r.code != 0) return r;
        }
    }
    return ResultMsg();
}

}  // namespace hbr
