// The service library: sessions on SQLite database files, rows, meta model.
//
// Every database file (config, project management, project, task) is one SQLite
// file carrying its model name, code, version and description in the identity
// table "HBR_Identity" (and PRAGMA user_version). A file without it is refused.
//
// Result codes of the service are never 1 (the data-access library's own
// failure code) and never negative. See kCode* below.
#pragma once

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

// Service result codes.
enum HBRCode {
    kCodeOK = 0,
    kCodeNotFound = 2,      // file, table, column, row or model not found
    kCodeNotOurs = 3,       // not a SQLite file, or a SQLite file without identity
    kCodeRefused = 4,       // invalid argument / query refused by validation
    kCodeExists = 5,        // exclusive create over an existing file
    kCodeBusy = 6,          // another session holds a pending write on the file
    kCodeSQLite = 7,        // any other SQLite failure
    kCodeReadOnly = 8,      // write on a read-only session or file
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

class HBRService {
public:
    HBRService();
    ~HBRService();

    // Reads the config database path from HBR_CONFIG_DB, else "./HBRConfig.hbr".
    ResultMsg initial();

    std::string getConfigDBPath() const;
    void setConfigDBPath(std::string path);

    // Opens an existing database file (never creates one). On success `out` is a
    // new session owned by the caller. Opening writes nothing.
    ResultMsg createSession(std::string path, HBRSession*& out, bool readOnly = false);

    // The process's logger.
    static LogManager* GetLogger();

    // Creates a new config database (exclusive create): identity of `ownModel`,
    // the meta-model tables, and the data tables of `ownModel`; `ownModel` is also
    // recorded in the meta model. Removed again on failure.
    static ResultMsg createConfigDatabase(std::string path, const MetaModelVersion& ownModel);

private:
    std::string configPath_;
};

class HBRSession {
public:
    // Closing with pending writes rolls them back and logs a warning.
    ~HBRSession();

    // flag 1: a kept or checking manager; 0: a manager used only to create files.
    ResultMsg createInstanceDataManager(InstanceDataManager*& out, int flag);
    ResultMsg createMetaDataManager(MetaDataManager*& out);

    // Commits the pending transaction (if any). The text lists the ids inserted
    // since the previous commit, decimal, joined by ";" in insertion order.
    ResultMsg commit();
    // Drops every pending write since the previous commit.
    ResultMsg rollback();
    bool hasPendingWrites() const;

    std::string getFilePath() const;
    std::string getLastSQL() const;    // text of the last statement run
    bool isReadOnly() const;
    std::string getConfigDBPath() const;  // of the service that opened it

    // Engine internals (used by the data managers).
    sqlite3* handle() const { return db_; }
    ResultMsg beginWrite();             // opens the transaction lazily
    void noteInsert(long long id);
    void setLastSQL(std::string sql);

private:
    friend class HBRService;
    HBRSession() = default;

    sqlite3* db_ = nullptr;
    std::string path_;
    std::string configPath_;
    std::string lastSQL_;
    bool readOnly_ = false;
    bool inTxn_ = false;
    std::vector<long long> pendingIds_;
};

// Base of the data managers. Deleting a manager never closes its session; only
// deletePSession does.
class dataManager {
public:
    virtual ~dataManager();
    HBRSession* getPSession() const { return session_; }
    // Closes and deletes the session; getPSession() is null afterwards.
    ResultMsg deletePSession();

protected:
    explicit dataManager(HBRSession* session) : session_(session) {}
    HBRSession* session_;
};

class InstanceDataManager : public dataManager {
public:
    std::string modelName;       // from the file's identity; the facade may replace it
    std::string modelCode;
    int modelVersion = 0;        // the file's own model version
    bool metaDataCacheExists = false;

    // Rows matching `conds` (see "Queries" below), appended to `rows`.
    ResultMsg getITableData(std::string table, std::list<IQueryCondition> conds,
                            std::list<ITableData>& rows, IOrderClause* order);
    // Streaming form: `onRow` is called once per row with a reused row object.
    ResultMsg forEachITableData(std::string table, const std::list<IQueryCondition>& conds,
                                const IOrderClause* order,
                                const std::function<void(const ITableData&)>& onRow);

    ResultMsg addITableData(ITableData row, int flag);
    ResultMsg updateITableData(ITableData row, std::list<IQueryCondition> conds);
    ResultMsg deleteITableDataById(std::string table, int id);
    ResultMsg deleteITableDataAll(std::string table);
    // Refused when `conds` is empty.
    ResultMsg deleteITableDataByCondition(std::string table, std::list<IQueryCondition> conds);

    // Stored column whose stem (name less its final "_" and digits) matches
    // `name`: exact, then ignoring the case of the letter after the prefix, then
    // ignoring case; first in write order wins. None: non-zero code, "" out.
    ResultMsg getMNormalColInnerNameByName(std::string table, std::string name,
                                           std::string& storedName);

    // Adds the missing tables and columns of version N of this file's model
    // (read from the config database), in one transaction. Refuses N <= 0, a
    // downgrade, or a model unknown to the config database; N equal to the
    // file's version changes nothing.
    ResultMsg upgradeVersion(int version);
    ResultMsg initialMetaDataCache();

    // Creates the file that model.filePath names (exclusive create) with the
    // schema of model.modelName (or code) at model.version, read from this
    // manager's file (the config database); opens a session on it into `out`.
    ResultMsg createEntityModelInstance_Create(IEntityModel model, HBRSession*& out, int flag);

    // Blobs of BLOB columns declared in the meta model. Counts are numbers of
    // doubles. The read hands out a buffer from std::malloc (caller frees with
    // std::free), or null with count 0.
    ResultMsg updateIBlobTableData(std::string table, std::string column, double* data,
                                   int count, int id);
    ResultMsg getIBlobTableData(std::string table, std::string column, int id,
                                double*& data, int& count);

private:
    friend class HBRSession;
    InstanceDataManager(HBRSession* s) : dataManager(s) {}
};

class MetaDataManager : public dataManager {
public:
    // Newest version of the model (looked up by name, then by code); > 0 when known.
    ResultMsg getCurrMaxVersionNoFromDB(int& version, std::string modelName);
    // Writes one model version into the meta model (pending until commit).
    ResultMsg addModelVersion(const MetaModelVersion& model);
    ResultMsg getModelVersion(std::string modelNameOrCode, int version, MetaModelVersion& out);

private:
    friend class HBRSession;
    MetaDataManager(HBRSession* s) : dataManager(s) {}
};
