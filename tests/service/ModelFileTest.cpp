// The meta model, creating files from a model version, add-only upgrades.
#include "FileHelper.h"
#include "ServiceFixture.h"

#include <sqlite3.h>

#include <climits>

using namespace qemtest;

namespace {

// Raw look into a file, outside the service.
class RawDb {
public:
    // Read-only mode means that looking at a path where no file exists cannot create one. The open
    // result is not checked here; a failed open shows up when column() prepares its statement.
    explicit RawDb(const std::string& path) { sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr); }
    // SQLite hands out a handle to be closed even when the open failed, and closing a null handle
    // does nothing, so no check is needed.
    ~RawDb() { sqlite3_close_v2(db_); }
    // Gives one string per result row, its columns joined by "|", so that a whole result compares
    // with a plain vector of strings. A statement that does not prepare yields a single "error:
    // ..." row; a comparison then fails with SQLite's message in the output instead of an empty
    // list.
    std::vector<std::string> column(const std::string& sql) const {
        std::vector<std::string> out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            out.push_back(std::string("error: ") + sqlite3_errmsg(db_));
            return out;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                // SQLite converts numbers to text here and returns a null pointer for SQL NULL.
                // The text belongs to the statement and is valid only until the next step, so it
                // is copied into row at once.
                const unsigned char* t = sqlite3_column_text(st, i);
                if (i > 0) row += "|";
                row += t ? reinterpret_cast<const char*>(t) : "NULL";
            }
            out.push_back(row);
        }
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

// The file's own schema in words: table, then per column name, type, not-null
// flag and default.
std::vector<std::string> schemaOf(const std::string& path) {
    // Sees only what is committed in the file, since it reads through a connection of its own.
    // Sessions that wrote to the file should have committed or closed before this is called.
    RawDb db(path);
    std::vector<std::string> out;
    // Names sort by byte value, so capitals come before small letters and sqlite_sequence comes
    // after the T_ tables. expectedSchema() lists its tables in this same order, and the
    // comparison depends on it.
    for (const std::string& t : db.column("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        out.push_back("table " + t);
        // "notnull" is quoted because NOTNULL is an SQL operator in SQLite. The fifth field is the
        // primary key flag, so "id|INTEGER|0|NULL|1" reads: integer, may be null by declaration,
        // no default, primary key. Rows come in column order, so a column in the wrong place is
        // noticed too.
        for (const std::string& c : db.column("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('" + t + "')"))
            out.push_back("  " + c);
    }
    // Leaves out the indexes SQLite makes for itself, whose names start with sqlite_, and keeps
    // those created by an explicit statement.
    for (const std::string& i : db.column("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%' ORDER BY name"))
        out.push_back("index " + i);
    return out;
}

// The one description of the file layout that both a fresh file and an upgraded file are held
// against. A version 2 file must therefore look the same whether it was created as version 2 or
// upgraded from version 1, down to the order of columns.
std::vector<std::string> expectedSchema(int version) {
    std::vector<std::string> s = {
        "table HBR_Identity", "  modelName|TEXT|1|NULL|0", "  modelCode|TEXT|1|NULL|0", "  version|INTEGER|1|NULL|0",
        "  description|TEXT|1|NULL|0",
        "table T_FxBlob_4", "  id|INTEGER|0|NULL|1", "  CIntData_4|INTEGER|1|0|0", "  CDoubleData_4|BLOB|0|NULL|0",
        "  CCharData_4|BLOB|0|NULL|0",
        "table T_FxItem_1", "  id|INTEGER|0|NULL|1", "  CCount_1|INTEGER|1|0|0", "  CName_1|TEXT|1|''|0",
        "  CWeight_1|REAL|1|0.0|0", "  CNote_1|TEXT|1|''|0"};
    // Must run while T_FxItem_1 is still the last table in the list, because the two columns are
    // appended to whatever table stands at the end. They follow CNote_1, which is also where ALTER
    // TABLE puts an added column.
    if (version >= 2) s.insert(s.end(), {"  CExtra_1|INTEGER|1|0|0", "  CLabel_1|TEXT|1|''|0"});
    // Stands between T_FxItem_1 and T_FxPart_2 because schemaOf() sorts by name.
    if (version >= 2) s.insert(s.end(), {"table T_FxNew_5", "  id|INTEGER|0|NULL|1", "  CFlag_5|INTEGER|1|0|0", "  CText_5|TEXT|1|''|0"});
    s.insert(s.end(), {"table T_FxPart_2", "  id|INTEGER|0|NULL|1", "  CItemID_2|INTEGER|1|0|0",
                       "  CSectionID_2|INTEGER|1|0|0", "  CLength_2|REAL|1|0.0|0", "  CName_2|TEXT|1|''|0"});
    // SQLite itself makes sqlite_sequence once a table uses AUTOINCREMENT, so its presence shows
    // that ids are handed out that way. Its columns are declared without a type, hence the empty
    // field in "name||0|NULL|0".
    s.insert(s.end(), {"table T_M_FxMeta_3", "  id|INTEGER|0|NULL|1", "  MKey_3|TEXT|1|''|0", "  MValue_3|REAL|1|0.0|0",
                       "table sqlite_sequence", "  name||0|NULL|0", "  seq||0|NULL|0",
                       "index HBR_idx_T_FxItem_1__CCount_1|T_FxItem_1", "index HBR_idx_T_FxPart_2__CItemID_2|T_FxPart_2"});
    return s;
}

// Keeps the config database open for the length of a test: config->idm creates files, and mdm
// reads and records model versions through the same session. What mdm records is thus visible to
// create() even before a commit.
class ModelFileTest : public ServiceFixtureTest {
protected:
    void SetUp() override {
        ServiceFixtureTest::SetUp();
        config = std::make_unique<OpenFile>(service, configPath);
        ASSERT_TRUE(*config) << config->result.msg;
        ASSERT_EQ(config->session->createMetaDataManager(mdm).code, 0);
    }
    // Runs before the fixture's members are destroyed, so the manager goes while config still
    // holds the session it came from. If SetUp() stopped early, mdm is null and the delete does
    // nothing.
    void TearDown() override { delete mdm; }

    // Creates a file and closes its session again, so that the caller can read the file raw or
    // open it anew. The code is empty by default, which leaves the model name as the only key for
    // the lookup.
    ResultMsg create(const std::string& path, int version, const std::string& model = "M_Fixture",
                     const std::string& code = "") {
        IEntityModel m;
        m.modelName = model;
        m.modelCode = code;
        m.version = version;
        m.description = "a new file";
        m.filePath = path;
        HBRSession* s = nullptr;
        ResultMsg r = config->idm->createEntityModelInstance_Create(m, s, 1);
        // A session is handed out exactly when the call succeeds: no success without a session,
        // and no session to clean up after a failure.
        EXPECT_EQ(r.code == 0, s != nullptr);
        delete s;
        return r;
    }

    std::unique_ptr<OpenFile> config;
    MetaDataManager* mdm = nullptr;
};

TEST_F(ModelFileTest, ACreatedFileHasExactlyTheVersionsSchemaAndIdentity) {
    for (int version : {1, 2}) {
        std::string path = dir.file("v" + std::to_string(version) + ".hbr");
        ResultMsg r = create(path, version);
        ASSERT_EQ(r.code, 0) << r.msg;
        EXPECT_EQ(schemaOf(path), expectedSchema(version));
        RawDb db(path);
        // create() passed an empty code, so the "FX" in this row must come from the recorded model
        // and not from the caller. The description, in contrast, is the caller's own text.
        EXPECT_EQ(db.column("SELECT * FROM HBR_Identity"),
                  std::vector<std::string>{"M_Fixture|FX|" + std::to_string(version) + "|a new file"});
        // The version is stored twice, in the identity row and in SQLite's header field
        // user_version; the two must agree.
        EXPECT_EQ(db.column("PRAGMA user_version"), std::vector<std::string>{std::to_string(version)});
        // Of the journal modes only WAL is remembered in the file, so a fresh connection reporting
        // "delete" proves that the file was not left in WAL mode.
        EXPECT_EQ(db.column("PRAGMA journal_mode"), std::vector<std::string>{"delete"});
    }
}

TEST_F(ModelFileTest, CreationFindsTheModelByCodeAndGivesAWorkingSession) {
    IEntityModel m;
    m.modelName = "FX";  // a code, as the facade passes "TD"
    m.modelCode = "0";
    m.version = 1;
    m.filePath = dir.file("bycode.hbr");
    HBRSession* s = nullptr;
    ResultMsg r = config->idm->createEntityModelInstance_Create(m, s, 1);
    ASSERT_EQ(r.code, 0) << r.msg;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getFilePath(), m.filePath);
    EXPECT_EQ(s->getConfigDBPath(), configPath);
    InstanceDataManager* idm = nullptr;
    ASSERT_EQ(s->createInstanceDataManager(idm, 1).code, 0);
    // The caller passed a code in the name field and "0" in the code field, yet the manager
    // reports the recorded name and code.
    EXPECT_EQ(idm->modelName, "M_Fixture");
    EXPECT_EQ(idm->modelCode, "FX");
    EXPECT_EQ(idm->modelVersion, 1);
    EXPECT_EQ(idm->addITableData(makeRow("T_FxItem_1", {{"CName_1", 2, "x"}}), 1).code, 0);
    // The message of a successful commit carries the ids of the rows added since the last one,
    // here the first id of an empty table.
    EXPECT_EQ(s->commit().msg, "1");
    EXPECT_EQ(0, idm->deletePSession().code);
    delete idm;
}

TEST_F(ModelFileTest, CreationIsExclusiveAndLeavesNoFileWhenItFails) {
    writeFile(dir.file("taken.hbr"), "someone else's bytes");
    EXPECT_EQ(create(dir.file("taken.hbr"), 2).code, kCodeExists);
    EXPECT_EQ(readFile(dir.file("taken.hbr")), "someone else's bytes");
    EXPECT_EQ(create(workPath, 1).code, kCodeExists);  // one of ours is no exception

    // Each case has one thing wrong and a path of its own, so a file left behind points to the
    // case that left it.
    struct Case {
        const char* what;
        std::string model;
        int version;
        std::string path;
    } cases[] = {
        {"unknown model", "M_Nope", 1, dir.file("a.hbr")},
        {"unknown version", "M_Fixture", 7, dir.file("b.hbr")},
        {"version 0", "M_Fixture", 0, dir.file("c.hbr")},
        {"missing folder", "M_Fixture", 1, dir.file("no/such/d.hbr")},
        {"no path", "M_Fixture", 1, ""},
    };
    for (const Case& c : cases) {
        ResultMsg r = create(c.path, c.version, c.model);
        EXPECT_NE(r.code, 0) << c.what;
        EXPECT_NE(r.code, 1) << c.what;
        // The case without a path has no file of its own to look for; the folder listing below
        // covers it.
        if (!c.path.empty()) {
            EXPECT_FALSE(FileHelper::isFileExists(c.path)) << c.what;
        }
    }
    std::vector<std::string> names;
    FolderHelper::FilesInFolder(dir.path(), names);
    // The whole folder is compared, not just the requested paths, so a leftover journal or a
    // temporary file under another name would fail the test as well.
    EXPECT_EQ(names, (std::vector<std::string>{"HBRConfig.hbr", "taken.hbr", "work.hbr"}));
}

TEST_F(ModelFileTest, UpgradeKeepsTheDataAndAddsTheNewColumnsWithDefaults) {
    std::string path = dir.file("old.hbr");
    ASSERT_EQ(create(path, 1).code, 0);
    {
        OpenFile f(service, path);
        ASSERT_TRUE(f);
        ASSERT_EQ(f.idm->addITableData(makeRow("T_FxItem_1", {{"CCount_1", 1, "7"}, {"CName_1", 2, "kept"},
                                                              {"CWeight_1", 3, "0.25"}}),
                                       1)
                      .code,
                  0);
        // The upgrade refuses to run over pending writes, so the row has to be committed first.
        ASSERT_EQ(f.session->commit().code, 0);
        ResultMsg r = f.idm->upgradeVersion(2);
        ASSERT_EQ(r.code, 0) << r.msg;
        EXPECT_EQ(f.idm->modelVersion, 2);
        EXPECT_FALSE(f.session->hasPendingWrites());  // the upgrade committed itself

        std::list<ITableData> rows;
        // Read through the manager that was open before the upgrade, which proves that it picks up
        // the new layout without being reopened.
        ASSERT_EQ(f.idm->getITableData("T_FxItem_1", {}, rows, nullptr).code, 0);
        ASSERT_EQ(rows.size(), 1u);
        const ITableData& row = rows.front();
        EXPECT_EQ(getColumnValue(row, "CCount_1"), "7");
        EXPECT_EQ(getColumnValue(row, "CName_1"), "kept");
        EXPECT_EQ(getColumnValue(row, "CWeight_1"), "0.25");
        EXPECT_EQ(getColumnValue(row, "CExtra_1"), "0");
        // Checked by slot, so that the column is shown to be there and its value to be empty. Slot
        // 0 is id, slots 1 to 4 are the version 1 columns, 5 is CExtra_1 and 6 is CLabel_1.
        EXPECT_EQ(row.colNames[6], "CLabel_1");
        EXPECT_EQ(row.colValues[6], "");
        // The new table is usable at once.
        ASSERT_EQ(f.idm->addITableData(makeRow("T_FxNew_5", {{"CFlag_5", 1, "1"}}), 1).code, 0);
        EXPECT_EQ(f.session->commit().msg, "1");
    }
    std::vector<std::string> schema = schemaOf(path);
    // The session is closed by the end of the block above, and the upgraded file must now match a
    // file created as version 2, including column order and indexes.
    EXPECT_EQ(schema, expectedSchema(2));
    RawDb db(path);
    EXPECT_EQ(db.column("SELECT version FROM HBR_Identity"), std::vector<std::string>{"2"});
    EXPECT_EQ(db.column("PRAGMA user_version"), std::vector<std::string>{"2"});
}

TEST_F(ModelFileTest, AnUpgradeAddsTheIndexesItsVersionFlags) {
    // Version 2 flags a column that version 1 left without an index.
    MetaModelVersion v1;
    v1.modelName = "M_Indexed";
    v1.modelCode = "IX";
    v1.version = 1;
    v1.tables = {{"T_IxChild_1", {{"CParentID_1", kColInteger, false}, {"CName_1", kColText, false}}}};
    // The versions have the same tables and columns and differ only in the index flag, so an
    // upgrade that looked just for missing tables and columns would find nothing to do here.
    MetaModelVersion v2 = v1;
    v2.version = 2;
    v2.tables[0].columns[0].indexed = true;
    ASSERT_EQ(mdm->addModelVersion(v1).code, 0);
    ASSERT_EQ(mdm->addModelVersion(v2).code, 0);
    // Other connections see only committed rows, and the upgrade below runs through the session of
    // another file.
    ASSERT_EQ(config->session->commit().code, 0);

    const std::string path = dir.file("indexed.hbr");
    ASSERT_EQ(create(path, 1, "M_Indexed").code, 0);
    const std::string indexes = "SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'HBR%'";
    // The temporary RawDb is gone at the end of the statement, so no reader stays open on the file
    // while it is upgraded.
    EXPECT_TRUE(RawDb(path).column(indexes).empty());
    {
        OpenFile f(service, path);
        ASSERT_TRUE(f);
        // The row exists before the upgrade, so the index is built over a table with data, and the
        // query after it must still find the row.
        ASSERT_EQ(f.idm->addITableData(makeRow("T_IxChild_1", {{"CParentID_1", 1, "4"}}), 1).code, 0);
        ASSERT_EQ(f.session->commit().code, 0);
        ResultMsg r = f.idm->upgradeVersion(2);
        ASSERT_EQ(r.code, 0) << r.msg;
        std::list<ITableData> rows;
        ASSERT_EQ(f.idm->getITableData("T_IxChild_1", {cond("CParentID_1", " = ", "4")}, rows, nullptr).code, 0);
        EXPECT_EQ(rows.size(), 1u);
    }
    // The name is made of "HBR_idx_", the table, two underscores and the column. CName_1 carries
    // no flag in version 2 and must not appear.
    EXPECT_EQ(RawDb(path).column(indexes), std::vector<std::string>{"HBR_idx_T_IxChild_1__CParentID_1"});
}

TEST_F(ModelFileTest, ColumnsAddedThroughAnotherConnectionAreSeen) {
    OpenFile f(service, workPath);
    ASSERT_TRUE(f);
    ASSERT_EQ(f.idm->addITableData(makeRow("T_FxItem_1", {{"CCount_1", 1, "1"}}), 1).code, 0);
    ASSERT_EQ(f.session->commit().code, 0);
    std::list<ITableData> rows;
    ASSERT_EQ(f.idm->getITableData("T_FxItem_1", {}, rows, nullptr).code, 0);  // the layout is known now

    // Changes the table behind the service's back through a connection of its own. SQLite accepts
    // a NOT NULL column on a filled table only with a default that is not null; 5 is used so that
    // a defaulted value cannot be mistaken for 0 or an empty text.
    auto addColumn = [this](const std::string& column) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(workPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        const std::string sql = "ALTER TABLE T_FxItem_1 ADD COLUMN " + column + " INTEGER NOT NULL DEFAULT 5";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close_v2(db);
    };
    // Each kind of call, each after a column of its own was added.
    addColumn("CLookup_1");
    std::string stored;
    // The lookup takes the name without its suffix and returns the stored one, CLookup to
    // CLookup_1. It is the first call after the change, so no other call could have refreshed the
    // layout for it.
    EXPECT_EQ(f.idm->getMNormalColInnerNameByName("T_FxItem_1", "CLookup", stored).code, 0);
    EXPECT_EQ(stored, "CLookup_1");

    addColumn("CWritten_1");
    ASSERT_EQ(f.idm->addITableData(makeRow("T_FxItem_1", {{"CWritten_1", 1, "9"}}), 1).code, 0);
    // The next addColumn() needs the write lock on the file, which this session would still hold
    // if its insert were left uncommitted.
    ASSERT_EQ(f.session->commit().code, 0);

    addColumn("CRead_1");
    rows.clear();
    ASSERT_EQ(f.idm->getITableData("T_FxItem_1", {}, rows, nullptr).code, 0);
    ASSERT_EQ(rows.size(), 2u);
    // The last row is the one just written with 9. Its CRead_1 was added later, so it shows the
    // default 5.
    EXPECT_EQ(getColumnValue(rows.back(), "CWritten_1"), "9");
    EXPECT_EQ(getColumnValue(rows.back(), "CRead_1"), "5");

    addColumn("CSelected_1");
    rows.clear();
    // Here the new column occurs in the condition, whose column names are checked against the
    // known layout. Both rows carry the default 5, so both match.
    ASSERT_EQ(f.idm->getITableData("T_FxItem_1", {cond("CSelected_1", " = ", "5")}, rows, nullptr).code, 0);
    EXPECT_EQ(rows.size(), 2u);
}

TEST_F(ModelFileTest, RefusedUpgradesLeaveTheFileAsItWas) {
    std::string path = dir.file("v1.hbr");
    ASSERT_EQ(create(path, 1).code, 0);
    // Byte copies of a version 1 and a version 2 file. Comparing bytes catches what a schema
    // comparison would miss, such as a changed header field or a rewritten page.
    const std::string v1 = readFile(path);
    const std::string v2 = readFile(workPath);
    struct Case {
        const char* what;
        std::string file;
        int version;
        std::string modelName;  // the manager's, as the facade may set it
        // False marks the requests for the version the file already has: they succeed, but must
        // leave the bytes alone just like the refused ones.
        bool refused;
    } cases[] = {
        {"version 0", path, 0, "M_Fixture", true},
        {"negative version", path, -3, "M_Fixture", true},
        {"downgrade", workPath, 1, "M_Fixture", true},
        {"another model", path, 2, "M_ProjectData", true},
        {"a version the config does not know", path, 3, "M_Fixture", true},
        {"the file's own version", workPath, 2, "M_Fixture", false},
        {"the file's own version, by code", path, 1, "FX", false},
    };
    // The cases share two files and run in turn, so each relies on the earlier ones having changed
    // nothing.
    for (const Case& c : cases) {
        {
            OpenFile f(service, c.file);
            ASSERT_TRUE(f);
            f.idm->modelName = c.modelName;
            ResultMsg r = f.idm->upgradeVersion(c.version);
            if (c.refused) {
                EXPECT_NE(r.code, 0) << c.what;
                EXPECT_NE(r.code, 1) << c.what;
            } else {
                EXPECT_EQ(r.code, 0) << c.what << ": " << r.msg;
            }
            EXPECT_FALSE(f.session->hasPendingWrites()) << c.what;
        }
        // Read after the block has closed the session, so that writes made while closing would be
        // noticed too.
        EXPECT_EQ(readFile(c.file), c.file == path ? v1 : v2) << c.what;
    }
}

TEST_F(ModelFileTest, UpgradeWaitsForPendingWritesAndNeedsTheConfig) {
    std::string path = dir.file("v1.hbr");
    ASSERT_EQ(create(path, 1).code, 0);
    OpenFile f(service, path);
    ASSERT_TRUE(f);
    ASSERT_EQ(f.idm->addITableData(makeRow("T_FxItem_1", {{"CName_1", 2, "p"}}), 1).code, 0);
    EXPECT_EQ(f.idm->upgradeVersion(2).code, kCodeRefused);
    // The refused upgrade must neither drop nor commit the pending row: this commit still reports
    // it, with id 1.
    ASSERT_EQ(f.session->commit().msg, "1");

    HBRService lost;
    lost.setConfigDBPath(dir.file("gone.hbr"));
    OpenFile g(lost, path);
    // Opening a data file works without the config database; only the upgrade needs it, to learn
    // what version 2 looks like.
    ASSERT_TRUE(g);
    EXPECT_NE(g.idm->upgradeVersion(2).code, 0);
    EXPECT_EQ(g.idm->modelVersion, 1);
}

TEST_F(ModelFileTest, TheConfigDatabaseUpgradesLikeAnyFile) {
    // Opened a second time as the first work database, the config file is
    // upgraded to the newest version of its own model.
    int newest = 0;
    ASSERT_EQ(mdm->getCurrMaxVersionNoFromDB(newest, config->idm->modelName).code, 0);
    EXPECT_EQ(newest, 1);
    OpenFile work(service, configPath);
    ASSERT_TRUE(work);
    // The file is at version 1 already, so this succeeds without any change.
    EXPECT_EQ(work.idm->upgradeVersion(newest).code, 0);

    MetaModelVersion next = fixtureConfigModel();
    next.version = 2;
    next.tables[0].columns.push_back({"CLabel_9", kColText, true});
    ASSERT_EQ(mdm->addModelVersion(next).code, 0);
    // The upgrade runs through the other session on this same file. Without the commit it would
    // not see version 2, and the open write transaction here would keep it from writing.
    ASSERT_EQ(config->session->commit().code, 0);
    ResultMsg r = work.idm->upgradeVersion(2);
    ASSERT_EQ(r.code, 0) << r.msg;
    // The other session on the file sees the new column.
    ASSERT_EQ(config->idm->addITableData(makeRow("T_FxDict_9", {{"CLabel_9", 2, "new"}}), 1).code, 0);
    EXPECT_EQ(config->session->commit().msg, "1");
}

TEST_F(ModelFileTest, VersionLookupByNameThenByCode) {
    struct Case {
        std::string model;
        int code;
        int version;
    } cases[] = {
        {"M_Fixture", 0, 2}, {"FX", 0, 2}, {"M_FixtureConfig", 0, 1}, {"FC", 0, 1},
        {"M_Nope", kCodeNotFound, 0}, {"fx", kCodeNotFound, 0}, {"", kCodeRefused, 0},
    };
    for (const Case& c : cases) {
        // Starts at 99 so that the failing cases show that the call sets the result to 0 and does
        // not leave the caller's old value in place. Lookup respects letter case: "FX" is found
        // and "fx" is not.
        int version = 99;
        ResultMsg r = mdm->getCurrMaxVersionNoFromDB(version, c.model);
        EXPECT_EQ(r.code, c.code) << c.model;
        EXPECT_EQ(version, c.version) << c.model;
    }
    // A model whose code is another model's name: the name wins.
    MetaModelVersion odd = fixtureModel(5);
    odd.modelName = "M_Odd";
    odd.modelCode = "M_Fixture";
    ASSERT_EQ(mdm->addModelVersion(odd).code, 0);
    int version = 0;
    ASSERT_EQ(mdm->getCurrMaxVersionNoFromDB(version, "M_Fixture").code, 0);
    EXPECT_EQ(version, 2);
}

TEST_F(ModelFileTest, ModelVersionsRoundTripThroughTheMetaModel) {
    MetaModelVersion m;
    ASSERT_EQ(mdm->getModelVersion("FX", 2, m).code, 0);
    MetaModelVersion want = fixtureModel(2);
    EXPECT_EQ(m.modelName, want.modelName);
    EXPECT_EQ(m.modelCode, want.modelCode);
    EXPECT_EQ(m.version, 2);
    EXPECT_EQ(m.description, want.description);
    // The sizes are asserted because the loops index m with the bounds of want. Tables and columns
    // are compared by position, so their order has to survive the round trip as well.
    ASSERT_EQ(m.tables.size(), want.tables.size());
    for (size_t t = 0; t < want.tables.size(); ++t) {
        EXPECT_EQ(m.tables[t].name, want.tables[t].name);
        ASSERT_EQ(m.tables[t].columns.size(), want.tables[t].columns.size());
        for (size_t c = 0; c < want.tables[t].columns.size(); ++c) {
            EXPECT_EQ(m.tables[t].columns[c].name, want.tables[t].columns[c].name);
            EXPECT_EQ(m.tables[t].columns[c].type, want.tables[t].columns[c].type);
            EXPECT_EQ(m.tables[t].columns[c].indexed, want.tables[t].columns[c].indexed);
        }
    }
    EXPECT_EQ(mdm->getModelVersion("M_Fixture", 3, m).code, kCodeNotFound);
    EXPECT_EQ(mdm->getModelVersion("M_Nope", 1, m).code, kCodeNotFound);
}

TEST_F(ModelFileTest, InvalidModelsAreRefusedAndNothingIsWritten) {
    auto with = [](auto change) {
        // Version 3 is not recorded yet, so a refusal can only come from the one change a case
        // makes. The doubled names differ in letter case because SQLite treats ccount_1 and
        // CCount_1 as the same column.
        MetaModelVersion m = fixtureModel(3);
        change(m);
        return m;
    };
    MetaColumn many{"C", kColInteger, false};
    struct Case {
        const char* what;
        MetaModelVersion model;
        int code;
    } cases[] = {
        {"version recorded already", fixtureModel(2), kCodeExists},
        {"other code for a known model", with([](MetaModelVersion& m) { m.modelCode = "XX"; }), kCodeRefused},
        {"code of another model", with([](MetaModelVersion& m) { m.modelName = "M_New", m.modelCode = "FC"; }),
         kCodeRefused},
        {"version 0", with([](MetaModelVersion& m) { m.version = 0; }), kCodeRefused},
        {"no name", with([](MetaModelVersion& m) { m.modelName = ""; }), kCodeRefused},
        {"column named id", with([](MetaModelVersion& m) { m.tables[0].columns[0].name = "ID"; }), kCodeRefused},
        {"column twice", with([](MetaModelVersion& m) { m.tables[0].columns[1].name = "ccount_1"; }), kCodeRefused},
        {"table twice", with([](MetaModelVersion& m) { m.tables[1].name = "t_fxitem_1"; }), kCodeRefused},
        {"unknown type", with([](MetaModelVersion& m) { m.tables[0].columns[0].type = 7; }), kCodeRefused},
        {"reserved table", with([](MetaModelVersion& m) { m.tables[0].name = "HBR_Model"; }), kCodeRefused},
        {"SQLite table", with([](MetaModelVersion& m) { m.tables[0].name = "sqlite_x"; }), kCodeRefused},
        {"empty table name", with([](MetaModelVersion& m) { m.tables[0].name = ""; }), kCodeRefused},
        {"more columns than a row holds", with([&](MetaModelVersion& m) {
             m.tables[0].columns.clear();
             // id takes a slot of its own, so kSlots columns are one more than a row can carry.
             for (int i = 0; i < ITableData::kSlots; ++i) m.tables[0].columns.push_back({"C" + std::to_string(i), 1, false});
         }),
         kCodeRefused},
    };
    for (const Case& c : cases) {
        ResultMsg r = mdm->addModelVersion(c.model);
        EXPECT_EQ(r.code, c.code) << c.what << ": " << r.msg;
    }
    EXPECT_FALSE(config->session->hasPendingWrites());
    int version = 0;
    EXPECT_EQ(0, mdm->getCurrMaxVersionNoFromDB(version, "M_Fixture").code);
    // Most of the cases carried version 3, so a version recorded in part would raise this number.
    EXPECT_EQ(version, 2);
    // The widest table a row can carry is accepted, and names are quoted safely.
    MetaModelVersion wide = with([&](MetaModelVersion& m) {
        m.tables[0].columns.clear();
        // Counts from 1, which gives kSlots - 1 columns and with id fills a row exactly. The quote
        // in each name ends a quoted SQL identifier unless it is doubled, so creating the file
        // below also tests the quoting.
        for (int i = 1; i < ITableData::kSlots; ++i) m.tables[0].columns.push_back({"C\"" + std::to_string(i), 1, false});
    });
    EXPECT_EQ(mdm->addModelVersion(wide).code, 0);
    EXPECT_EQ(create(dir.file("wide.hbr"), 3).code, 0);
}

TEST_F(ModelFileTest, CreateConfigDatabaseIsExclusive) {
    const std::string before = readFile(configPath);
    EXPECT_EQ(HBRService::createConfigDatabase(configPath, fixtureConfigModel()).code, kCodeExists);
    EXPECT_EQ(readFile(configPath), before);
    MetaModelVersion bad = fixtureConfigModel();
    bad.tables[0].columns[0].name = "id";
    EXPECT_EQ(HBRService::createConfigDatabase(dir.file("bad.hbr"), bad).code, kCodeRefused);
    // The refused model must not leave an empty or half-built file behind.
    EXPECT_FALSE(FileHelper::isFileExists(dir.file("bad.hbr")));

    ASSERT_EQ(HBRService::createConfigDatabase(dir.file("new.hbr"), fixtureConfigModel()).code, 0);
    HBRSession* s = nullptr;
    ASSERT_EQ(service.createSession(dir.file("new.hbr"), s).code, 0);
    MetaDataManager* m = nullptr;
    ASSERT_EQ(s->createMetaDataManager(m).code, 0);
    int version = 0;
    // The new file describes itself: its own model can be looked up in it by code.
    EXPECT_EQ(m->getCurrMaxVersionNoFromDB(version, "FC").code, 0);
    EXPECT_EQ(version, 1);
    delete m;
    delete s;
}

}  // namespace
