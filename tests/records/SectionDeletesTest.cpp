// Deletes by parent of the section model's members, and the deletion of a
// section's longitudinal panels.
#include "RecordTestSupport.h"

#include "D2_LongHoleDAO.h"
#include "D2_LongPanelDAO.h"
#include "D2_LongPlateDAO.h"
#include "D2_LongStiffenerDAO.h"
#include "D2_TransHoleDAO.h"
#include "D2_TransPlateDAO.h"
#include "D2_TransStiffenerDAO.h"
#include "DAOFinder.h"
#include "RecordDeletes.h"

#include <functional>

namespace {

using qemtest::LogCapture;

// Runs six deletes by parent id through one set of parameterized tests, then tests the static
// delete of a section's long panels on its own. A case names the record class, table and parent
// column, and carries a callable that performs the delete on a record passed as DAO. SetUp gives
// the tables fixed rows before a test starts, and the counts 3, 2 and 1 below derive from them.
// The tests compare returned codes with committed rows and the captured log, which keeps apart
// what is pending, what is stored and what is reported.
struct DeleteCase {
    const char* className;
    const char* table;
    const char* column;
    const char* operation;
    std::function<ResultMsg(DAO&, int, int)> run;
};

// The stringized Class and Op give the names used to create records and to build the expected log
// location, so they can't drift from the method that is called. The static_cast is unchecked: the
// record handed to run must have been made from the same case's className.
#define DELETE_BY_PARENT(Class, Table, Column, Op)                                          \
    DeleteCase {                                                                            \
        #Class, Table, Column, #Op,                                                         \
            [](DAO& d, int id, int noCommit) { return static_cast<Class&>(d).Op(id, noCommit); } \
    }

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.className << "::" << c.operation; }

// Three of the tables have a parent column of the same name, CPanelID_27, so the table has to be
// checked along with the column. A class may appear here once: its name is the key of
// firstOfParent3 and the suffix of the test's name.
const DeleteCase kDeletes[] = {
    DELETE_BY_PARENT(D2_LongHoleDAO, "T_D2_LongHole_70", "CLongPanelID_70", delAllByLongPanelID),
    DELETE_BY_PARENT(D2_LongPlateDAO, "T_D2_LongPlate_27", "CPanelID_27", delAllByPanelID),
    DELETE_BY_PARENT(D2_LongStiffenerDAO, "T_D2_LongStiffener_27", "CPanelID_27", delAllByPanelID),
    DELETE_BY_PARENT(D2_TransStiffenerDAO, "T_D2_TransStiffener_27", "CPanelID_27", delAllByPanelID),
    DELETE_BY_PARENT(D2_TransHoleDAO, "T_D2_TransHole_65", "CTransPanelID_65", delAllByTransPanelID),
    DELETE_BY_PARENT(D2_TransPlateDAO, "T_D2_TransPlate_43", "CPanelID_43", delAllByPanelID),
};

std::string where(const DeleteCase& c, int parent) {
    return std::string("\"") + c.column + "\" = " + std::to_string(parent);
}

// Table and class are joined with no separator, as in
// T_D2_LongPlate_27D2_LongPlateDAO::delAllByPanelID(); the section delete logs a comma there.
std::string location(const DeleteCase& c) {
    return std::string(c.table) + c.className + "::" + c.operation + "()";
}

// Every table of the family holds two rows of parent 3 and one of parent 4;
// the long panels hold two rows of section 3.
class SectionDeletesTest : public qemtest::WorkDBTest {
protected:
    void SetUp() override {
        WorkDBTest::SetUp();
        for (const DeleteCase& c : kDeletes) {
            firstOfParent3[c.className] = qemtest::saveRecord(c.className, {{c.column, "3"}});
            qemtest::saveRecord(c.className, {{c.column, "3"}});
            qemtest::saveRecord(c.className, {{c.column, "4"}});
        }
        qemtest::saveRecord("D2_LongPanelDAO", {{"CSectionID_27", "3"}});
        qemtest::saveRecord("D2_LongPanelDAO", {{"CSectionID_27", "3"}});
    }

    // Rows committed in every table of the family but `except`.
    void expectOthersUntouched(const DeleteCase& except) {
        for (const DeleteCase& c : kDeletes) {
            if (std::string(c.className) != except.className) {
                EXPECT_EQ(3, committedCount(c.table)) << c.table;
            }
        }
        // The long panels are outside kDeletes and keep their two rows from SetUp, so a test that
        // adds or deletes panels can't use this helper.
        EXPECT_EQ(2, committedCount("T_D2_LongPanel_27"));
    }

    std::map<std::string, int> firstOfParent3;
};

TEST(ParentCondition, IsOneEqualityWithTheTwoBlankConnector) {
    IQueryCondition c = parentCondition("CPanelID_27", -1);
    EXPECT_EQ("CPanelID_27", c.column);
    EXPECT_EQ(" = ", c.op);
    EXPECT_EQ("-1", c.value);
    EXPECT_EQ("  ", c.connector);
}

class DeleteByParentTest : public SectionDeletesTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteByParentTest, OnlyThatParentsRowsOfTheOwnTableGo) {
    const DeleteCase& c = GetParam();
    // Called on a record whose own row is among those deleted: the record
    // keeps its id and its fields.
    DAO* self = nullptr;
    ASSERT_EQ(0, DAOFinder().findByID(c.className, firstOfParent3[c.className], self).code);
    std::unique_ptr<DAO> owner(self);
    ASSERT_NE(nullptr, self);
    const qemtest::ColumnValues before = qemtest::columnsOf(*self);
    const int id = self->ID;

    ResultMsg r = c.run(*self, 3, 0);
    EXPECT_EQ(0, r.code) << r.msg;
    // A delete without its condition would also pass this count; the surviving row of parent 4 is
    // what rules that out.
    EXPECT_EQ(0, committedCount(c.table, where(c, 3)));
    EXPECT_EQ(1, committedCount(c.table, where(c, 4)));
    EXPECT_EQ(id, self->ID);
    EXPECT_EQ(before, qemtest::columnsOf(*self));
    expectOthersUntouched(c);
}

TEST_P(DeleteByParentTest, WithNoCommitTheDeleteWaitsForTheNextCommit) {
    const DeleteCase& c = GetParam();
    std::unique_ptr<DAO> self = qemtest::newRecord(c.className);
    ResultMsg r = c.run(*self, 3, 1);
    EXPECT_EQ(0, r.code) << r.msg;
    // The committed state still has both rows, while findAll below already sees the pending
    // delete: 3 rows less 2 leaves 1.
    EXPECT_EQ(2, committedCount(c.table, where(c, 3)));
    OwnedList<DAO> seen;
    ASSERT_EQ(0, DAOFinder().findAll(c.className, seen, nullptr).code);
    EXPECT_EQ(1u, seen.size());

    ASSERT_EQ(0, HarboraNew::updateCommit().code);
    EXPECT_EQ(0, committedCount(c.table, where(c, 3)));
    EXPECT_EQ(1, committedCount(c.table, where(c, 4)));
}

TEST_P(DeleteByParentTest, AFailedDeleteIsReportedAndLoggedThoughTheCommitWorks) {
    const DeleteCase& c = GetParam();
    alterWorkFile(std::string("DROP TABLE \"") + c.table + "\"");
    std::unique_ptr<DAO> self = qemtest::newRecord(c.className);
    for (int noCommit : {0, 1}) {
        // A new capture per pass, so that the second can't succeed on the error logged by the
        // first.
        LogCapture log;
        ResultMsg r = c.run(*self, 3, noCommit);
        EXPECT_NE(0, r.code);
        EXPECT_FALSE(r.msg.empty());
        EXPECT_TRUE(log.hasError(location(c), r.msg)) << location(c);
    }
    // c is passed to be skipped, because its table no longer exists to be counted.
    expectOthersUntouched(c);
}

INSTANTIATE_TEST_SUITE_P(Members, DeleteByParentTest, ::testing::ValuesIn(kDeletes),
                         [](const ::testing::TestParamInfo<DeleteCase>& p) { return std::string(p.param.className); });

TEST_F(SectionDeletesTest, WithoutAWorkDatabaseNothingIsTouched) {
    ASSERT_EQ(0, HarboraNew::setCurrentWorkDB("", 1).code);
    for (const DeleteCase& c : kDeletes) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<DAO> self = qemtest::newRecord(c.className);
        LogCapture log;
        ResultMsg r = c.run(*self, 3, 0);
        EXPECT_EQ(1, r.code);
        EXPECT_FALSE(r.msg.empty());
        EXPECT_TRUE(log.hasError(location(c), r.msg));
    }
    LogCapture log;
    ResultMsg r = D2_LongPanelDAO::DeleteAllPanelBySection(3);
    EXPECT_EQ(1, r.code);
    EXPECT_TRUE(log.hasError("T_D2_LongPanel_27,D2_LongPanelDAO::deleteAllPanelBySection()", r.msg));

    // committedCount still reads the work file although it is no longer the current one, so the
    // rows from SetUp can be counted.
    for (const DeleteCase& c : kDeletes) EXPECT_EQ(3, committedCount(c.table)) << c.table;
    EXPECT_EQ(2, committedCount("T_D2_LongPanel_27"));
}

TEST_F(SectionDeletesTest, TheIdMinusOneIsUsedAsItIs) {
    D2_LongHoleDAO unbound;  // longPanelID -1 as constructed
    ASSERT_EQ(0, unbound.save(0).code);
    D2_LongHoleDAO any;
    // The row just saved is the fourth in the table and the one match for -1; deleting it leaves
    // the three from SetUp. Were -1 taken as no filter, the table would end up empty.
    EXPECT_EQ(0, any.delAllByLongPanelID(-1, 0).code);
    EXPECT_EQ(0, committedCount("T_D2_LongHole_70", "\"CLongPanelID_70\" = -1"));
    EXPECT_EQ(3, committedCount("T_D2_LongHole_70"));
}

TEST_F(SectionDeletesTest, DeleteAllPanelBySectionDeletesThatSectionsPanelsOnly) {
    // Neighbours that a too wide delete would hit: a panel of another section, a transverse panel
    // with the same section id 3, and a section record.
    qemtest::saveRecord("D2_LongPanelDAO", {{"CSectionID_27", "4"}});
    qemtest::saveRecord("D2_TransPanelDAO", {{"CSectionID_34", "3"}});
    qemtest::saveRecord("D2_SectionDAO", {});

    ResultMsg r = D2_LongPanelDAO::DeleteAllPanelBySection(3);
    EXPECT_EQ(0, r.code) << r.msg;
    EXPECT_EQ(0, committedCount("T_D2_LongPanel_27", "\"CSectionID_27\" = 3"));
    EXPECT_EQ(1, committedCount("T_D2_LongPanel_27", "\"CSectionID_27\" = 4"));
    EXPECT_EQ(1, committedCount("T_D2_TransPanel_34"));
    EXPECT_EQ(1, committedCount("T_D2_Section_14"));
    for (const DeleteCase& c : kDeletes) EXPECT_EQ(3, committedCount(c.table)) << c.table;
}

TEST_F(SectionDeletesTest, DeleteAllPanelBySectionAlwaysCommits) {
    qemtest::saveRecord("D2_LongPlateDAO", {{"CPanelID_27", "9"}}, 1);
    ASSERT_EQ(0, committedCount("T_D2_LongPlate_27", "\"CPanelID_27\" = 9"));
    // DeleteAllPanelBySection has no noCommit parameter and its commit takes the pending plate
    // along, so a caller can't keep earlier changes open across it.
    EXPECT_EQ(0, D2_LongPanelDAO::DeleteAllPanelBySection(3).code);
    EXPECT_EQ(1, committedCount("T_D2_LongPlate_27", "\"CPanelID_27\" = 9"));
    EXPECT_EQ(0, committedCount("T_D2_LongPanel_27"));
}

TEST_F(SectionDeletesTest, AFailedDeleteAllPanelBySectionIsLoggedAndStillCommits) {
    alterWorkFile("DROP TABLE \"T_D2_LongPanel_27\"");
    qemtest::saveRecord("D2_LongPlateDAO", {{"CPanelID_27", "9"}}, 1);
    LogCapture log;
    // The delete fails on the dropped table, yet the plate pending before the call ends up
    // committed: a failure code doesn't mean that nothing was written.
    ResultMsg r = D2_LongPanelDAO::DeleteAllPanelBySection(3);
    EXPECT_NE(0, r.code);
    EXPECT_TRUE(log.hasError("T_D2_LongPanel_27,D2_LongPanelDAO::deleteAllPanelBySection()", r.msg));
    EXPECT_EQ(1, committedCount("T_D2_LongPlate_27", "\"CPanelID_27\" = 9"));
}

}  // namespace
