// The section's batch adders and list operations of its CSR check records, on
// a real project file.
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
#include "D2_LongHoleDAO.h"
#include "D2_SectionDAO.h"
#include "DAOFinder.h"
#include "HBRService.h"
#include "S_MaterialDataDAO.h"
#include "SoftwareOperatorDAO.h"

#include <sqlite3.h>

#include <functional>
#include <set>

namespace {

using Records = std::list<DAO*>;

// One row of the test table. The two functions hide the concrete record class, so each
// parameterised test is written once against DAO pointers and runs for every row of kAdders.
struct AdderCase {
    const char* className;
    const char* table;
    const char* column;  // the binding column
    bool ownerType;      // COwnerType_6 is forced to 0
    // The records must really be of the class named by className, because they are cast down
    // without a check; a null pointer stays null and reaches the adder. The last argument is
    // noCommit: 0 commits at the end of the batch, 1 leaves the writes pending.
    std::function<ResultMsg(D2_SectionDAO&, const Records&, int)> add;
    // Appends what the section's list operation finds to the given list and passes on its result.
    std::function<ResultMsg(D2_SectionDAO&, OwnedList<DAO>&)> list;
};

// Builds a row from the class name alone: it is turned into the text used for registry lookups and
// pasted into the names of the adder and the list operation. A list of DAO pointers is not
// convertible to a list of derived pointers, so both functions copy element by element, which
// keeps the order of the batch.
#define ADDER(Class, Table, Column, OwnerType)                                 \
    AdderCase {                                                                \
        #Class, Table, Column, OwnerType,                                      \
            [](D2_SectionDAO& section, const Records& records, int noCommit) { \
                std::list<Class*> typed;                                       \
                for (DAO* r : records) typed.push_back(static_cast<Class*>(r)); \
                return section.add##Class(typed, noCommit);                    \
            },                                                                 \
            [](D2_SectionDAO& section, OwnedList<DAO>& out) {         \
                std::list<Class*> typed;                                       \
                ResultMsg r = section.get##Class##List(typed);                 \
                out.insert(out.end(), typed.begin(), typed.end()); \
                return r;                                                      \
            }                                                                  \
    }

// A new class needs only a row here to run through all parameterised tests. The horizontal
// stringer differs from the others: the section's record id goes into CTransBulkheadID_2, not
// CSectionID_2.
const AdderCase kAdders[] = {
    ADDER(Csr_Tools_DoubleBottomFloorsDAO, "T_Csr_Tools_DoubleBottomFloors_2", "CSectionID_2", false),
    ADDER(Csr_Tools_DoubleBottomGirdersDAO, "T_Csr_Tools_DoubleBottomGirders_2", "CSectionID_2", false),
    ADDER(Csr_Tools_SideTransversesDAO, "T_Csr_Tools_SideTransverses_2", "CSectionID_2", false),
    ADDER(Csr_Tools_VertiWebFrameDAO, "T_Csr_Tools_VertiWebFrame_2", "CSectionID_2", false),
    ADDER(Csr_Tools_CrossTieDAO, "T_Csr_Tools_CrossTie_2", "CSectionID_2", false),
    ADDER(Csr_Tools_DeckTransverseDAO, "T_Csr_Tools_DeckTransverse_2", "CSectionID_2", false),
    ADDER(Csr_Tools_PillarDAO, "T_Csr_Tools_Pillar_2", "CSectionID_2", false),
    ADDER(Csr_PsmBuckleDAO, "T_Csr_PsmBuckle_2", "CSectionID_2", true),
    ADDER(Csr_PsmSloshingDAO, "T_Csr_PsmSloshing_2", "CSectionID_2", true),
    ADDER(Csr_Tools_PsmGeneralBcDAO, "T_Csr_Tools_PsmGeneralBc_2", "CSectionID_2", false),
    ADDER(Csr_Tools_HoriStringerDAO, "T_Csr_Tools_HoriStringer_2", "CTransBulkheadID_2", false),
};

const int kSectionNumber = 777;  // the section's CSectionID_21, never a binding value

// Runs once per row of kAdders, with a stored section whose record id (3) and section number (777)
// differ, so that binding by the wrong one shows up.
class SectionBatchTest : public qemtest::WorkDBTest, public ::testing::WithParamInterface<AdderCase> {
protected:
    void SetUp() override {
        WorkDBTest::SetUp();
        // Two sections before ours, so that its record id is neither 1 nor 777.
        qemtest::saveRecord("D2_SectionDAO", {});
        qemtest::saveRecord("D2_SectionDAO", {});
        section.sectionID = kSectionNumber;
        ASSERT_EQ(0, section.save(0).code);
        // The tests rely on this id: 3 differs from the 55 and 5 that records start with. A failed
        // assertion here keeps the test body from running.
        ASSERT_EQ(3, section.ID);
    }

    // A new record of the case's class; owner type 1 where the class has one,
    // bound to 55, and `extra` column values.
    DAO* newRecord(std::map<std::string, std::string> extra = {}) {
        const AdderCase& c = GetParam();
        // emplace does not overwrite, so a value given in `extra` wins over these defaults. 55 and
        // owner type 1 are deliberately not what the adder must write: expectBound can pass only
        // if they were replaced by 3 and 0.
        extra.emplace(c.column, "55");
        if (c.ownerType) extra.emplace("COwnerType_6", "1");
        owned.push_back(qemtest::recordWith(c.className, extra));
        // The pointer stays valid when `owned` grows, since the vector moves only the unique_ptrs
        // and not the records.
        return owned.back().get();
    }
    // A record stored before the batch, read back, bound to section 5.
    DAO* storedRecord() {
        const AdderCase& c = GetParam();
        // Saving and reading back gives an object that already has an id, so the batch must update
        // its row, not insert one. EXPECT is used because ASSERT cannot return from a function
        // with a result.
        const int id = qemtest::saveRecord(c.className, {{c.column, "5"}});
        DAO* found = nullptr;
        EXPECT_EQ(0, DAOFinder().findByID(c.className, id, found).code);
        owned.emplace_back(found);
        return found;
    }

    // The record's row as a connection of the work session reads it.
    qemtest::ColumnValues storedColumns(int id) {
        DAO* found = nullptr;
        EXPECT_EQ(0, DAOFinder().findByID(GetParam().className, id, found).code);
        std::unique_ptr<DAO> row(found);
        // A missing row gives an empty set of columns, so the caller's comparison fails instead of
        // reading through a null pointer.
        return row ? qemtest::columnsOf(*row) : qemtest::ColumnValues();
    }
    // Every record that got an id holds it: its stored row is its own.
    void expectOwnRows(const Records& records) {
        for (DAO* r : records) {
            // Records without an id are passed over, so a test that expects ids has to check them
            // separately.
            if (r->ID > 0) {
                EXPECT_EQ(qemtest::columnsOf(*r), storedColumns(r->ID)) << "record " << r->ID;
            }
        }
    }
    // Looks at the object in memory only; together with expectOwnRows it also covers the stored
    // row.
    void expectBound(DAO& r) {
        EXPECT_EQ(std::to_string(section.ID), qemtest::columnOf(r, GetParam().column));
        if (GetParam().ownerType) {
            EXPECT_EQ("0", qemtest::columnOf(r, "COwnerType_6"));
        }
    }
    // Ids as a set: the order of the list does not matter, and a record listed twice would not be
    // noticed here.
    std::set<int> listedIds() {
        OwnedList<DAO> out;
        ResultMsg r = GetParam().list(section, out);
        EXPECT_EQ(0, r.code) << r.msg;
        std::set<int> ids;
        for (DAO* o : out) {
            EXPECT_EQ(GetParam().className, o->GetDAOClassName());
            ids.insert(o->ID);
        }
        return ids;
    }
    // Tells writes that were made but not committed from writes that were never made;
    // committedCount alone gives 0 for both.
    static bool workPending() {
        return HarboraNew::getCurrentWorkDBIDM()->getPSession()->hasPendingWrites();
    }

    D2_SectionDAO section;
    // Keeps the records alive for the whole test; the batches hold plain pointers to them.
    std::vector<std::unique_ptr<DAO>> owned;
};

// The expected text is compared in full. It carries the class name of the batch's records, not
// that of the section.
std::string refusal(const AdderCase& c) {
    return std::string("无法执行！需要先将") + c.className + "保存，才能执行当前接口。";
}

}  // namespace

TEST_P(SectionBatchTest, AnUnstoredSectionIsRefusedAndTouchesNothing) {
    const AdderCase& c = GetParam();
    D2_SectionDAO unstored;
    DAO* r = newRecord();
    const qemtest::ColumnValues before = qemtest::columnsOf(*r);
    // The same record goes through both rounds, so the comparison with `before` covers both modes:
    // its binding must still be 55.
    for (int noCommit : {0, 1}) {
        ResultMsg res = c.add(unstored, {r}, noCommit);
        EXPECT_EQ(1, res.code);
        EXPECT_EQ(refusal(c), res.msg);
    }
    EXPECT_EQ(before, qemtest::columnsOf(*r));
    EXPECT_EQ(-1, r->ID);
    EXPECT_EQ(0, committedCount(c.table));
    EXPECT_FALSE(workPending());
}

TEST_P(SectionBatchTest, BindsSavesCommitsOnceAndHandsOutIdsInListOrder) {
    const AdderCase& c = GetParam();
    DAO* stored = storedRecord();
    const int storedId = stored->ID;
    // The stored record sits between the two new ones because an update yields no new id: the
    // hand-out must skip it. If it has id 1 and the new rows get 2 and 3, the message is "2;3" and
    // the last record must hold 3.
    const Records batch = {newRecord(), stored, newRecord()};
    DAO* first = batch.front();
    DAO* last = batch.back();

    ResultMsg res = c.add(section, batch, 0);
    EXPECT_EQ(0, res.code) << res.msg;
    EXPECT_EQ(std::to_string(first->ID) + ";" + std::to_string(last->ID), res.msg);
    EXPECT_LT(storedId, first->ID);
    EXPECT_LT(first->ID, last->ID);
    EXPECT_EQ(storedId, stored->ID);
    for (DAO* r : batch) expectBound(*r);
    expectOwnRows(batch);
    EXPECT_FALSE(workPending());
    EXPECT_EQ(3, committedCount(c.table));
    // The stored record was bound to 5 and is listed now, so its update reached the table as well.
    EXPECT_EQ((std::set<int>{first->ID, storedId, last->ID}), listedIds());
}

TEST_P(SectionBatchTest, WithNoCommitNothingIsCommittedAndNoIdHandedOut) {
    const AdderCase& c = GetParam();
    const Records batch = {newRecord(), newRecord()};
    ResultMsg res = c.add(section, batch, 1);
    EXPECT_EQ(0, res.code) << res.msg;
    EXPECT_TRUE(workPending());
    EXPECT_EQ(0, committedCount(c.table));
    // Committing directly, outside the adder, stores the rows but leaves nobody to write ids back,
    // so the records stay at -1 although they are in the table.
    ASSERT_EQ(0, HarboraNew::updateCommit().code);
    for (DAO* r : batch) {
        EXPECT_EQ(-1, r->ID);
        expectBound(*r);
    }
    // Only the number can be checked, as the records do not know their ids.
    EXPECT_EQ(2u, listedIds().size());
}

TEST_P(SectionBatchTest, AnEmptyBatchStillCommitsEverySession) {
    D2_LongHoleDAO pending;
    // Left pending by a record unrelated to the section; the empty batch has to commit it.
    ASSERT_EQ(0, pending.save(1).code);
    ResultMsg res = GetParam().add(section, {}, 0);
    EXPECT_EQ(0, res.code) << res.msg;
    EXPECT_FALSE(workPending());
    EXPECT_EQ(1, committedCount("T_D2_LongHole_70"));
    EXPECT_EQ(0, GetParam().add(section, {}, 1).code);
}

TEST_P(SectionBatchTest, InsertsLeftPendingBeforeTheBatchKeepTheirIds) {
    const AdderCase& c = GetParam();
    D2_LongHoleDAO foreign;
    ASSERT_EQ(0, foreign.save(1).code);
    // Keeps the binding 55, while the batch's records are bound to 3. A batch record given this
    // one's id would therefore be compared with a row holding 55, and expectOwnRows would fail.
    DAO* sameTable = newRecord();  // of the same table, not in the batch
    ASSERT_EQ(0, sameTable->save(1).code);

    const Records batch = {newRecord(), newRecord()};
    ResultMsg res = c.add(section, batch, 0);
    EXPECT_EQ(0, res.code) << res.msg;
    for (DAO* r : batch) EXPECT_LT(0, r->ID);
    expectOwnRows(batch);
    EXPECT_EQ(3, committedCount(c.table));
    EXPECT_EQ(1, committedCount("T_D2_LongHole_70"));
    // Its row was committed along with the batch, yet it was not a member, so no id is written to
    // it.
    EXPECT_EQ(-1, sameTable->ID);
}

TEST_P(SectionBatchTest, AFailedInsertInTheMiddleIsReportedAndStoresNoneOfTheBatch) {
    const AdderCase& c = GetParam();
    // The first column of the table refuses one marked value.
    const std::string marked = RecordRegistry::find(c.className)->columns.front().name;
    // RAISE(ABORT) undoes only the refused statement. The insert of the first record would stay
    // pending unless the batch takes it back itself, which is what the counts of 0 below check.
    // Both forms of 4242 are listed so that the trigger fires whether the value arrives as a
    // number or as text.
    alterWorkFile(std::string("CREATE TRIGGER refuse_marked BEFORE INSERT ON \"") + c.table + "\" WHEN NEW.\"" +
                  marked + "\" IN (4242, '4242') BEGIN SELECT RAISE(ABORT, 'marked row refused'); END;");
    const Records batch = {newRecord(), newRecord({{marked, "4242"}}), newRecord()};
    // A write left pending before the batch is not the batch's: it stays and
    // is committed with the batch's commit.
    D2_LongHoleDAO before;
    ASSERT_EQ(0, before.save(1).code);

    ResultMsg res = c.add(section, batch, 0);
    EXPECT_NE(0, res.code);
    EXPECT_NE(std::string::npos, res.msg.find("marked row refused")) << res.msg;
    for (DAO* r : batch) EXPECT_EQ(-1, r->ID);
    EXPECT_EQ(0, committedCount(c.table));
    EXPECT_EQ(1, committedCount("T_D2_LongHole_70"));
    EXPECT_FALSE(workPending());

    // With noCommit 1 nothing of the failed batch waits for a later commit.
    res = c.add(section, batch, 1);
    EXPECT_NE(0, res.code);
    // Would store any insert of the batch still pending, so the count of 0 after it shows that the
    // first record was withdrawn too.
    ASSERT_EQ(0, HarboraNew::updateCommit().code);
    EXPECT_EQ(0, committedCount(c.table));
}

TEST_P(SectionBatchTest, AMemberThatIsNaNIsStoredWithTheRestOfTheBatch) {
    const AdderCase& c = GetParam();
    std::string real;
    for (const ColumnInfo& column : RecordRegistry::find(c.className)->columns)
        if (column.type == kColReal) {
            real = column.name;
            break;
        }
    // Without a real column there is no member that could hold NaN.
    if (real.empty()) GTEST_SKIP() << c.className << " has no real column";
    const Records batch = {newRecord(), newRecord({{real, "nan"}}), newRecord()};
    DAO* nan = *std::next(batch.begin());

    ResultMsg res = c.add(section, batch, 0);
    EXPECT_EQ(0, res.code) << res.msg;
    for (DAO* r : batch) EXPECT_LT(0, r->ID);
    EXPECT_EQ(3, committedCount(c.table));
    // SQLite turns a NaN bound as a number into NULL; the row is expected to hold the text 'nan'
    // instead, so that it reads back as NaN.
    EXPECT_EQ(1, committedCount(c.table, "\"" + real + "\" = 'nan'"));
    expectOwnRows(batch);
    EXPECT_EQ("nan", qemtest::columnOf(*nan, real));
    EXPECT_FALSE(workPending());
}

TEST_P(SectionBatchTest, ANullOrRepeatedRecordIsRefusedBeforeAnyIsTouched) {
    const AdderCase& c = GetParam();
    DAO* r = newRecord();
    DAO* other = newRecord();
    const qemtest::ColumnValues before = qemtest::columnsOf(*r);
    // The bad entry comes last in both lists. An adder that bound records while still checking
    // them would already have changed `r` by the time it met the null or the repeat.
    for (const Records& bad : {Records{r, nullptr}, Records{r, other, r}}) {
        ResultMsg res = c.add(section, bad, 0);
        EXPECT_EQ(1, res.code);
        EXPECT_FALSE(res.msg.empty());
    }
    EXPECT_EQ(before, qemtest::columnsOf(*r));
    // Both records were made with the same values, so one snapshot serves for both.
    EXPECT_EQ(before, qemtest::columnsOf(*other));
    EXPECT_EQ(-1, r->ID);
    EXPECT_EQ(0, committedCount(c.table));
    EXPECT_FALSE(workPending());
}

TEST_P(SectionBatchTest, TheListOperationFindsByTheBindingColumn) {
    const AdderCase& c = GetParam();
    // The only row that should be found: it is bound to 3. The decoys below hold the section
    // number 777 and the neighbouring id 4.
    const int mine = qemtest::saveRecord(c.className, {{c.column, std::to_string(section.ID)}});
    qemtest::saveRecord(c.className, {{c.column, std::to_string(kSectionNumber)}});
    qemtest::saveRecord(c.className, {{c.column, std::to_string(section.ID + 1)}});
    if (c.ownerType) {
        // A transverse bulkhead's record with the same id is not the section's.
        qemtest::saveRecord(c.className, {{c.column, std::to_string(section.ID)}, {"COwnerType_6", "1"}});
    }
    EXPECT_EQ(std::set<int>{mine}, listedIds());

    // The id of an unstored section is looked up unchanged.
    const int unbound = qemtest::saveRecord(c.className, {{c.column, "-1"}});
    // Its id is -1. Unlike the adders, the list operation does not refuse such a section but finds
    // the row bound to -1.
    D2_SectionDAO unstored;
    OwnedList<DAO> out;
    EXPECT_EQ(0, c.list(unstored, out).code);
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(unbound, out.front()->ID);
}

// Names each run after its record class, which is unique in the table and made only of characters
// GoogleTest accepts in test names.
INSTANTIATE_TEST_SUITE_P(Classes, SectionBatchTest, ::testing::ValuesIn(kAdders),
                         [](const ::testing::TestParamInfo<AdderCase>& p) { return std::string(p.param.className); });

namespace {

// A pillar record whose save commits at once, so the batch's commit text
// lacks its id.
class SelfCommittingPillarDAO : public Csr_Tools_PillarDAO {
public:
    // Ignores the noCommit argument, so this record commits in the middle of a batch that asked
    // for its writes to be held back.
    ResultMsg save(int) override { return DAO::save(0); }
};

class SectionBatchIdsTest : public qemtest::WorkDBTest {};

}  // namespace

TEST_F(SectionBatchIdsTest, TooFewIdsInTheCommitHandNoneOut) {
    D2_SectionDAO section;
    ASSERT_EQ(0, section.save(0).code);
    Csr_Tools_PillarDAO a, c;
    SelfCommittingPillarDAO b;
    // The save of `b` commits before the batch is finished, so the final commit reports fewer ids
    // than there are new records. They can no longer be matched up reliably, and none is handed
    // out. Code 1 does not mean that nothing was stored: all three rows are there.
    ResultMsg res = section.addCsr_Tools_PillarDAO({&a, &b, &c}, 0);
    EXPECT_EQ(1, res.code);
    EXPECT_FALSE(res.msg.empty());
    EXPECT_EQ(-1, a.ID);
    EXPECT_EQ(-1, c.ID);
    EXPECT_EQ(3, committedCount("T_Csr_Tools_Pillar_2"));
}

TEST_F(SectionBatchIdsTest, AFailedWorkCommitIsReportedStoresNoneAndHandsOutNoId) {
    D2_SectionDAO section;
    ASSERT_EQ(0, section.save(0).code);
    Csr_Tools_PillarDAO a, b;
    ResultMsg res;
    {
        // The lock must be gone before the commit and the retry below, hence the inner block.
        qemtest::ReadLock reader(workFile);  // the work commit fails busy
        res = section.addCsr_Tools_PillarDAO({&a, &b}, 0);
    }
    EXPECT_EQ(kCodeBusy, res.code) << res.msg;  // counted once
    EXPECT_FALSE(res.msg.empty());
    EXPECT_EQ(-1, a.ID);
    EXPECT_EQ(-1, b.ID);
    HBRSession* work = HarboraNew::getCurrentWorkDBIDM()->getPSession();
    EXPECT_FALSE(work->hasPendingWrites());
    // Succeeds without bringing back the failed batch, as the count of 0 after it shows.
    ASSERT_EQ(0, HarboraNew::updateCommit().code);
    EXPECT_EQ(0, committedCount("T_Csr_Tools_Pillar_2"));

    // The host's retry stores the batch once and hands out its ids.
    res = section.addCsr_Tools_PillarDAO({&a, &b}, 0);
    ASSERT_EQ(0, res.code) << res.msg;
    EXPECT_GT(a.ID, 0);
    EXPECT_GT(b.ID, a.ID);
    // Two and not four: the failed first attempt left nothing behind that the retry could store
    // again.
    EXPECT_EQ(2, committedCount("T_Csr_Tools_Pillar_2"));
}

// A batch reported failed is committed all the same (the host's other
// pending writes go with it): when that commit fails too, it rolled them
// back, and the answer says so behind the failed save's text.
TEST_F(SectionBatchIdsTest, AFailedBatchWhoseCommitFailsSaysThePendingWritesWereRolledBack) {
    D2_SectionDAO section, pending;
    ASSERT_EQ(0, section.save(0).code);
    // The batch's second insert is refused.
    alterWorkFile("CREATE TRIGGER one_pillar BEFORE INSERT ON \"T_Csr_Tools_Pillar_2\" "
                  "WHEN (SELECT count(*) FROM \"T_Csr_Tools_Pillar_2\") >= 1 BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    ASSERT_EQ(0, pending.save(1).code);
    Csr_Tools_PillarDAO a, b;
    ResultMsg res;
    {
        qemtest::ReadLock reader(workFile);  // the commit after the batch fails busy
        res = section.addCsr_Tools_PillarDAO({&a, &b}, 0);
    }
    EXPECT_NE(0, res.code);
    EXPECT_NE(res.msg.find("refused"), std::string::npos) << res.msg;
    EXPECT_NE(res.msg.find("rolled back"), std::string::npos) << res.msg;
    EXPECT_FALSE(HarboraNew::getCurrentWorkDBIDM()->getPSession()->hasPendingWrites());
    EXPECT_EQ(0, committedCount("T_Csr_Tools_Pillar_2"));
    EXPECT_EQ(1, committedCount("T_D2_Section_14"));
}

namespace {

// A connection of the test's own on a file.
struct RawDB {
    sqlite3* db = nullptr;
    // Without the create flag a wrong path makes no new file; the failure shows in the result of
    // the first statement instead.
    explicit RawDB(const std::string& path) { sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr); }
    ~RawDB() { sqlite3_close(db); }
    int exec(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }
};

}  // namespace

// The work commit holds every record of a batch; the project-management and
// config commits hold only the host's other pending writes. When one of those
// fails (a reader holds its file), the batch is stored and its records keep
// their ids, and the answer says the failure (its code in the sum, its text
// after the ids): it rolled back the host's pending write there. The host's
// retry updates the records: the pillar is stored once, and the pending
// record is stored or an answer said that it was not.
TEST_F(SectionBatchIdsTest, AFailedCommitOfAnotherSessionIsSaidAndTheRetryStoresTheBatchOnce) {
    struct Case {
        const char* what;
        std::string file;
        std::function<ResultMsg()> savePending;  // with save(1)
        std::string table, nameColumn;
    };
    const Case cases[] = {
        {"project management", dir.file("HBRProjectManage.hbr"),
         [] {
             SoftwareOperatorDAO op;
             op.name = "pending operator";
             return op.save(1);
         },
         SoftwareOperatorDAO::schema().tableName, "CName_1"},
        {"config", configPath,
         [] {
             S_MaterialDataDAO material;
             material.name = "pending material";
             return material.save(1);
         },
         S_MaterialDataDAO::schema().tableName, "CName_5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto storedPending = [&] {
            RawDB raw(c.file);
            sqlite3_stmt* st = nullptr;
            const std::string sql = "SELECT count(*) FROM \"" + c.table + "\" WHERE " + c.nameColumn + " LIKE 'pending%'";
            int n = -1;
            if (sqlite3_prepare_v2(raw.db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                n = sqlite3_column_int(st, 0);
            sqlite3_finalize(st);
            return n;
        };
        D2_SectionDAO section;
        ASSERT_EQ(0, section.save(0).code);
        const int pillarsBefore = committedCount("T_Csr_Tools_Pillar_2");
        const int pendingBefore = storedPending();
        ASSERT_EQ(0, c.savePending().code);
        Csr_Tools_PillarDAO pillar;
        ResultMsg res;
        qemtest::LogCapture log;
        {
            qemtest::ReadLock reader(c.file);  // blocks that file's commit
            res = section.addCsr_Tools_PillarDAO({&pillar}, 0);
        }
        std::printf("%s: batch %d %s\n", c.what, res.code, res.msg.c_str());
        EXPECT_EQ(kCodeBusy, res.code) << res.msg;
        EXPECT_EQ(0u, res.msg.find(std::to_string(pillar.ID) + "; ")) << res.msg;
        EXPECT_NE(std::string::npos, res.msg.find("rolled back")) << res.msg;
        EXPECT_LT(0, pillar.ID);
        EXPECT_EQ(pillarsBefore + 1, committedCount("T_Csr_Tools_Pillar_2"));
        EXPECT_EQ(pendingBefore, storedPending());  // as the answer said
        bool stepLogged = false;
        for (const LogLine& l : log.lines)
            stepLogged = stepLogged || (l.kind == LogLine::Step && l.location == "HarboraNew::updateCommit() " &&
                                        l.code == kCodeBusy);
        EXPECT_TRUE(stepLogged);

        // The host tries the batch again, as its answer asks.
        const int id = pillar.ID;
        res = section.addCsr_Tools_PillarDAO({&pillar}, 0);
        EXPECT_EQ(0, res.code) << res.msg;
        EXPECT_EQ(id, pillar.ID);
        EXPECT_EQ(pillarsBefore + 1, committedCount("T_Csr_Tools_Pillar_2"));
        EXPECT_FALSE(HarboraNew::getCurrHBRProjectManageIDM()->getPSession()->hasPendingWrites());
        EXPECT_FALSE(HarboraNew::getCurrHBRConfigIDM()->getPSession()->hasPendingWrites());
    }
}
