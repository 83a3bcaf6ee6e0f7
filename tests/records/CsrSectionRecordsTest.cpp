// Finders and deletes by owner of the CSR check records that hang under a
// section (or, for the PSM records and the stringers, a transverse bulkhead).
#include "RecordTestSupport.h"

#include "Csr_PsmBuckleDAO.h"
#include "Csr_PsmSloshingDAO.h"
#include "Csr_Tools_CrossTieDAO.h"
#include "Csr_Tools_DeckTransverseDAO.h"
#include "Csr_Tools_DoubleBottomFloorsDAO.h"
#include "Csr_Tools_DoubleBottomGirdersDAO.h"
#include "Csr_Tools_HoriStringerDAO.h"
#include "Csr_Tools_PillarDAO.h"
#include "Csr_Tools_PsmGeneralBcDAO.h"
#include "Csr_Tools_SideTransversesDAO.h"
#include "Csr_Tools_VertiWebFrameDAO.h"
#include "DAOFinder.h"

#include <functional>
#include <set>
#include <utility>

namespace {

using qemtest::LogCapture;

// The ids a finder appended after one object that the list already held.
template <class T, class Find>
std::vector<int> idsFound(Find find) {
    // A new record has ID -1, so the seeded object can be told from saved rows; a finder that
    // cleared the list or put rows in front would fail the check below.
    OwnedList<T> out;
    out.push_back(new T());
    ResultMsg r = find(out);
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_EQ(0, r.code) << r.msg;
    std::vector<int> ids;
    bool first = true;
    for (T* o : out) {
        if (first) {
            EXPECT_EQ(-1, o->ID) << "the object held before stays in front";
        } else {
            // Keeps the order of the list, so callers that compare vectors also check the order in
            // which rows were appended.
            ids.push_back(o->ID);
        }
        first = false;
    }
    return ids;
}

// Every id of the class as the work session sees it.
std::set<int> allIds(const std::string& className) {
    // Reads through the session, so a delete that is not yet committed already shows here, while
    // committedCount still counts the row in the file.
    OwnedList<DAO> all;
    EXPECT_EQ(0, DAOFinder().findAll(className, all, nullptr).code);
    std::set<int> ids;
    for (DAO* o : all) ids.insert(o->ID);
    return ids;
}

// Other kinds of log line do not count, so a delete may still log those and pass as silent.
bool hasAnyError(const LogCapture& log) {
    for (const LogLine& l : log.lines)
        if (l.kind == LogLine::Error) return true;
    return false;
}

// --- PSM records: owner = (CSectionID_2, COwnerType_6) ------------------------

struct PsmCase {
    // Serves as registry name, as key into the saved ids and as test name suffix, so it must be
    // unique and a plain identifier.
    const char* className;
    const char* table;
    // finder by section (false) or bulkhead (true)
    std::function<std::vector<int>(int, bool)> find;
    // Arguments are the record to call on, the owner id, the bulkhead flag and noCommit: 0 commits
    // at once, 1 leaves the delete pending until the next commit.
    std::function<ResultMsg(SectionChildDAO&, int, bool, int)> remove;
};

// Builds one case from a class name and its table. The section delete is called on the base
// reference and so reaches the class's override, while the bulkhead delete needs the class itself.
// That static_cast is unchecked: self must really be a Class, which holds because the tests create
// it from the same className.
#define PSM_CASE(Class, Table)                                                                  \
    PsmCase {                                                                                   \
        #Class, Table,                                                                          \
            [](int id, bool bulkhead) {                                                         \
                return idsFound<Class>([&](std::list<Class*>& out) {                            \
                    return bulkhead ? Class::FindByTransBulkheadID(id, out) : Class::FindBySectionID(id, out); \
                });                                                                             \
            },                                                                                  \
            [](SectionChildDAO& self, int id, bool bulkhead, int noCommit) {                    \
                return bulkhead ? static_cast<Class&>(self).delAllByTransBulkheadID(id, noCommit) \
                                : self.delAllBySectionID(id, noCommit);                         \
            }                                                                                   \
    }

// An entry added here is also filled by SetUp, counted by expectOtherTableUntouched and run by the
// instantiation below.
const PsmCase kPsmCases[] = {
    PSM_CASE(Csr_PsmBuckleDAO, "T_Csr_PsmBuckle_2"),
    PSM_CASE(Csr_PsmSloshingDAO, "T_Csr_PsmSloshing_2"),
};

// Both tables hold rows of owners (12, 0), (12, 1), (12, 2) and (13, 0).
class PsmOwnerTest : public qemtest::WorkDBTest, public ::testing::WithParamInterface<PsmCase> {
protected:
    void SetUp() override {
        WorkDBTest::SetUp();
        // Fills the tables of all cases, not just the tested one, so that a delete reaching into
        // the wrong table has rows to lose.
        for (const PsmCase& c : kPsmCases) {
            for (auto [section, type] : kOwners) {
                // CSectionID_2 holds the owner's id for bulkheads too; only COwnerType_6 tells the
                // two apart. Owner (12, 1) is therefore bulkhead 12, not section 12.
                ids[c.className][{section, type}] = qemtest::saveRecord(
                    c.className, {{"CSectionID_2", std::to_string(section)}, {"COwnerType_6", std::to_string(type)}});
            }
        }
    }

    // Ask only for owners listed in kOwners: operator[] would quietly add any other pair with id
    // 0.
    int id(std::pair<int, int> owner) { return ids[GetParam().className][owner]; }
    // Returns a set to match allIds, so these comparisons do not depend on row order.
    std::set<int> idsOf(std::initializer_list<std::pair<int, int>> owners) {
        std::set<int> out;
        for (auto o : owners) out.insert(id(o));
        return out;
    }
    std::unique_ptr<SectionChildDAO> newRecord() {
        // The registry hands out a plain DAO, but the deletes are called on a SectionChildDAO;
        // release() passes ownership through the cast to the new pointer.
        return std::unique_ptr<SectionChildDAO>(
            dynamic_cast<SectionChildDAO*>(qemtest::newRecord(GetParam().className).release()));
    }
    void expectOtherTableUntouched() {
        for (const PsmCase& c : kPsmCases) {
            if (std::string(c.className) != GetParam().className) {
                // One row for each entry of kOwners; the number must change with that list.
                EXPECT_EQ(4, committedCount(c.table));
            }
        }
    }

    // Type 0 belongs to the section calls and type 1 to the bulkhead calls. (12, 2) shares the id
    // but must match neither, and (13, 0) shares the type but not the id, so a condition that
    // drops either column is caught.
    static constexpr std::pair<int, int> kOwners[] = {{12, 0}, {12, 1}, {12, 2}, {13, 0}};
    // Saved row ids by class name, then by (CSectionID_2, COwnerType_6).
    std::map<std::string, std::map<std::pair<int, int>, int>> ids;
};

}  // namespace

TEST_P(PsmOwnerTest, TheFindersSelectTheirOwnerOnly) {
    const PsmCase& c = GetParam();
    EXPECT_EQ(std::vector<int>{id({12, 0})}, c.find(12, false));
    EXPECT_EQ(std::vector<int>{id({12, 1})}, c.find(12, true));
    EXPECT_EQ(std::vector<int>{id({13, 0})}, c.find(13, false));
    // Id 13 exists only with type 0, so a bulkhead finder that ignored the type would return that
    // row.
    EXPECT_TRUE(c.find(13, true).empty());
    EXPECT_TRUE(c.find(-1, false).empty());
}

// Runs both deletes in turn on the same four rows: section 12 takes (12, 0), bulkhead 12 takes
// (12, 1), and (12, 2) must outlive both.
TEST_P(PsmOwnerTest, TheDeletesRemoveTheirOwnerOnly) {
    const PsmCase& c = GetParam();
    std::unique_ptr<SectionChildDAO> self = newRecord();
    ASSERT_NE(nullptr, self);
    // Through the base: the override keeps the bulkhead's rows.
    ResultMsg r = c.remove(*self, 12, false, 0);
    EXPECT_EQ(0, r.code) << r.msg;
    EXPECT_EQ(idsOf({{12, 1}, {12, 2}, {13, 0}}), allIds(c.className));

    r = c.remove(*self, 12, true, 0);
    EXPECT_EQ(0, r.code) << r.msg;
    EXPECT_EQ(idsOf({{12, 2}, {13, 0}}), allIds(c.className));
    // 4 - 1 - 1 = 2 rows in the file itself, which shows that noCommit 0 wrote both deletes out.
    EXPECT_EQ(2, committedCount(c.table));
    // The record only carries the call; deleting by owner must leave it as the unsaved record it
    // was.
    EXPECT_EQ(-1, self->ID);
    expectOtherTableUntouched();

    // Every row, whatever its owner.
    EXPECT_EQ(0, self->delAll(0).code);
    EXPECT_TRUE(allIds(c.className).empty());
}

TEST_P(PsmOwnerTest, WithNoCommitADeleteWaitsForTheNextCommit) {
    const PsmCase& c = GetParam();
    std::unique_ptr<SectionChildDAO> self = newRecord();
    EXPECT_EQ(0, c.remove(*self, 12, true, 1).code);
    // The file must still hold the four rows while the session, checked next, already misses (12,
    // 1).
    EXPECT_EQ(4, committedCount(c.table));
    EXPECT_EQ(idsOf({{12, 0}, {12, 2}, {13, 0}}), allIds(c.className));
    ASSERT_EQ(0, HarboraNew::updateCommit().code);
    EXPECT_EQ(3, committedCount(c.table));
}

TEST_P(PsmOwnerTest, AFailedDeleteIsReportedAndLoggedThoughTheCommitWorks) {
    const PsmCase& c = GetParam();
    // With its table gone the delete statement must fail, while a commit can still succeed; the
    // later success must not hide the earlier error code.
    alterWorkFile(std::string("DROP TABLE \"") + c.table + "\"");
    std::unique_ptr<SectionChildDAO> self = newRecord();
    for (bool bulkhead : {false, true}) {
        SCOPED_TRACE(bulkhead);
        // The expected location is table name and class name run together, for example
        // T_Csr_PsmBuckle_2Csr_PsmBuckleDAO::delAllBySectionID().
        const std::string location = std::string(c.table) + c.className +
                                     (bulkhead ? "::delAllByTransBulkheadID()" : "::delAllBySectionID()");
        // A new capture for each pass, in place before the delete, so the bulkhead pass is not
        // judged by lines from the section pass.
        LogCapture log;
        ResultMsg r = c.remove(*self, 12, bulkhead, 0);
        EXPECT_NE(0, r.code);
        EXPECT_TRUE(log.hasError(location, r.msg)) << location;
    }
    expectOtherTableUntouched();
}

INSTANTIATE_TEST_SUITE_P(Classes, PsmOwnerTest, ::testing::ValuesIn(kPsmCases),
                         [](const ::testing::TestParamInfo<PsmCase>& p) { return std::string(p.param.className); });

// --- one owner column: the section children and the stringers -----------------

namespace {

// Like PsmCase, but with a single owner column and so no bulkhead flag. The column is data here
// because the stringers hang under a bulkhead and the other classes under a section.
struct ChildCase {
    const char* className;
    const char* table;
    const char* column;
    const char* logLocation;  // "" for a delete that logs nothing
    std::function<std::vector<int>(int)> find;
    // Takes the common DAO base, since the section children and the stringers are cast to
    // different classes to reach their deletes.
    std::function<ResultMsg(DAO&, int, int)> remove;
};

// Table must be a string literal, as it is joined to the log location at compile time. That
// location names SectionChildDAO, not the class itself: these classes are expected to log from the
// shared base delete, unlike the PSM records. The dynamic_cast throws std::bad_cast if a class is
// not a section child.
#define SECTION_CHILD(Class, Table)                                                                 \
    ChildCase {                                                                                     \
        #Class, Table, "CSectionID_2", Table "SectionChildDAO::delAllBySectionID()",                \
            [](int id) {                                                                            \
                return idsFound<Class>([&](std::list<Class*>& out) { return Class::FindBySectionID(id, out); }); \
            },                                                                                      \
            [](DAO& self, int id, int noCommit) {                                                   \
                return dynamic_cast<SectionChildDAO&>(self).delAllBySectionID(id, noCommit);        \
            }                                                                                       \
    }

const ChildCase kChildCases[] = {
    SECTION_CHILD(Csr_Tools_DoubleBottomFloorsDAO, "T_Csr_Tools_DoubleBottomFloors_2"),
    SECTION_CHILD(Csr_Tools_DoubleBottomGirdersDAO, "T_Csr_Tools_DoubleBottomGirders_2"),
    SECTION_CHILD(Csr_Tools_DeckTransverseDAO, "T_Csr_Tools_DeckTransverse_2"),
    SECTION_CHILD(Csr_Tools_SideTransversesDAO, "T_Csr_Tools_SideTransverses_2"),
    SECTION_CHILD(Csr_Tools_VertiWebFrameDAO, "T_Csr_Tools_VertiWebFrame_2"),
    SECTION_CHILD(Csr_Tools_CrossTieDAO, "T_Csr_Tools_CrossTie_2"),
    SECTION_CHILD(Csr_Tools_PillarDAO, "T_Csr_Tools_Pillar_2"),
    SECTION_CHILD(Csr_Tools_PsmGeneralBcDAO, "T_Csr_Tools_PsmGeneralBc_2"),
    ChildCase{"Csr_Tools_HoriStringerDAO", "T_Csr_Tools_HoriStringer_2", "CTransBulkheadID_2", "",
              [](int id) {
                  return idsFound<Csr_Tools_HoriStringerDAO>([&](std::list<Csr_Tools_HoriStringerDAO*>& out) {
                      return Csr_Tools_HoriStringerDAO::FindByTransBulkheadID(id, out);
                  });
              },
              [](DAO& self, int id, int noCommit) {
                  // Unchecked cast: self must be a stringer record, which holds because the tests
                  // make it from this case's className.
                  return static_cast<Csr_Tools_HoriStringerDAO&>(self).delAllByTransBulkheadID(id, noCommit);
              }},
};

// Builds the SQL condition for committedCount, for example "CSectionID_2" = 12, with the column
// name in quotes.
std::string where(const ChildCase& c, int owner) {
    return std::string("\"") + c.column + "\" = " + std::to_string(owner);
}

// Every table holds two rows of owner 12 and one of 13; the buckling table
// one row of section 12.
class OwnerColumnTest : public qemtest::WorkDBTest, public ::testing::WithParamInterface<ChildCase> {
protected:
    void SetUp() override {
        WorkDBTest::SetUp();
        for (const ChildCase& c : kChildCases) {
            // Owner 12 comes twice so that a finder or delete that stops at the first row is
            // caught; 13 is the row that must stay.
            for (int owner : {12, 12, 13}) {
                const int id = qemtest::saveRecord(c.className, {{c.column, std::to_string(owner)}});
                // Keeps only the tested class's ids, in save order, which the finder test compares
                // directly.
                if (owner == 12 && std::string(c.className) == GetParam().className) ofTwelve.push_back(id);
            }
        }
        // The same column name and id as the section children, but in another table, so a section
        // delete that spreads beyond its own table would remove it.
        qemtest::saveRecord("Csr_PsmBuckleDAO", {{"CSectionID_2", "12"}});
    }

    void expectOthersUntouched() {
        for (const ChildCase& c : kChildCases) {
            if (std::string(c.className) != GetParam().className) {
                // Two rows of owner 12 and one of 13, as SetUp saved them.
                EXPECT_EQ(3, committedCount(c.table)) << c.table;
            }
        }
        EXPECT_EQ(1, committedCount("T_Csr_PsmBuckle_2"));
    }

    std::vector<int> ofTwelve;
};

}  // namespace

TEST_P(OwnerColumnTest, TheFinderAppendsThatOwnersRows) {
    const ChildCase& c = GetParam();
    // Compares vectors, so both rows must come back once each and in the order they were saved.
    EXPECT_EQ(ofTwelve, c.find(12));
    EXPECT_EQ(1u, c.find(13).size());
    EXPECT_TRUE(c.find(-1).empty());
    // A record whose owner was never set is found under 0.
    const int unbound = qemtest::saveRecord(c.className, {});
    // SetUp saves no row with owner 0, so this new one must be the only match.
    EXPECT_EQ(std::vector<int>{unbound}, c.find(0));
}

TEST_P(OwnerColumnTest, TheDeleteRemovesThatOwnersRowsOfItsOwnTableOnly) {
    const ChildCase& c = GetParam();
    DAO* found = nullptr;
    // Calls the delete on a record loaded from one of the rows about to go, to show that the
    // object in memory keeps its ID and column values afterwards.
    ASSERT_EQ(0, DAOFinder().findByID(c.className, ofTwelve.front(), found).code);
    std::unique_ptr<DAO> self(found);
    ASSERT_NE(nullptr, self);
    const qemtest::ColumnValues before = qemtest::columnsOf(*self);

    ResultMsg r = c.remove(*self, 12, 0);
    EXPECT_EQ(0, r.code) << r.msg;
    EXPECT_EQ(0, committedCount(c.table, where(c, 12)));
    EXPECT_EQ(1, committedCount(c.table, where(c, 13)));
    EXPECT_EQ(ofTwelve.front(), self->ID);
    EXPECT_EQ(before, qemtest::columnsOf(*self));
    expectOthersUntouched();
}

TEST_P(OwnerColumnTest, WithNoCommitTheDeleteWaitsForTheNextCommit) {
    const ChildCase& c = GetParam();
    std::unique_ptr<DAO> self = qemtest::newRecord(c.className);
    EXPECT_EQ(0, c.remove(*self, 12, 1).code);
    // The file still has both rows although the session's finder, checked next, no longer returns
    // them; only updateCommit brings the two views together.
    EXPECT_EQ(2, committedCount(c.table, where(c, 12)));
    EXPECT_TRUE(c.find(12).empty());
    ASSERT_EQ(0, HarboraNew::updateCommit().code);
    EXPECT_EQ(0, committedCount(c.table, where(c, 12)));
}

TEST_P(OwnerColumnTest, AFailedDeleteIsReportedThoughTheCommitWorks) {
    const ChildCase& c = GetParam();
    // Only the tested class's table goes, so the delete fails there while the other tables remain
    // to be counted at the end.
    alterWorkFile(std::string("DROP TABLE \"") + c.table + "\"");
    std::unique_ptr<DAO> self = qemtest::newRecord(c.className);
    LogCapture log;
    ResultMsg r = c.remove(*self, 12, 0);
    EXPECT_NE(0, r.code);
    EXPECT_FALSE(r.msg.empty());
    // Reporting through the returned code and message is required of each class; the log line only
    // of those whose case names a location.
    if (*c.logLocation != '\0') {
        EXPECT_TRUE(log.hasError(c.logLocation, r.msg)) << c.logLocation;
    } else {
        EXPECT_FALSE(hasAnyError(log)) << "the stringers' delete logs nothing";
    }
    expectOthersUntouched();
}

// The class name becomes the test name suffix, which GoogleTest requires to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Classes, OwnerColumnTest, ::testing::ValuesIn(kChildCases),
                         [](const ::testing::TestParamInfo<ChildCase>& p) { return std::string(p.param.className); });
