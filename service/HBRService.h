// The service library: sessions on SQLite database files, rows, meta model.
//
// Every database file (config, project management, project, task) is one SQLite
// file carrying its model name, code, version and description in the identity
// table "HBR_Identity" (and PRAGMA user_version). A file without it is refused.
//
// Result codes of the service are never 1 (the data-access library's own
// failure code) and never negative. See kCode* below.
//
// Service tables (names beginning "HBR_" are reserved; the row calls refuse them):
//   HBR_Identity     (modelName TEXT, modelCode TEXT, version INTEGER,
//                     description TEXT): one row, in every file; PRAGMA
//                     user_version holds the same version.
// Meta model, in the config database only:
//   HBR_Model        (id, name UNIQUE, code, description)
//   HBR_ModelVersion (id, modelId -> HBR_Model.id, version, description),
//                    UNIQUE (modelId, version)
//   HBR_ModelTable   (id, versionId -> HBR_ModelVersion.id, seq, name): the
//                    full table list of one version, seq 1, 2, ... in write order
//   HBR_ModelColumn  (id, tableId -> HBR_ModelTable.id, seq, name, type 1-4,
//                    indexed 0/1): columns in write order
// Models are looked up by name, then by code ("PD" finds "M_ProjectData").
//
// Model versions: a name, a version > 0, tables with non-empty unique names
// (letter case ignored, as SQLite does; not "HBR_..." or "sqlite_..."), each
// with at most 79 columns (a row holds "id" and 79 more) of unique names, none
// "id", types 1-4.
//
// Data tables: id INTEGER PRIMARY KEY AUTOINCREMENT (ids are never reused),
// then the model's columns: INTEGER NOT NULL DEFAULT 0, TEXT NOT NULL DEFAULT
// '', REAL NOT NULL DEFAULT 0.0, BLOB (NULL until a blob is stored). Columns
// flagged `indexed` get an index "HBR_idx_<table>__<column>".
//
// Which columns are indexed: every integer column that a record class's
// finders or its deletes by parent or attribute select on (the section,
// panel, owner and type columns; not the id, which is the table's key). The
// record class flags it in its schema table (`.index()` after the column),
// the config-database builder copies the flag into the meta model
// (MetaColumn::indexed), and the service creates the index in every file it
// creates from a model version and adds it, when missing, in every upgrade to
// a version that flags it. A finder on a flagged column therefore reads only
// the rows it returns, however large the table; an upgrade to the file's own
// version changes nothing, indexes included.
//
// Queries (getITableData, forEachITableData, forEachRowView, updateITableData,
// deleteITableDataByCondition) are built with placeholders; every piece is
// validated first and anything refused gives kCodeRefused with nothing read,
// written or deleted:
//   column     "id" or a column of the table (exact name); empty is refused
//   operator   trimmed: = <> != < <= > >= like (like in any letter case)
//   value      'text' (doubled quotes undone) bound as text, LIKE patterns
//              included; a decimal number bound as integer or real; else refused
//   connector  trimmed "and" / "or" (any letter case) between conditions;
//              after the last condition only blanks or nothing
//   order      trimmed "ASC" / "DESC" (any letter case) and columns joined by
//              ",", each "id" or a column of the table; ties go by ascending
//              id. Without a clause rows come in id order.
// Rows read carry slot 0 "id", then every column in table order with its type
// code (1-4); integers decimal, reals as StringHelper::doubleTostring, texts
// byte for byte; a BLOB column's value is left empty (use the blob calls).
//
// Reals: a REAL column keeps infinities and every finite real as a real
// (SQLite stores -0.0 as 0.0). NaN, which SQLite cannot store as a real, is
// kept as the text "nan" in its column (SQLite keeps a text that is not a
// number as text): a row shows it as "nan", which is what doubleTostring
// writes for NaN and what stringTodouble reads as NaN. A row view shows it
// as it is stored (kind kColText, text "nan"), as any text in a REAL column;
// a mapper reads it, as such texts, through stringTodouble.
//
// Transactions: a session begins a transaction (BEGIN IMMEDIATE) at its first
// write and keeps it until commit/rollback; its reads see its pending writes.
//
// Locks: several processes may use one file (SQLite's rollback journal, file
// locks). Opening, reading, writing and committing wait for a lock that
// another process holds, up to HBRService::getBusyWaitMilliseconds() (default
// kDefaultBusyWaitMs), and then fail with kCodeBusy naming the file. A lock
// held by another session of this process (the config file is open twice
// after start-up) cannot be waited out on one thread: that fails with
// kCodeBusy at once. Opening a session waits once: its first read waits, and
// a lock still held after the wait refuses the open. Every other call waits
// once as well: a statement that met a lock past the wait is the call's
// answer, and no schema check or layout read follows it.
//
// Moved files: every connection of the service opens its file through the
// service's own VFS (service/sqlite/GuardedVfs.h). When another program
// renames, replaces or removes a file that a session has open, the journal
// or log then beside the name is another file's, and the session never rolls
// it back, reads or deletes it: its reads answer its own file's rows (or, for
// a log of a file in WAL mode, kCodeReadOnly), and every write is refused
// with kCodeReadOnly and a text saying that the file at the path is no longer
// the file that was opened (see also HBRSession::commit).
//
// A failed commit, and a failed write after which SQLite no longer holds the
// transaction, roll back the session's whole pending transaction: the failure
// says so, and nothing of it is stored by a later commit. The session then
// takes new writes at once.
//
// Row callbacks: forEachITableData and forEachRowView call `onRow` while
// their selection runs on the session (the record framework's finders read
// through them too). Inside the callback a caller may read through the
// session (nested selections, row looks, blob reads) and write to other
// tables. It may not
//  - keep the row it is handed: the ITableData is reused for the next row,
//    and an HBRRowView is valid only during the call;
//  - write to the table that the selection reads: the selection may meet the
//    rows written (a callback that inserts one row per row read need never
//    end);
//  - close the session: dataManager::deletePSession refuses that with
//    kCodeBusy (through any manager of the session; the facade's switches
//    and closes of that database are refused the same way), and deleting the
//    session or destroying the facade that owns it is not allowed at all.
//
// Threads: the library starts no threads and takes no locks; it is used from
// one thread. A session, its data managers and the records that reach it
// are used from the thread that opened the session (for the facade's
// databases, the thread that constructed the facade); the read path keeps
// its caches per thread. Builds without NDEBUG check this at every call of a
// session and of its data managers: a call from another thread is refused
// with kCodeRefused before it touches the file.
#pragma once

#include "Export.h"
#include "HBRTypes.h"

#include <functional>
#include <list>
#include <string>
#include <vector>

class LogManager;
class HBRSession;
class InstanceDataManager;
class MetaDataManager;
struct sqlite3;
namespace hbr {
class SessionEngine;
class Statement;
struct SessionAccess;
struct TableSchema;
}

// Service result codes. A failure of SQLite itself gets the code of its kind
// (the result codes named in brackets, with their extended codes):
enum HBRCode {
    kCodeOK = 0,
    kCodeNotFound = 2,      // file, table, column, row or model not found
    kCodeNotOurs = 3,       // not a SQLite file, or a SQLite file without identity;
                            // a file SQLite finds damaged [NOTADB, CORRUPT]
    kCodeRefused = 4,       // invalid argument / query refused by validation; a value
                            // the file refuses [CONSTRAINT] or over SQLite's length
                            // limit for one text or blob [TOOBIG]
    kCodeExists = 5,        // exclusive create over an existing file
    kCodeBusy = 6,          // another session holds a pending write on the file
                            // [BUSY, LOCKED]; closing a session from inside one of
                            // its row callbacks
    kCodeSQLite = 7,        // any other SQLite failure
    kCodeReadOnly = 8,      // write on a read-only session or file [READONLY]
    kCodeIO = 9,            // file-system failure (copy, delete, create) [IOERR, CANTOPEN]
    kCodeNoSpace = 10,      // not enough free disk space (DiskHelper) or room in the
                            // file [FULL]
};

// Column type codes of the meta model. 1-3 as in ITableData; 4 a BLOB column.
enum HBRColType { kColInteger = 1, kColText = 2, kColReal = 3, kColBlob = 4 };

struct MetaColumn {
    std::string name;
    int type = kColText;
    bool indexed = false;   // the service creates an index on this column
};

struct MetaTable {
    std::string name;
    std::vector<MetaColumn> columns;  // in write order
};

struct MetaModelVersion {
    std::string modelName;
    std::string modelCode;
    int version = 0;
    std::string description;
    std::vector<MetaTable> tables;
};

class HBR_API HBRService {
public:
    // How long a connection waits for a lock held by another process.
    static constexpr int kDefaultBusyWaitMs = 5000;
    // For every connection of the process from now on; negative restores the
    // default, 0 gives up at once.
    static void setBusyWaitMilliseconds(int ms);
    static int getBusyWaitMilliseconds();

    HBRService();
    ~HBRService();

    // Reads the config database path from HBR_CONFIG_DB, else "./HBRConfig.hbr".
    ResultMsg initial();

    std::string getConfigDBPath() const;
    void setConfigDBPath(std::string path);

    // Opens an existing database file (never creates one). On success `out` is a
    // new session owned by the caller; otherwise `out` is null. Opening writes
    // nothing, except that a read-write session rolls back a journal that a
    // crashed writer left (as SQLite does on first reading). Refused: an empty
    // path or a missing file (kCodeNotFound), a path holding a NUL byte
    // (kCodeRefused); a directory or other non-regular file, a file that is
    // not SQLite, a truncated file, a SQLite file without "HBR_Identity"
    // (kCodeNotOurs); a file still locked after the wait (kCodeBusy).
    // The session keeps this service's config path (see upgradeVersion).
    ResultMsg createSession(std::string path, HBRSession*& out, bool readOnly = false);

    // The process's logger.
    static LogManager* GetLogger();

    // Creates a new config database (exclusive create): identity of `ownModel`,
    // the meta-model tables, and the data tables of `ownModel`; `ownModel` is also
    // recorded in the meta model. Built under a temporary name and published
    // when complete (FileHelper.h); a failed creation leaves no file.
    static ResultMsg createConfigDatabase(std::string path, const MetaModelVersion& ownModel);

private:
    std::string configPath_;
};

class HBR_API HBRSession {
public:
    // Closing with pending writes rolls them back and logs a warning (a
    // message line beginning "WARNING: "). Not from inside one of the
    // session's own row callbacks (see "Row callbacks" at the top).
    ~HBRSession();
    // Not copied: a session owns its connection.
    HBRSession(const HBRSession&) = delete;
    HBRSession& operator=(const HBRSession&) = delete;

    // flag 1: a kept or checking manager (reads the identity and builds the
    // meta-data cache); 0: a manager used only to create files (identity only).
    ResultMsg createInstanceDataManager(InstanceDataManager*& out, int flag);
    // Refused (kCodeNotOurs) on a file without the meta-model tables.
    ResultMsg createMetaDataManager(MetaDataManager*& out);

    // Commits the pending transaction (if any). The text lists the ids inserted
    // since the previous commit, decimal, joined by ";" in insertion order ("" when
    // none). A commit that fails (kCodeBusy when readers hold the file past the
    // wait, kCodeSQLite and the others) rolls the whole transaction back and
    // says so: none of its writes is stored, now or by a later commit. A
    // transaction that SQLite ended after an earlier failure gives kCodeSQLite.
    // A file that was renamed, replaced or removed since the session opened
    // it is not committed into: kCodeReadOnly, the transaction rolled back
    // (later writes of the session are refused with kCodeReadOnly too).
    ResultMsg commit();
    // Drops every pending write since the previous commit.
    ResultMsg rollback();
    // A batch of writes that stands or falls as one inside the pending
    // transaction: endBatch(true) keeps the writes made since beginBatch,
    // endBatch(false) drops them and their ids and leaves the writes made
    // before beginBatch pending as they were. Batches do not nest. A commit or
    // rollback in between ends the batch (what it committed stays).
    ResultMsg beginBatch();
    ResultMsg endBatch(bool keep);
    bool hasPendingWrites() const;
    // Opens the pending transaction now rather than at the first write,
    // taking the file's write lock (waited for as a write waits: kCodeBusy
    // past the lock wait), so that rows read before the first write cannot
    // change before the commit; nothing when a transaction is pending.
    // Refused with kCodeReadOnly on a read-only session or a moved file.
    ResultMsg beginWrite();

    // True while one of the session's row callbacks runs: closing the
    // session is refused then (see "Row callbacks" at the top).
    bool inRowCallback() const;

    // True when the file at `path` is the one this session has open (the
    // same file, under any name; not a file put at its name since).
    bool isFileAt(const std::string& path) const;

    std::string getFilePath() const;
    std::string getLastSQL() const;    // text of the last statement run
    bool isReadOnly() const;
    std::string getConfigDBPath() const;  // of the service that opened it

private:
    friend class HBRService;
    friend class InstanceDataManager;
    // The engine's own access (service/sqlite/SessionAccess.h).
    friend struct hbr::SessionAccess;
    HBRSession() = default;
    ResultMsg afterFailure(ResultMsg failed);
    void noteInsert(long long id);
    void setLastSQL(const std::string& sql);
    // Opens an existing file of this service (see HBRService::createSession).
    static ResultMsg open(const std::string& path, const std::string& configPath, bool readOnly,
                          HBRSession*& out);

    sqlite3* db_ = nullptr;
    hbr::SessionEngine* engine_ = nullptr;
    std::string path_;
    std::string configPath_;
    std::string lastSQL_;
    bool readOnly_ = false;
    bool inTxn_ = false;
    bool lostTxn_ = false;  // SQLite ended a transaction without a failure saying so
    // The open batch: whether it began inside a transaction (under a
    // savepoint), the pending ids before it, and the transaction it is in.
    bool batchOpen_ = false;
    bool batchSavepoint_ = false;
    size_t batchIds_ = 0;
    unsigned long long txnSerial_ = 0;  // counts transactions begun
    unsigned long long batchTxn_ = 0;
    std::vector<long long> pendingIds_;
};

// Base of the data managers. Deleting a manager never closes its session; only
// deletePSession does.
class HBR_API dataManager {
public:
    virtual ~dataManager();
    // Not copied: a copy would close the same session again.
    dataManager(const dataManager&) = delete;
    dataManager& operator=(const dataManager&) = delete;
    HBRSession* getPSession() const { return session_; }
    // Closes and deletes the session; getPSession() is null afterwards.
    // Refused (kCodeBusy, the session stays open) while a row callback of the
    // session runs (see "Row callbacks" at the top): close it after the
    // selection returns.
    ResultMsg deletePSession();

protected:
    explicit dataManager(HBRSession* session) : session_(session) {}
    HBRSession* session_;
};

// One row of a selection as the file holds it, for readers that convert the
// values themselves instead of reading the texts of an ITableData. Slots are
// those of the row that getITableData makes: 0 is "id", then the table's
// columns in table order; any other slot (slotOf's -1 included) reads as the
// empty text: kind 0, integer 0, real 0.0, text "". Valid only inside the
// call that hands it out.
class HBR_API HBRRowView {
public:
    // The layout the row is read with; every row of one selection has the
    // same, so a reader may resolve slotOf() once per layout.
    unsigned long long layout() const;
    // Slot of the column named exactly `name`; -1 when the row has none (its
    // value reads as the empty text, as getColumnValue answers).
    int slotOf(const std::string& name) const;
    // What the slot holds: kColInteger, kColReal, kColText (a text, or the
    // bytes of a blob; also the NaN of a REAL column, see "Reals" at the
    // top), or 0 when it reads as the empty text (NULL, and every value of a
    // BLOB column, which a row leaves empty).
    int kind(int slot) const;
    // kind() from one read of the slot, with the value of an integer (into
    // `integer`) or a real (into `real`); for other kinds both stay as given.
    int kind(int slot, long long& integer, double& real) const;
    // kind(slot, integer, real) of the slots 0 to count - 1 in one call;
    // for kColText also the slot's bytes as text() gives them (valid while
    // the row is the current one).
    struct Cell {
        int kind = 0;
        long long integer = 0;
        double real = 0.0;
        const char* bytes = nullptr;
        size_t size = 0;
    };
    void cells(Cell* out, int count) const;
    // The number of slots of the row (1 + the table's columns).
    int slotCount() const;
    long long integer(int slot) const;
    double real(int slot) const;
    // The slot's value as text: byte for byte the text of the row that
    // getITableData makes.
    void text(int slot, std::string& out) const;

private:
    // Made by the service (service/sqlite/SessionAccess.h): the current row
    // of a select statement on a table.
    friend struct hbr::SessionAccess;
    HBRRowView(const hbr::TableSchema& table, const hbr::Statement& st) : table_(table), st_(st) {}

    const hbr::TableSchema& table_;
    const hbr::Statement& st_;
};

// The slots of a row to write as typed values, for writers that have them
// without texts. Writing it stores exactly what writing the ITableData with
// the same names and the texts of these values stores (integers in decimal,
// reals as StringHelper::doubleTostring writes them). The pointers must stay
// valid during the call.
struct HBRColumnValue {
    const std::string* name = nullptr;
    int kind = kColText;                 // kColInteger, kColReal or kColText
    long long integer = 0;
    double real = 0.0;
    const std::string* text = nullptr;  // kColText
};

struct HBRRowValues {
    std::string tableName;
    std::vector<HBRColumnValue> values;  // slot order
    // Set by a maker of rows whose names stay where they are, unchanged, for
    // the rest of the process (a record class's own column names): rows with
    // the same key name the same columns in the same slots, so the service
    // matches their names with a table's columns once per table layout.
    const void* namesKey = nullptr;
};

// Not copied (see dataManager).
class HBR_API InstanceDataManager : public dataManager {
public:
    std::string modelName;       // from the file's identity; the facade may replace it
    std::string modelCode;
    int modelVersion = 0;        // the file's own model version
    bool metaDataCacheExists = false;

    // Rows matching `conds` (see "Queries" at the top), appended to `rows`.
    // No match: code 0 and no rows.
    ResultMsg getITableData(std::string table, std::list<IQueryCondition> conds,
                            std::list<ITableData>& rows, IOrderClause* order);
    // Streaming form: `onRow` is called once per row with a reused row object.
    // What a callback may do: see "Row callbacks" at the top.
    ResultMsg forEachITableData(std::string table, const std::list<IQueryCondition>& conds,
                                const IOrderClause* order,
                                const std::function<void(const ITableData&)>& onRow);
    // The same rows, as views of the values (no texts made); callbacks as for
    // forEachITableData.
    ResultMsg forEachRowView(std::string table, const std::list<IQueryCondition>& conds,
                             const IOrderClause* order, const std::function<void(const HBRRowView&)>& onRow);
    // The rows whose `column` ("id" or a stored column name) equals the
    // integer `value`, in id order, as views: the same selection, statement
    // text and rows as forEachRowView with the one condition
    // column " = " value and no order, without the condition texts.
    ResultMsg forEachRowViewWhereEqual(const std::string& table, const std::string& column, long long value,
                                       const std::function<void(const HBRRowView&)>& onRow);

    // Inserts the row's filled slots (colCount of them; -1 counts as 0) into
    // row.tableName, uncommitted. Each name must be a column of the table (a
    // slot "id" is ignored, a name twice is refused); values are converted by
    // the column's declared type, not by colTypes: "" is 0 / 0.0; a number is
    // the whole text, with at most one sign ("+-5" is none); refused, with a
    // message naming the table and the column and nothing written: a text
    // that is not a number for a numeric column, and for an integer column a
    // number that is not a whole finite one ("1.5", "inf", "nan"). A REAL
    // column takes "inf", "-inf" and "nan" (see "Reals" at the top). A text
    // longer than SQLite's length limit for one value is refused
    // (kCodeRefused), nothing written. `flag` is not used.
    // The row is read, never kept or changed (a reference spares copying
    // its 160 texts on every write).
    ResultMsg addITableData(const ITableData& row, int flag);
    // Sets the row's named columns (validated as for addITableData) on every
    // row matching `conds`; an empty list matches every row.
    ResultMsg updateITableData(const ITableData& row, const std::list<IQueryCondition>& conds);
    // addITableData and updateITableData with typed values (see HBRRowValues).
    ResultMsg addRowValues(const HBRRowValues& row);
    ResultMsg updateRowValues(const HBRRowValues& row, const std::list<IQueryCondition>& conds);
    // updateRowValues with the one condition "id" = id; kCodeNotFound when no
    // row has that id (nothing written; a transaction that the call opened
    // for it is closed again).
    ResultMsg updateRowValuesById(const HBRRowValues& row, int id);
    // Whether a row with this id is stored: what a selection with the one
    // condition "id" = id finds, without reading the row's values. The
    // session's last SQL is that selection's text afterwards.
    ResultMsg hasRowWithId(const std::string& table, int id, bool& found);
    ResultMsg deleteITableDataById(std::string table, int id);
    ResultMsg deleteITableDataAll(std::string table);
    // Refused when `conds` is empty.
    ResultMsg deleteITableDataByCondition(std::string table, std::list<IQueryCondition> conds);

    // Stored column whose stem (name less its final "_" and digits) matches
    // `name`: exact, then ignoring the case of the letter after the prefix, then
    // ignoring case; first in write order wins. None: non-zero code, "" out.
    ResultMsg getMNormalColInnerNameByName(std::string table, std::string name,
                                           std::string& storedName);

    // Adds the missing tables, columns and indexes of version N of this file's
    // model, read from the config database whose path the session got from its
    // service; existing tables and columns are never changed or dropped. One
    // transaction, committed by the upgrade itself; a failed upgrade leaves the
    // file as it was. Refuses N <= 0, a downgrade, a manager whose modelName is
    // neither the file's model name nor its code, a version the config database
    // does not know, and a session with pending writes. N equal to the file's
    // version changes nothing (code 0), also on a read-only session.
    ResultMsg upgradeVersion(int version);
    // Reads the layout of every table of the file; sets metaDataCacheExists.
    ResultMsg initialMetaDataCache();

    // Creates the file that model.filePath names (exclusive create) with the
    // schema of model.modelName (or, failing that, model.modelCode) at
    // model.version, read from this manager's file (the config database);
    // opens a session on it into `out`. The new file's identity carries the
    // meta model's name and code and model.description (or, when that is
    // empty, the version's description). Built under a temporary name and
    // published when complete (FileHelper.h); a failed creation leaves no file.
    ResultMsg createEntityModelInstance_Create(IEntityModel model, HBRSession*& out, int flag);

    // Blobs of BLOB columns declared in the table. Counts are numbers of
    // doubles, stored as their raw bytes. The update refuses null data with a
    // positive count, a negative count, a count whose size overflows and a
    // blob longer than SQLite's length limit for one value (kCodeRefused, the
    // stored blob stays as it was); count 0 stores an empty blob. The read
    // hands out a buffer from std::malloc (caller frees with std::free), or
    // null with count 0 (no blob stored, or a failure). An id not stored:
    // kCodeNotFound.
    ResultMsg updateIBlobTableData(std::string table, std::string column, double* data,
                                   int count, int id);
    ResultMsg getIBlobTableData(std::string table, std::string column, int id,
                                double*& data, int& count);

private:
    friend class HBRSession;
    InstanceDataManager(HBRSession* s) : dataManager(s) {}
};

class HBR_API MetaDataManager : public dataManager {
public:
    // Newest version of the model (looked up by name, then by code); > 0 when
    // known, else 0 with kCodeNotFound.
    ResultMsg getCurrMaxVersionNoFromDB(int& version, std::string modelName);
    // Writes one model version into the meta model (pending until commit).
    // Refuses an invalid model (see "Model versions" at the top), a version already
    // recorded (kCodeExists), and a code that differs from the model's recorded
    // code or that belongs to another model.
    ResultMsg addModelVersion(const MetaModelVersion& model);
    // One recorded version, tables and columns in write order; kCodeNotFound
    // when the model or the version is unknown.
    ResultMsg getModelVersion(std::string modelNameOrCode, int version, MetaModelVersion& out);

private:
    friend class HBRSession;
    MetaDataManager(HBRSession* s) : dataManager(s) {}
};
