/*
 * Binds the members of the fixture records to table columns and builds the databases the tests run
 * against. Set-up writes a config database into the test's temporary directory, opens a facade on
 * it, creates a project file beside it and makes that file the current work database. Each step
 * needs the one before it to have succeeded. The current work database is reached through static
 * calls, so it is shared state and not part of the fixture object.
 */
#include "FrameworkFixture.h"

#include "HBRService.h"

int LiveCount::live = 0;

QEM_COLUMNS_IMPL(FixtureItemDAO, FixtureItemMapper, "T_FixtureItem_5",
                 (std::vector<ColumnInfo>{{"CShape_5", kColBlob, false}}),
                 col("CCount_5", &FixtureItemDAO::count),
                 col("CRatio_5", &FixtureItemDAO::ratio),
                 col("CLabel_5", &FixtureItemDAO::label),
                 col("CName_5", &DAO::name),
                 col("GeomID_43", &FixtureItemDAO::geomID),
                 col("CPanelID_5", &FixtureItemDAO::panelID).index(),
                 col("CPanelID_6", &FixtureItemDAO::panelIDAgain),
                 col("CId_7", &FixtureItemDAO::idText))

QEM_SINGLE_ROW_COLUMNS(FixtureCounterDAO, FixtureCounterMapper, "T_FixtureCounter_3",
                       col("CValue_3", &FixtureCounterDAO::value),
                       col("CNote_3", &FixtureCounterDAO::note))

QEM_COLUMNS(FixtureShapeDAO, FixtureShapeMapper, "T_M_FixtureShape_4",
            col("MWidth_4", &FixtureShapeDAO::width),
            col("MKind_4", &FixtureShapeDAO::kind))

QEM_COLUMNS(FixtureTermDAO, FixtureTermMapper, "T_T_FixtureTerm_1",
            col("CCName_1", &FixtureTermDAO::cName),
            col("Ccode_1", &FixtureTermDAO::code))

QEM_COLUMNS(FixtureOpenedDAO, FixtureOpenedMapper, "T_FixtureOpened_2",
            col("CPath_2", &FixtureOpenedDAO::path))

namespace fixture {

const std::set<std::string>& classNames() {
    static const std::set<std::string> names = {"FixtureItemDAO", "FixtureCounterDAO", "FixtureShapeDAO",
                                                "FixtureTermDAO", "FixtureOpenedDAO"};
    return names;
}

int messageIndex(const qemtest::LogCapture& log, const std::string& prefix) {
    for (size_t k = 0; k < log.lines.size(); ++k) {
        const LogLine& l = log.lines[k];
        // compare() clamps the length to the text, so a line shorter than the prefix simply does
        // not match. An empty prefix matches the first Message line.
        if (l.kind == LogLine::Message && l.text.compare(0, prefix.size(), prefix) == 0) return static_cast<int>(k);
    }
    return -1;
}

void DatabaseTest::SetUp() {
    configPath = dir.file("HBRConfig.hbr");
    ResultMsg r = ConfigModelBuilder::write(configPath);
    // A failed ASSERT leaves SetUp and skips the test body, but TearDown still runs; its reset()
    // accepts a facade that was not made yet.
    ASSERT_EQ(r.code, 0) << r.msg;
    facade = std::make_unique<HarboraNew>(configPath);
    r = HarboraNew::createNewHBR("M_ProjectData", "work.VRLP", dir.path(), "framework tests");
    ASSERT_EQ(r.code, 0) << r.msg;
    workPath = dir.file("work.VRLP");
    r = HarboraNew::setCurrentWorkDB(workPath, 1);
    ASSERT_EQ(r.code, 0) << r.msg;
}

void DatabaseTest::TearDown() { facade.reset(); }

void DatabaseTest::useConfigAsWorkDB() {
    ResultMsg r = HarboraNew::setCurrentWorkDB(configPath, 1);
    ASSERT_EQ(r.code, 0) << r.msg;
}

bool DatabaseTest::workHasPendingWrites() {
    InstanceDataManager* idm = HarboraNew::getCurrentWorkDBIDM();
    // False also covers the case of no current work database or no session, so it does not prove
    // that one is open.
    return idm != nullptr && idm->getPSession() != nullptr && idm->getPSession()->hasPendingWrites();
}

}  // namespace fixture
