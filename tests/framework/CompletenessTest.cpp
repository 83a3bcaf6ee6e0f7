// Every registered record class is made by the plug-in and has its table in
// the config database.
#include "FrameworkFixture.h"

#include "DataCreatorPlugin.h"
#include "DynamicLoading.h"
#include "HBRService.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The models a class of each daoType belongs to.
std::vector<std::string> modelsOf(int daoType) {
    // A class of any type other than 0 and 1 belongs to two models, so its table is expected
    // twice, once under each name.
    switch (daoType) {
        case 0: return {"M_HBRConfig"};
        case 1: return {"M_ProjectManage"};
        default: return {"M_ProjectData", "TD"};
    }
}

// Turns a table into one line of text, so that tables compare as strings and a mismatch prints
// readably. Each column reads as name/type, with an i after the type when it is indexed; a blob
// column CShape_5 gives "CShape_5/4". The order of the columns counts.
std::string describe(const MetaTable& t) {
    std::string text = t.name + ":";
    for (const MetaColumn& c : t.columns) {
        text += " " + c.name + "/" + std::to_string(c.type) + (c.indexed ? "i" : "");
    }
    return text;
}

// The tables of every model of the config database at `path`, by model name.
std::map<std::string, std::map<std::string, std::string>> readModels(const std::string& path) {
    std::map<std::string, std::map<std::string, std::string>> models;
    HBRService service;
    HBRSession* session = nullptr;
    ResultMsg r = service.createSession(path, session, true);
    EXPECT_EQ(r.code, 0) << path << ": " << r.msg;
    // The empty map returned here also fails the caller's comparison, which expects four models.
    if (session == nullptr) return models;
    std::unique_ptr<HBRSession> owned(session);
    MetaDataManager* mdm = nullptr;
    EXPECT_EQ(session->createMetaDataManager(mdm).code, 0);
    // Declared after the session's owner, so it is destroyed before it: the manager goes first,
    // then the session, then the service.
    std::unique_ptr<MetaDataManager> ownedMdm(mdm);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"M_HBRConfig", "CF"}, {"M_ProjectManage", "PM"}, {"M_ProjectData", "PD"}, {"TD", "TD"}};
    for (const auto& [name, code] : expected) {
        // Version 1 must exist and also be the newest, so a database with a further version of a
        // model fails.
        MetaModelVersion model;
        r = mdm->getModelVersion(name, 1, model);
        EXPECT_EQ(r.code, 0) << name << ": " << r.msg;
        EXPECT_EQ(model.modelCode, code) << name;
        EXPECT_EQ(model.version, 1) << name;
        int newest = 0;
        EXPECT_EQ(mdm->getCurrMaxVersionNoFromDB(newest, name).code, 0) << name;
        EXPECT_EQ(newest, 1) << name;
        // Makes the model's entry even when it has no tables, matching the empty entries that
        // expectModelsMatchRegistry prepares.
        auto& tables = models[name];
        for (const MetaTable& t : model.tables) tables[t.name] = describe(t);
    }
    return models;
}

// Compares the models of a config database with the registered classes
// (less those in `skip`).
void expectModelsMatchRegistry(const std::string& path, const std::set<std::string>& skip) {
    std::map<std::string, std::map<std::string, std::string>> expected;
    // Naming the key is enough to create an empty entry, so a model without any class is still
    // compared.
    for (const char* m : {"M_HBRConfig", "M_ProjectManage", "M_ProjectData", "TD"}) expected[m];
    for (const RecordInfo* info : RecordRegistry::all()) {
        if (skip.count(info->className) != 0) continue;
        for (const std::string& m : modelsOf(info->daoType)) {
            expected[m][info->tableName] = describe(ConfigModelBuilder::tableOf(*info));
        }
    }
    // Whole maps are compared, so a table too many in the database fails just as a missing one
    // does.
    EXPECT_EQ(readModels(path), expected) << path;
}

// The plug-in's four entry points, found by name in the build's library folder. If the library or
// a function is missing, its pointer stays null and complete() answers false. The module is not
// unloaded here, so the pointers outlive this object.
class PluginTable {
public:
    PluginTable() {
        const std::string path = std::string(QEM_BUILD_DIR) + "/lib/" + DataCreatorPlugin::kFileName;
        HMODULE_T module = LoadLibraryA(path.c_str());
        if (module == nullptr) return;
        // The compiler can't check these casts: each function type must match the signature of the
        // function exported under that name.
        create = reinterpret_cast<CreateDAOObjectCreatorFn>(GetProcAddress(module, "CreateDAOObjectCreator"));
        get = reinterpret_cast<GetDAOObjectFn>(GetProcAddress(module, "GetDAOObject"));
        destroy = reinterpret_cast<DestroyDAOObjectCreatorFn>(GetProcAddress(module, "DestroyDAOObjectCreator"));
        names = reinterpret_cast<GetDAOClassNamesFn>(GetProcAddress(module, "GetDAOClassNames"));
    }
    bool complete() const { return create && get && destroy && names; }

    CreateDAOObjectCreatorFn create = nullptr;
    GetDAOObjectFn get = nullptr;
    DestroyDAOObjectCreatorFn destroy = nullptr;
    GetDAOClassNamesFn names = nullptr;
};

}  // namespace

TEST(Completeness, ThePluginMakesEveryRegisteredClass) {
    PluginTable plugin;
    ASSERT_TRUE(plugin.complete());
    DAOObjectCreator* creator = nullptr;
    plugin.create(&creator);
    ASSERT_NE(creator, nullptr);

    std::vector<std::string> table;
    plugin.names(creator, table);
    std::vector<std::string> registered;
    for (const RecordInfo* info : RecordRegistry::all()) registered.push_back(info->className);
    // The vectors are compared in order, so the plug-in must list the classes just as the registry
    // does.
    EXPECT_EQ(table, registered);
    // The classes of the test program must be listed too, so a plug-in that kept a fixed list of
    // the library's classes would fail.
    for (const std::string& name : fixture::classNames()) {
        EXPECT_NE(std::find(table.begin(), table.end(), name), table.end()) << name;
    }

    for (const RecordInfo* info : RecordRegistry::all()) {
        DAO* raw = nullptr;
        plugin.get(creator, info->className, raw);
        // The caller owns the object the plug-in makes.
        std::unique_ptr<DAO> object(raw);
        ASSERT_NE(object, nullptr) << info->className;
        EXPECT_EQ(object->GetDAOClassName(), info->className);
        EXPECT_EQ(object->daoType, info->daoType) << info->className;
        std::unique_ptr<Mapper> mapper(object->createMapper());
        ASSERT_NE(mapper, nullptr) << info->className;
        EXPECT_EQ(mapper->tableName, info->tableName);

        // The mapper writes exactly the columns of the schema table, which
        // fit into the slots of a row.
        ASSERT_LE(info->columns.size(), static_cast<size_t>(ITableData::kSlots)) << info->className;
        ITableData row;
        ASSERT_EQ(mapper->toTableData(row, object.get()), 0);
        // Must stop the test on a mismatch, because the loop below reads the row's slots by the
        // schema's column numbers.
        ASSERT_EQ(row.colCount, static_cast<int>(info->columns.size())) << info->className;
        for (size_t k = 0; k < info->columns.size(); ++k) {
            EXPECT_EQ(row.colNames[k], info->columns[k].name) << info->className;
            EXPECT_EQ(row.colTypes[k], info->columns[k].type) << info->className;
        }

        // The library reaches the same class through its own loader.
        DAO* prototype = nullptr;
        // Goes through DAO rather than the function pointers above, so both ways of making an
        // object are checked for each class.
        EXPECT_EQ(DAO::CreateInstancePtr(info->className, prototype).code, 0);
        std::unique_ptr<DAO> ownedPrototype(prototype);
        ASSERT_NE(prototype, nullptr) << info->className;
        EXPECT_EQ(prototype->GetDAOClassName(), info->className);
    }
    DAO* unknown = nullptr;
    // An unknown name gives no error code here; the null pointer is the only sign.
    plugin.get(creator, "NoSuchDAO", unknown);
    EXPECT_EQ(unknown, nullptr);
    // The creator came from the plug-in's own function and goes back through its counterpart.
    plugin.destroy(creator);
}

TEST(Completeness, TheBuiltConfigDatabaseHoldsEveryLibraryClass) {
    // The fixture classes are left out: they are registered in this test program, but the database
    // made by the build does not have them.
    expectModelsMatchRegistry(QEM_CONFIG_DB, fixture::classNames());
}

class ConfigBuilderTest : public qemtest::TempDirTest {};

TEST_F(ConfigBuilderTest, WrittenConfigHoldsEveryRegisteredClass) {
    const std::string path = dir.file("HBRConfig.hbr");
    ResultMsg r = ConfigModelBuilder::write(path);
    ASSERT_EQ(r.code, 0) << r.msg;
    // Nothing is skipped this time: the file was written by this process, whose registry includes
    // the fixture classes.
    expectModelsMatchRegistry(path, {});

    // BLOB columns follow the written ones as type 4; index marks are kept.
    const MetaTable item = ConfigModelBuilder::tableOf(FixtureItemDAO::schema().info);
    ASSERT_EQ(item.columns.size(), 9u);
    EXPECT_EQ(item.columns.back().name, "CShape_5");
    EXPECT_EQ(item.columns.back().type, kColBlob);
    EXPECT_TRUE(item.columns[5].indexed);
    EXPECT_FALSE(item.columns[4].indexed);

    // An existing file is refused and kept.
    const std::string before = qemtest::readFile(path);
    EXPECT_NE(ConfigModelBuilder::write(path).code, 0);
    EXPECT_EQ(qemtest::readFile(path), before);
}
