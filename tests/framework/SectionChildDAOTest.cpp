// Deleting a section's rows through the section-children base, on two child
// tables of the test's own in a real work database.
#include "RecordTestSupport.h"

#include "HBRService.h"
#include "Mapper.h"
#include "SectionChildDAO.h"

namespace {

using qemtest::LogCapture;

const char* const kTableA = "T_FixtureChildA_2";
const char* const kTableB = "T_FixtureChildB_2";
const char* const kLocationA = "T_FixtureChildA_2SectionChildDAO::delAllBySectionID()";

// Answers only the table name: the delete needs nothing else of a mapper.
class TableOnlyMapper : public subDBMapper {
public:
    explicit TableOnlyMapper(const char* table) { tableName = table; }
    int toTableData(ITableData&, DAO*) override { return 1; }
    DAO* toObject(const ITableData&) override { return nullptr; }
};

// A section child kept in one of the fixture tables. Not registered: the
// build's config database does not know it, the test creates its table.
class FixtureChildDAO : public SectionChildDAO {
public:
    explicit FixtureChildDAO(const char* table) : table_(table) {}
    Mapper* createMapper() override { return new TableOnlyMapper(table_); }
    std::string GetDAOClassName() override { return "FixtureChildDAO"; }

private:
    const char* table_;
};

std::string childTable(const char* table) {
    const std::string t = std::string("\"") + table + "\"";
    return "CREATE TABLE " + t +
           " (id INTEGER PRIMARY KEY AUTOINCREMENT, \"CSectionID_2\" INTEGER NOT NULL DEFAULT 0,"
           " \"CValue_2\" INTEGER NOT NULL DEFAULT 0);"
           "INSERT INTO " + t + " (\"CSectionID_2\", \"CValue_2\") VALUES (3, 1), (3, 2), (4, 3), (-1, 4);";
}

std::string ofSection(int section) { return "\"CSectionID_2\" = " + std::to_string(section); }

// Both fixture tables hold rows of sections 3 (ids 1 and 2), 4 and -1.
class SectionChildTest : public qemtest::WorkDBTest {
protected:
    void SetUp() override {
        WorkDBTest::SetUp();
        alterWorkFile(childTable(kTableA) + childTable(kTableB));
    }

    void expectTableB() {
        EXPECT_EQ(2, committedCount(kTableB, ofSection(3)));
        EXPECT_EQ(4, committedCount(kTableB));
    }

    static bool workPending() {
        return HarboraNew::getCurrentWorkDBIDM()->getPSession()->hasPendingWrites();
    }
};

}  // namespace

TEST_F(SectionChildTest, DeletesThatSectionsRowsOfItsOwnTableOnly) {
    FixtureChildDAO self(kTableA);
    self.ID = 1;  // its own row is among those deleted
    SectionChildDAO& base = self;
    ResultMsg r = base.delAllBySectionID(3, 0);
    EXPECT_EQ(0, r.code) << r.msg;
    EXPECT_EQ(0, committedCount(kTableA, ofSection(3)));
    EXPECT_EQ(1, committedCount(kTableA, ofSection(4)));
    EXPECT_EQ(1, committedCount(kTableA, ofSection(-1)));
    EXPECT_EQ(1, self.ID);
    EXPECT_EQ("new DAO", self.name);
    expectTableB();
    EXPECT_FALSE(workPending());
}

TEST_F(SectionChildTest, TheSectionIdIsUsedAsGivenMinusOneIncluded) {
    FixtureChildDAO unsaved(kTableA);
    EXPECT_EQ(0, unsaved.delAllBySectionID(-1, 0).code);
    EXPECT_EQ(0, committedCount(kTableA, ofSection(-1)));
    EXPECT_EQ(3, committedCount(kTableA));
    EXPECT_EQ(-1, unsaved.ID);

    // A section that owns no rows: nothing goes.
    EXPECT_EQ(0, unsaved.delAllBySectionID(99, 0).code);
    EXPECT_EQ(3, committedCount(kTableA));
    expectTableB();
}

TEST_F(SectionChildTest, WithNoCommitTheDeleteWaitsForUpdateCommit) {
    FixtureChildDAO self(kTableA);
    ResultMsg r = self.delAllBySectionID(3, 1);
    EXPECT_EQ(0, r.code) << r.msg;
    EXPECT_TRUE(workPending());
    EXPECT_EQ(2, committedCount(kTableA, ofSection(3)));

    ASSERT_EQ(0, HarboraNew::updateCommit().code);
    EXPECT_EQ(0, committedCount(kTableA, ofSection(3)));
    EXPECT_EQ(2, committedCount(kTableA));
    expectTableB();
}

TEST_F(SectionChildTest, AFailedDeleteIsReportedAndLoggedThoughTheCommitWorks) {
    alterWorkFile(std::string("DROP TABLE \"") + kTableA + "\"");
    FixtureChildDAO self(kTableA);
    for (int noCommit : {0, 1}) {
        SCOPED_TRACE(noCommit);
        LogCapture log;
        ResultMsg r = self.delAllBySectionID(3, noCommit);
        EXPECT_NE(0, r.code);
        EXPECT_FALSE(r.msg.empty());
        EXPECT_TRUE(log.hasError(kLocationA, r.msg));
    }
    expectTableB();
}

TEST_F(SectionChildTest, WhenDeleteAndCommitFailTheDeletesFailureIsLoggedOnce) {
    alterWorkFile(std::string("DROP TABLE \"") + kTableA + "\"");
    qemtest::saveRecord("D2_SectionDAO", {}, 1);  // a pending write for the commit
    FixtureChildDAO self(kTableA);
    LogCapture log;
    ResultMsg deleted, r;
    {
        qemtest::ReadLock reader(workFile);  // the commit fails busy
        deleted = self.delAllBySectionID(3, 1);
        r = self.delAllBySectionID(3, 0);
    }
    EXPECT_NE(0, r.code);
    EXPECT_EQ(deleted.code, r.code);
    // The delete's failure, and behind it the commit's, which dropped the
    // host's pending writes.
    EXPECT_EQ(r.msg.rfind(deleted.msg + "; ", 0), 0u) << r.msg;
    EXPECT_NE(r.msg.find("rolled back"), std::string::npos) << r.msg;
    EXPECT_EQ(2, log.errorCount(kLocationA));  // one line per call
    EXPECT_TRUE(log.hasError(kLocationA, r.msg));
    // The failed commit dropped the pending section too: nothing is left for
    // a later commit to store.
    EXPECT_FALSE(workPending());
    ASSERT_EQ(0, HarboraNew::updateCommit().code);
    EXPECT_EQ(0, committedCount("T_D2_Section_14"));
}

TEST_F(SectionChildTest, TheBaseHasNoMapperAndTouchesNothing) {
    SectionChildDAO base;
    EXPECT_EQ(2, base.daoType);
    EXPECT_EQ(-1, base.ID);
    LogCapture log;
    ResultMsg r = base.delAllBySectionID(3, 0);
    EXPECT_EQ(1, r.code);
    EXPECT_EQ("createMapper失败", r.msg);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(2, committedCount(kTableA, ofSection(3)));
}

TEST_F(SectionChildTest, WithoutAWorkDatabaseNothingIsTouched) {
    ASSERT_EQ(0, HarboraNew::setCurrentWorkDB("", 1).code);
    FixtureChildDAO self(kTableA);
    LogCapture log;
    ResultMsg r = self.delAllBySectionID(3, 0);
    EXPECT_EQ(1, r.code);
    EXPECT_FALSE(r.msg.empty());
    EXPECT_TRUE(log.hasError(kLocationA, r.msg));
    EXPECT_EQ(2, committedCount(kTableA, ofSection(3)));
}
