/*
 * Builds config databases and model files through the service layer, so a test can compare what
 * the facade did with files made and read without it. The static table of model names feeds every
 * table name and every version description, which keeps built files and later row reads in
 * agreement. Each helper that touches a file opens its own session through OpenFile and closes it
 * before returning. Setup helpers report trouble as fatal test failures, while the inspection
 * helpers return a code or -1 for the test to judge.
 */
#include "FacadeTestSupport.h"

#include "LogManager.h"

#include <map>

namespace facadetest {

namespace {

struct ModelInfo {
    std::string code;
    std::string stem;
};

const std::map<std::string, ModelInfo>& models() {
    static const std::map<std::string, ModelInfo> m = {
        {"HBRConfig", {"CFG", "Dict"}},  // the config database's own model
        {"M_ProjectManage", {"PM", "ProjectOpened"}},
        {"M_ProjectData", {"PD", "Project"}},
        {"TD", {"TD", "TaskInfo"}},
        {"M_Other", {"OT", "Other"}},
    };
    return m;
}

// Uses at(), so a model name missing from the table throws std::out_of_range instead of yielding
// an empty stem.
const ModelInfo& info(const std::string& modelName) { return models().at(modelName); }

// Versions are cumulative. For "TD", version 1 has T_TaskInfo_1 with two columns, version 2 adds
// CNote_2 to it plus T_TaskInfoExtra_2, and version 3 also adds T_TaskInfoMore_3.
MetaModelVersion modelVersion(const std::string& modelName, int version) {
    const ModelInfo& mi = info(modelName);
    MetaModelVersion v;
    v.modelName = modelName;
    v.modelCode = mi.code;
    v.version = version;
    v.description = modelName + " test model";
    MetaTable first{firstTable(modelName), {{"CName_1", kColText}, {"CCount_1", kColInteger}}};
    // Must come before the push_back below, which copies the table into the version.
    if (version >= 2) first.columns.push_back({"CNote_2", kColText});
    v.tables.push_back(first);
    if (version >= 2) v.tables.push_back({extraTable(modelName), {{"CPath_2", kColText}}});
    if (version >= 3) v.tables.push_back({"T_" + mi.stem + "More_3", {{"CValue_3", kColReal}}});
    return v;
}

// Session and instance manager on a file, both released at the end of scope.
struct OpenFile {
    HBRService service;
    HBRSession* session = nullptr;
    InstanceDataManager* idm = nullptr;
    ResultMsg result;

    explicit OpenFile(const std::string& path) {
        result = service.createSession(path, session);
        // Runs only on an open session; otherwise idm stays null and result keeps the session's
        // error.
        if (result.code == 0) result = session->createInstanceDataManager(idm, 1);
    }
    ~OpenFile() {
        // The manager goes before the session that created it; the service, being a member, is
        // destroyed after both.
        delete idm;
        delete session;
    }
};

}  // namespace

std::string firstTable(const std::string& modelName) { return "T_" + info(modelName).stem + "_1"; }
std::string extraTable(const std::string& modelName) { return "T_" + info(modelName).stem + "Extra_2"; }

void buildConfig(const std::string& path, ConfigVersions versions) {
    ASSERT_EQ(HBRService::createConfigDatabase(path, modelVersion("HBRConfig", 1)).code, 0) << path;
    ASSERT_NO_FATAL_FAILURE(addModelVersions(path, "M_ProjectManage", versions.projectManage));
    ASSERT_NO_FATAL_FAILURE(addModelVersions(path, "M_ProjectData", versions.projectData));
    ASSERT_NO_FATAL_FAILURE(addModelVersions(path, "TD", versions.task));
}

void addModelVersions(const std::string& configPath, const std::string& model, int newest) {
    OpenFile cfg(configPath);
    ASSERT_EQ(cfg.result.code, 0) << cfg.result.msg;
    MetaDataManager* meta = nullptr;
    ASSERT_EQ(cfg.session->createMetaDataManager(meta).code, 0);
    // Declared after cfg, so the meta manager is destroyed before the session it came from.
    std::unique_ptr<MetaDataManager> metaOwner(meta);
    // Versions go in ascending order from 1; with newest 0 the loop adds nothing and the model
    // stays unknown to this database.
    for (int v = 1; v <= newest; ++v) ASSERT_EQ(meta->addModelVersion(modelVersion(model, v)).code, 0);
    ASSERT_EQ(cfg.session->commit().code, 0);
}

void createModelFile(const std::string& configPath, const std::string& model, int version,
                     const std::string& filePath) {
    OpenFile cfg(configPath);
    ASSERT_EQ(cfg.result.code, 0) << cfg.result.msg;
    IEntityModel m;
    m.modelName = model;
    m.version = version;
    m.modelCode = info(model).code;
    m.filePath = filePath;
    HBRSession* created = nullptr;
    ResultMsg r = cfg.idm->createEntityModelInstance_Create(m, created, 1);
    // Closes the new file before the assertion can return early; deleting null is harmless when
    // creation failed.
    delete created;
    ASSERT_EQ(r.code, 0) << r.msg;
}

FileIdentity identityOf(const std::string& path) {
    OpenFile f(path);
    FileIdentity id;
    id.code = f.result.code;
    // A failed open leaves the name empty and the version 0, so callers tell failure by the code.
    if (f.idm != nullptr) {
        id.modelName = f.idm->modelName;
        id.version = f.idm->modelVersion;
    }
    return id;
}

int rowCount(const std::string& path, const std::string& table) {
    OpenFile f(path);
    if (f.result.code != 0) return -1;
    std::list<ITableData> rows;
    if (f.idm->getITableData(table, {}, rows, nullptr).code != 0) return -1;
    return static_cast<int>(rows.size());
}

ITableData nameRow(const std::string& modelName, const std::string& name) {
    ITableData row;
    row.tableName = firstTable(modelName);
    row.colNames[0] = "CName_1";
    row.colTypes[0] = 2;
    row.colValues[0] = name;
    row.colNames[1] = "CCount_1";
    row.colTypes[1] = 1;
    row.colValues[1] = "1";
    row.colCount = 2;
    return row;
}

// Returns the first match as a pointer into the capture, so it must not be used after the capture
// is gone.
const LogLine* findStep(const qemtest::LogCapture& log, const std::string& location) {
    for (const LogLine& l : log.lines)
        if (l.kind == LogLine::Step && l.location == location) return &l;
    return nullptr;
}

void SmallConfigTest::SetUp() { ASSERT_NO_FATAL_FAILURE(buildConfig(config, versions())); }

}  // namespace facadetest
