#include "SessionEngine.h"

#include "StringHelper.h"

namespace hbr {

SessionEngine::~SessionEngine() {
    // Borrowed entries are finalized too, so each Statement lent by prepare() must be released
    // before the engine goes away.
    for (CachedStatement& c : stmtOrder_) sqlite3_finalize(c.stmt);
}

// Returns an SQLite code and leaves `out` untouched on failure. Assigning to `out` releases the
// statement it held before.
int SessionEngine::prepare(const std::string& sql, Statement& out) {
    // A run of one statement (a bulk save, a finder in a loop) asks for the
    // statement used last: found without the index.
    if (!stmtOrder_.empty() && !stmtOrder_.front().borrowed && stmtOrder_.front().sql == sql) {
        CachedStatement& c = stmtOrder_.front();
        c.borrowed = true;
        out = Statement(c.stmt, &c.borrowed);
        return SQLITE_OK;
    }
    auto it = stmts_.find(sql);
    if (it != stmts_.end()) {
        StatementList::iterator c = it->second;
        // The cached statement is in the middle of another run, and resetting or rebinding it
        // would disturb that run. The owned copy is finalized on release and never enters the
        // cache.
        if (c->borrowed) return prepareOwned(db_, sql, out);
        if (c != stmtOrder_.begin()) stmtOrder_.splice(stmtOrder_.begin(), stmtOrder_, c);
        c->borrowed = true;
        out = Statement(c->stmt, &c->borrowed);
        return SQLITE_OK;
    }
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()),
                                SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(s);
        return rc;
    }
    // Runs only after a successful prepare, so a bad text costs no cached statement. With 256
    // entries and the last one free, that one goes and the new one makes 256 again; if all are
    // borrowed, the list grows past the limit.
    evictStatements();
    stmtOrder_.push_front(CachedStatement{sql, s, true});
    // The key is a view of the text inside the list node. List nodes stay in place when spliced,
    // so the view, the iterator and the lent `borrowed` pointer remain valid until the node is
    // erased.
    stmts_.emplace(stmtOrder_.front().sql, stmtOrder_.begin());
    out = Statement(s, &stmtOrder_.front().borrowed);
    return SQLITE_OK;
}

// Makes room for one more statement: finalizes the least recently used ones
// that are not borrowed until fewer than kStatementsKept remain (or only
// borrowed ones are left).
void SessionEngine::evictStatements() {
    auto c = stmtOrder_.end();
    while (stmtOrder_.size() >= kStatementsKept && c != stmtOrder_.begin()) {
        --c;
        if (c->borrowed) continue;
        // The index entry goes first, because its key views the text that the list erase below
        // destroys.
        stmts_.erase(c->sql);
        sqlite3_finalize(c->stmt);
        c = stmtOrder_.erase(c);
    }
}

namespace {
// Stem of a stored column name: the name less a final "_" and digits.
std::string columnStem(const std::string& name) {
    // "name_2" gives "name", while "name_" and "name_b1" come back whole.
    size_t us = name.rfind('_');
    if (us == std::string::npos || us + 1 == name.size()) return name;
    for (size_t i = us + 1; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return name;
    return name.substr(0, us);
}

// `text` begins with the lower-case ASCII `prefix`, letter case ignored.
bool startsWithNoCase(const std::string& text, const char* prefix) {
    for (size_t i = 0; prefix[i] != '\0'; ++i) {
        if (i >= text.size()) return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}
}  // namespace

bool SessionEngine::isReservedName(const std::string& tableName) {
    return startsWithNoCase(tableName, "hbr_") || startsWithNoCase(tableName, "sqlite_");
}

bool SessionEngine::schemaChanged() {
    int rc = SQLITE_OK;
    return schemaChanged(rc);
}

bool SessionEngine::schemaChanged(int& rc) {
    dataChecked_ = false;
    const bool inTransaction = sqlite3_get_autocommit(db_) == 0;
    Statement st;
    rc = prepare("PRAGMA schema_version", st);
    if (rc != SQLITE_OK) return false;
    rc = st.step();
    if (rc != SQLITE_ROW) return false;
    rc = SQLITE_OK;
    const long long v = st.columnInt(0);
    checkedInTransaction_ = inTransaction;
    if (v == schemaVersion_) return false;
    tables_.clear();
    lastTable_.reset();
    schemaVersion_ = v;
    return true;
}

bool SessionEngine::schemaChangedUnderLock() {
    const bool inTransaction = sqlite3_get_autocommit(db_) == 0;
    if (checkedInTransaction_ && inTransaction) return false;
    // Outside a transaction: the file's data version moves with every change
    // of its content (by this connection or another), so while it stays what
    // it was at the last check under a selection's lock, so does the schema.
    unsigned int dataVersion = 0;
    const bool known =
        !inTransaction && sqlite3_file_control(db_, "main", SQLITE_FCNTL_DATA_VERSION, &dataVersion) == SQLITE_OK;
    if (known && dataChecked_ && dataVersion == checkedDataVersion_) {
        checkedInTransaction_ = false;
        return false;
    }
    int rc = SQLITE_OK;
    const bool changed = schemaChanged(rc);
    if (known && rc == SQLITE_OK) {
        dataChecked_ = true;
        checkedDataVersion_ = dataVersion;
    }
    return changed;
}

int SessionEngine::checkSchemaVersion() {
    const bool inTransaction = sqlite3_get_autocommit(db_) == 0;
    if (schemaVersion_ >= 0 && (!inTransaction || checkedInTransaction_)) return SQLITE_OK;
    int rc = SQLITE_OK;
    schemaChanged(rc);
    return rc;
}

void SessionEngine::forgetSchema() {
    tables_.clear();
    lastTable_.reset();
    schemaVersion_ = -1;
    checkedInTransaction_ = false;
    dataChecked_ = false;
}

// A null result with `rc` at SQLITE_OK means that the table does not exist; with another code,
// that reading failed. table() turns the two into different errors.
std::shared_ptr<TableSchema> SessionEngine::readTable(const std::string& name, int& rc) {
    {
        // Table names match exactly (SQLite itself ignores their letter case).
        Statement ex;
        rc = prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", ex);
        if (rc != SQLITE_OK) return nullptr;
        ex.bindText(1, name);
        rc = ex.step();
        if (rc != SQLITE_ROW) {
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
            return nullptr;
        }
    }
    Statement st;
    rc = prepare("SELECT name, type FROM pragma_table_info(?1)", st);
    if (rc != SQLITE_OK) return nullptr;
    st.bindText(1, name);
    static unsigned long long layoutsRead = 0;
    auto t = std::make_shared<TableSchema>();
    t->serial = ++layoutsRead;
    t->name = name;
    std::string select = "SELECT id";
    t->emptySlots.push_back(0);
    // A table t with id, a BLOB "pic" and a TEXT "name_2" gives SELECT id, NULL, "name_2" FROM
    // "t". Then `byName` holds pic 0 and name_2 1, and `emptySlots` is 0, 1, 0: a column's row
    // slot is its position plus one.
    while ((rc = st.step()) == SQLITE_ROW) {
        ColumnSchema c;
        c.name = st.columnText(0);
        c.type = typeCodeOfDeclared(st.columnText(1));
        if (c.name == "id") continue;
        select += ", ";
        select += c.type == kColBlob ? std::string("NULL") : quoteIdent(c.name);
        t->byName.emplace(c.name, static_cast<int>(t->columns.size()));
        t->stems.push_back(columnStem(c.name));
        t->emptySlots.push_back(c.type == kColBlob ? 1 : 0);
        t->columns.push_back(std::move(c));
    }
    if (rc != SQLITE_DONE) return nullptr;
    rc = SQLITE_OK;
    t->selectSql = select + " FROM " + quoteIdent(name);
    return t;
}

std::shared_ptr<const TableSchema> SessionEngine::table(const std::string& name, ResultMsg& err) {
    if (name.empty()) {
        err = ResultMsg(kCodeRefused, "empty table name");
        return nullptr;
    }
    // A check that met a lock answers it, as a read of the layout would have
    // after waiting for the same lock once more (a call waits for a lock once).
    if (const int rc = checkSchemaVersion(); serviceCode(rc) == kCodeBusy) {
        err = sqliteFailure(db_, rc, "reading the layout of " + name);
        return nullptr;
    }
    // Writers and finders of one class ask for the same table many times in
    // a row (a reserved name is never kept).
    if (lastTable_ && lastTable_->name == name) return lastTable_;
    if (isReservedName(name)) {
        err = ResultMsg(kCodeRefused, "table reserved for the service: " + name);
        return nullptr;
    }
    auto it = tables_.find(name);
    if (it != tables_.end()) {
        lastTable_ = it->second;
        return it->second;
    }
    int rc = SQLITE_OK;
    auto t = readTable(name, rc);
    if (!t) {
        err = rc != SQLITE_OK ? sqliteFailure(db_, rc, "reading the layout of " + name)
                              : ResultMsg(kCodeNotFound, "no such table: " + name);
        return nullptr;
    }
    tables_.emplace(name, t);
    lastTable_ = t;
    return t;
}

ResultMsg SessionEngine::loadAll() {
    std::vector<std::string> names;
    {
        Statement st;
        int rc = prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", st);
        if (rc != SQLITE_OK) return sqliteFailure(db_, rc, "listing tables");
        while ((rc = st.step()) == SQLITE_ROW) names.push_back(st.columnText(0));
        if (rc != SQLITE_DONE) return sqliteFailure(db_, rc, "listing tables");
    }
    // The names are gathered first, so the listing statement is released before the layouts are
    // read. The first failure ends the loop; layouts read until then stay cached.
    for (const auto& n : names) {
        if (isReservedName(n)) continue;
        ResultMsg err;
        if (!table(n, err)) return err;
    }
    return ResultMsg();
}

int typeCodeOfDeclared(const std::string& declared) {
    std::string t = StringHelper::strToUpper(declared);
    // The order matters: "INT" wins over the rest, so "FLOATING POINT" is an integer column.
    // "VARCHAR(20)" is text, no type at all is a blob, and "NUMERIC" falls through to real.
    if (t.find("INT") != std::string::npos) return kColInteger;
    if (t.find("CHAR") != std::string::npos || t.find("CLOB") != std::string::npos ||
        t.find("TEXT") != std::string::npos)
        return kColText;
    if (t.empty() || t.find("BLOB") != std::string::npos) return kColBlob;
    return kColReal;
}

}  // namespace hbr
