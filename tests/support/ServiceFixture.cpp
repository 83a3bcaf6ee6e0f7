/*
 * Builds the small databases that the service tests run on, from models written out in code.
 * buildFixtureConfig creates a config database and stores the model versions in it;
 * createFixtureWorkFile then has the service create a work file from one of them. The config
 * database must therefore be complete before a work file is made. Tests reach either kind of file
 * through OpenFile, which pairs a session with an instance manager, and use the row helpers to
 * write and compare data.
 */
#include "ServiceFixture.h"

namespace qemtest {

namespace {

MetaTable table(std::string name, std::vector<MetaColumn> columns) {
    return MetaTable{std::move(name), std::move(columns)};
}

}  // namespace

// Version 1 has four tables. From version 2 on, the first table gains two columns and a fifth
// table appears, so moving from 1 to 2 involves both kinds of addition. Higher numbers differ from
// 2 in number and description only.
MetaModelVersion fixtureModel(int version) {
    MetaModelVersion m;
    m.modelName = "M_Fixture";
    m.modelCode = "FX";
    m.version = version;
    m.description = "fixture model version " + std::to_string(version);
    m.tables = {
        table("T_FxItem_1", {{"CCount_1", kColInteger, true},
                             {"CName_1", kColText, false},
                             {"CWeight_1", kColReal, false},
                             {"CNote_1", kColText, false}}),
        table("T_FxPart_2", {{"CItemID_2", kColInteger, true},
                             {"CSectionID_2", kColInteger, false},
                             {"CLength_2", kColReal, false},
                             {"CName_2", kColText, false}}),
        table("T_M_FxMeta_3", {{"MKey_3", kColText, false}, {"MValue_3", kColReal, false}}),
        table("T_FxBlob_4", {{"CIntData_4", kColInteger, false},
                             {"CDoubleData_4", kColBlob, false},
                             {"CCharData_4", kColBlob, false}}),
    };
    if (version >= 2) {
        // Index 0 is T_FxItem_1 and depends on the order of the list above. The new columns go at
        // the end, which leaves the positions of the older ones unchanged.
        m.tables[0].columns.push_back({"CExtra_1", kColInteger, false});
        m.tables[0].columns.push_back({"CLabel_1", kColText, false});
        m.tables.push_back(table("T_FxNew_5", {{"CFlag_5", kColInteger, false}, {"CText_5", kColText, false}}));
    }
    return m;
}

// Describes the tables of the config database itself, as opposed to the models that are stored in
// it for work files.
MetaModelVersion fixtureConfigModel() {
    MetaModelVersion m;
    m.modelName = "M_FixtureConfig";
    m.modelCode = "FC";
    m.version = 1;
    m.description = "fixture config database";
    m.tables = {table("T_FxDict_9", {{"CCode_9", kColInteger, false}, {"CName_9", kColText, false}})};
    return m;
}

ResultMsg buildFixtureConfig(const std::string& path, const std::vector<MetaModelVersion>& extraModels) {
    // The file has to exist with its own tables before a session can be opened on it to add
    // models.
    ResultMsg r = HBRService::createConfigDatabase(path, fixtureConfigModel());
    if (r.code != 0) return r;
    HBRService service;
    service.setConfigDBPath(path);
    HBRSession* session = nullptr;
    r = service.createSession(path, session);
    if (r.code != 0) return r;
    MetaDataManager* mdm = nullptr;
    r = session->createMetaDataManager(mdm);
    std::vector<MetaModelVersion> models = {fixtureModel(1), fixtureModel(2)};
    models.insert(models.end(), extraModels.begin(), extraModels.end());
    for (const auto& m : models) {
        // On the first round this tests the result of createMetaDataManager, so mdm is not used if
        // it was not created. Later it stops at the first model that fails and keeps that error
        // for the caller.
        if (r.code != 0) break;
        r = mdm->addModelVersion(m);
    }
    // Commits only when every model was added; after a failure the session is deleted without a
    // commit.
    if (r.code == 0) r = session->commit();
    // The manager goes before the session it was created from. After a failed creation it is still
    // null, and deleting null does nothing.
    delete mdm;
    delete session;
    return r;
}

ResultMsg createFixtureWorkFile(const std::string& configPath, const std::string& filePath, int version,
                                const std::string& modelName) {
    HBRService service;
    service.setConfigDBPath(configPath);
    // Creating a work file is done through a manager on the config database, where the models are.
    // Declared after the service, this object is also destroyed before it.
    OpenFile config(service, configPath);
    if (!config) return config.result;
    IEntityModel model;
    model.modelName = modelName;
    model.version = version;
    model.description = "fixture work file";
    model.filePath = filePath;
    HBRSession* created = nullptr;
    ResultMsg r = config.idm->createEntityModelInstance_Create(model, created, 1);
    // The call hands back a session on the new file. It is deleted at once so that the caller
    // starts with the file closed.
    delete created;
    return r;
}

OpenFile::OpenFile(HBRService& service, const std::string& path, bool readOnly) {
    result = service.createSession(path, session, readOnly);
    // Stops at the first failing step, so result holds the error of that step and no manager is
    // asked of a session that failed to open.
    if (result.code != 0) return;
    result = session->createInstanceDataManager(idm, 1);
}

OpenFile::~OpenFile() {
    // The manager refers to the session, so it goes first. A test that deletes either one itself
    // must set the pointer to null.
    delete idm;
    delete session;
}

ITableData makeRow(const std::string& table, const std::vector<Cell>& cells) {
    ITableData row;
    row.tableName = table;
    int i = 0;
    for (const Cell& c : cells) {
        row.colNames[i] = c.name;
        row.colTypes[i] = c.type;
        row.colValues[i] = c.value;
        ++i;
    }
    // The index after the last cell equals the number of cells: two cells fill positions 0 and 1
    // and give a colCount of 2. No cells give 0.
    row.colCount = i;
    return row;
}

IQueryCondition cond(std::string column, std::string op, std::string value, std::string connector) {
    IQueryCondition c;
    c.column = std::move(column);
    c.op = std::move(op);
    c.value = std::move(value);
    c.connector = std::move(connector);
    return c;
}

std::string dumpTable(InstanceDataManager& idm, const std::string& table) {
    std::string out;
    // Each row becomes one line of "name=value|" pairs, so two tables can be compared as plain
    // text.
    ResultMsg r = idm.forEachITableData(table, {}, nullptr, [&out](const ITableData& row) {
        for (int i = 0; i < row.colCount; ++i) out += row.colNames[i] + "=" + row.colValues[i] + "|";
        out += "\n";
    });
    // The error goes into the text after any rows already visited, so a failed read does not pass
    // for an empty table.
    if (r.code != 0) out += "error " + std::to_string(r.code) + ": " + r.msg;
    return out;
}

std::vector<int> rowIds(const std::list<ITableData>& rows) {
    std::vector<int> ids;
    // std::stoi throws when the id text is not a number, so the rows must come from a read that
    // includes the id column.
    for (const ITableData& row : rows) ids.push_back(std::stoi(getColumnValue(row, "id")));
    return ids;
}

void ServiceFixtureTest::SetUp() {
    configPath = dir.file("HBRConfig.hbr");
    workPath = dir.file("work.hbr");
    ResultMsg r = buildFixtureConfig(configPath);
    ASSERT_EQ(r.code, 0) << r.msg;
    // This service is the one the tests use; createFixtureWorkFile sets up a separate one of its
    // own from the same config path.
    service.setConfigDBPath(configPath);
    r = createFixtureWorkFile(configPath, workPath);
    ASSERT_EQ(r.code, 0) << r.msg;
}

void WorkFileTest::SetUp() {
    ServiceFixtureTest::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only. Without this check the
    // test would go on to open a work file that may not exist.
    if (HasFatalFailure()) return;
    work = std::make_unique<OpenFile>(service, workPath);
    ASSERT_TRUE(*work) << work->result.msg;
}

}  // namespace qemtest
