/*
 * Ties the service together: it holds the path of the configuration database, hands it to each
 * session it opens, owns the process-wide logger and creates new configuration databases. The path
 * is set by initial or setConfigDBPath, and a later change affects only sessions opened
 * afterwards.
 */
#include "HBRService.h"

#include "LogManager.h"
#include "MetaStore.h"
#include "ModelSchema.h"

#include <cstdlib>

HBRService::HBRService() = default;
HBRService::~HBRService() = default;

ResultMsg HBRService::initial() {
    const char* env = std::getenv("HBR_CONFIG_DB");
    // A variable set to the empty text counts as unset, and the default is relative to the working
    // directory.
    configPath_ = (env != nullptr && *env != '\0') ? std::string(env) : std::string("./HBRConfig.hbr");
    return ResultMsg(0, configPath_);
}

std::string HBRService::getConfigDBPath() const { return configPath_; }

void HBRService::setConfigDBPath(std::string path) { configPath_ = std::move(path); }

ResultMsg HBRService::createSession(std::string path, HBRSession*& out, bool readOnly) {
    return HBRSession::open(path, configPath_, readOnly, out);
}

LogManager* HBRService::GetLogger() {
    // Never destroyed: objects torn down at exit may still log. Its buffer is
    // written out when the process exits.
    static LogManager* const logger = [] {
        LogManager* made = new LogManager();
        // Registered once, with the logger's creation. atexit takes a plain function, so the
        // lambda captures nothing and fetches the logger again.
        std::atexit([] { HBRService::GetLogger()->flush(); });
        return made;
    }();
    return logger;
}

ResultMsg HBRService::createConfigDatabase(std::string path, const MetaModelVersion& ownModel) {
    hbr::FileIdentity id{ownModel.modelName, ownModel.modelCode, ownModel.version, ownModel.description};
    return hbr::ModelSchema::createFile(path, id, ownModel, [&ownModel](sqlite3* db) {
        ResultMsg r = hbr::MetaStore::createTables(db);
        // The version row needs its tables, so a failure to create them is returned before
        // addVersion runs.
        return r.code != 0 ? r : hbr::MetaStore::addVersion(db, ownModel);
    });
}
