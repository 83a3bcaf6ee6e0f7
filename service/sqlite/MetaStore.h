// Internal to the service library: the meta-model tables of a config database
// (layout documented in HBRService.h).
#pragma once

#include "HBRService.h"
#include "Statement.h"

#include <sqlite3.h>

#include <string>

namespace hbr {

class MetaStore {
public:
    static ResultMsg createTables(sqlite3* db);
    static bool hasTables(sqlite3* db);

    // Model by name, then by code. kCodeNotFound when neither matches.
    static ResultMsg findModel(sqlite3* db, const std::string& nameOrCode, long long& modelId,
                               std::string& name, std::string& code);
    static ResultMsg maxVersion(sqlite3* db, const std::string& nameOrCode, int& version);
    static ResultMsg readVersion(sqlite3* db, const std::string& nameOrCode, int version,
                                 MetaModelVersion& out);
    // Writes one model version (in the caller's transaction). Refuses a version
    // already recorded, a code differing from the model's recorded one, and a
    // code that another model uses.
    static ResultMsg addVersion(sqlite3* db, const MetaModelVersion& model);

private:
    static ResultMsg versionQuery(sqlite3* db, const std::string& nameOrCode, const char* sql, Statement& st,
                                  std::string& name, std::string& code);
};

}  // namespace hbr
