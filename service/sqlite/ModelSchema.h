// Internal to the service library: the file identity and the data-table DDL of
// model versions (creating new files and add-only upgrades).
#pragma once

#include "HBRService.h"

#include <sqlite3.h>

#include <functional>
#include <string>

namespace hbr {

struct FileIdentity {
    std::string modelName;
    std::string modelCode;
    int version = 0;
    std::string description;
};

class ModelSchema {
public:
    // The identity row of "HBR_Identity"; kCodeNotOurs when the table or its
    // row is missing.
    static ResultMsg readIdentity(sqlite3* db, FileIdentity& out);
    // Creates "HBR_Identity" when missing, replaces its row and sets
    // PRAGMA user_version. Runs inside the caller's transaction.
    static ResultMsg writeIdentity(sqlite3* db, const FileIdentity& id);

    // Checks names, types and limits of a model version before anything is
    // written: names non-empty without NUL bytes, table names unique and not
    // reserved, column names unique per table (letter case ignored, as SQLite
    // does) and never "id", types 1-4, at most ITableData::kSlots - 1 columns.
    static ResultMsg validate(const MetaModelVersion& model);

    // Adds every table, column and index of `model` that the file lacks
    // (all of them in a new file). Runs inside the caller's transaction.
    static ResultMsg apply(sqlite3* db, const MetaModelVersion& model);

    // Exclusive create of a new database file (refused with kCodeExists when
    // anything is at the path): in one transaction under a temporary name
    // beside the path (FileHelper.h) writes the identity, the data tables of
    // `model` and whatever `extra` adds, then publishes the synced file under
    // the path without replacing anything. A failure leaves neither the file
    // nor its temporary.
    static ResultMsg createFile(const std::string& path, const FileIdentity& id,
                                const MetaModelVersion& model,
                                const std::function<ResultMsg(sqlite3*)>& extra);

    // DDL text of one column: INTEGER/TEXT/REAL NOT NULL with 0, '' or 0.0
    // as default; BLOB columns allow NULL (no blob stored yet).
    static std::string columnDefinition(const MetaColumn& column);
};

}  // namespace hbr
