/*
 * Builds table models from the registered record classes, grouped by daoType, and writes them to a
 * new database file. The config model goes in when the file is created; the others are added
 * afterwards through a session of their own and committed together.
 */
#include "ConfigModelBuilder.h"

#include "FileHelper.h"

#include <set>

MetaTable ConfigModelBuilder::tableOf(const RecordInfo& info) {
    MetaTable table;
    table.name = info.tableName;
    for (const ColumnInfo& c : info.columns) table.columns.push_back({c.name, c.type, c.indexed});
    for (const ColumnInfo& c : info.blobColumns) table.columns.push_back({c.name, kColBlob, c.indexed});
    return table;
}

MetaModelVersion ConfigModelBuilder::model(const char* name, const char* code, const char* description,
                                           int daoType) {
    MetaModelVersion m;
    m.modelName = name;
    m.modelCode = code;
    m.version = kVersion;
    m.description = description;
    for (const RecordInfo* info : RecordRegistry::all()) {
        // Classes are picked by daoType alone, so "M_ProjectData" and "TD", both built with 2,
        // list the same tables. checkTables looks at one model at a time and does not count that
        // as a clash.
        if (info->daoType == daoType) m.tables.push_back(tableOf(*info));
    }
    return m;
}

MetaModelVersion ConfigModelBuilder::configModel() {
    return model("M_HBRConfig", "CF", "config database: meta model, dictionaries, steel libraries", 0);
}

std::vector<MetaModelVersion> ConfigModelBuilder::fileModels() {
    return {model("M_ProjectManage", "PM", "project management database", 1),
            model("M_ProjectData", "PD", "project file", 2),
            model("TD", "TD", "task file", 2)};
}

namespace {
// Two classes on one table would silently share it.
ResultMsg checkTables(const MetaModelVersion& m) {
    std::set<std::string> names;
    for (const MetaTable& t : m.tables) {
        if (!names.insert(t.name).second) {
            return ResultMsg(kCodeFailed, "table " + t.name + " is declared twice in model " + m.modelName);
        }
    }
    return ResultMsg();
}

ResultMsg addModels(const std::string& path, const std::vector<MetaModelVersion>& models) {
    HBRService service;
    HBRSession* session = nullptr;
    ResultMsg result = service.createSession(path, session);
    if (result.code != 0) return result;
    if (session == nullptr) return ResultMsg(kCodeFailed, "no session on " + path);
    MetaDataManager* mdm = nullptr;
    result = session->createMetaDataManager(mdm);
    if (result.code == 0 && mdm == nullptr) result = ResultMsg(kCodeFailed, "no meta data manager on " + path);
    // Stops at the first failure, which also skips the commit below.
    for (size_t k = 0; result.code == 0 && k < models.size(); ++k) result = mdm->addModelVersion(models[k]);
    if (result.code == 0) result = session->commit();
    // Reached on failure too. The manager came from the session, so it is deleted first.
    delete mdm;
    delete session;
    return result;
}
}  // namespace

ResultMsg ConfigModelBuilder::write(const std::string& path) {
    const MetaModelVersion own = configModel();
    const std::vector<MetaModelVersion> others = fileModels();
    // All models are checked before the file is created, so a duplicate table name leaves the disk
    // untouched.
    ResultMsg result = checkTables(own);
    for (size_t k = 0; result.code == 0 && k < others.size(); ++k) result = checkTables(others[k]);
    if (result.code != 0) return result;

    result = HBRService::createConfigDatabase(path, own);
    if (result.code != 0) return result;
    result = addModels(path, others);
    // Only a file created by this call is deleted; when creation itself fails, the return above
    // leaves whatever is at `path` alone.
    if (result.code != 0) FileHelper::delFile(path);
    return result;
}
