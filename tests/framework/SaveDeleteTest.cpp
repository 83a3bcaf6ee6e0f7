// Saving and deleting records in a real work database.
#include "FrameworkFixture.h"
#include "RecordTestSupport.h"

#include "DAOFinder.h"
#include "FileHelper.h"
#include "HBRService.h"
#include "StringHelper.h"

#include <functional>

namespace {

// Tests saving and deleting records against a real database file by checking the result code, the
// record's ID, the log lines and the rows read back. For ordinary records, argument 1 of save,
// delself and delAll leaves the write pending on the session, while 0 commits it together with
// whatever was pending before. storedItems reads through that same session and so sees pending
// rows too; workHasPendingWrites tells the two states apart. Failures are provoked by making the
// config database the work database, by triggers or by a read lock, so that one chosen step fails.
const char* const kTable = "T_FixtureItem_5";
// Text of the refusal when a record's positive ID has no stored row. The tests compare it whole,
// so any change of wording or file encoding breaks them.
const char* const kNotStored = "待update的DAO的ID，库内不存在，不能更新保存。";

// Leaves ID at its default, so saving the result takes the insert path unless a test sets an ID
// first.
FixtureItemDAO item(const std::string& label, int count = 0) {
    FixtureItemDAO i;
    i.label = label;
    i.count = count;
    return i;
}

// Every stored FixtureItemDAO, in id order.
std::vector<FixtureItemDAO> storedItems() {
    OwnedList<FixtureItemDAO> found;
    // EXPECT rather than ASSERT, because the fatal macros only work in functions returning void. A
    // failed read is recorded and the function still returns.
    EXPECT_EQ(FixtureItemDAO::FindAll(found).code, 0);
    std::vector<FixtureItemDAO> copies;
    // Copied by value, so the result does not depend on how long the objects in found live.
    for (FixtureItemDAO* o : found) copies.push_back(*o);
    return copies;
}

// The last prefix also matches the timing line of an update, so false means that neither an insert
// nor an update got as far as being timed.
bool hasTimingLine(const qemtest::LogCapture& log) {
    return log.hasMessagePrefix("time200=:") || log.hasMessagePrefix("time1=:") ||
           log.hasMessagePrefix(">------------");
}

class SaveTest : public fixture::DatabaseTest {};

}  // namespace

TEST_F(SaveTest, CommittedInsertTakesTheIdOfTheCommitText) {
    // The 56 inserts take ids 1 to 56 once committed, which makes 57 the next one. A pending
    // insert does not tell the record its id, so ID stays -1.
    for (int k = 0; k < 56; ++k) {
        FixtureItemDAO pending = item("pending", k);
        ASSERT_EQ(pending.save(1).code, 0);
        EXPECT_EQ(pending.ID, -1);
    }
    ASSERT_EQ(HarboraNew::updateCommit().code, 0);

    // Capturing starts after the loop, so the order check below sees the lines of this one save
    // only.
    qemtest::LogCapture log;
    FixtureItemDAO record = item("57th");
    ResultMsg r = record.save(0);
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(r.msg, "57");
    EXPECT_EQ(record.ID, 57);

    // Progress lines in order: RUN, the three timing lines, RUN_END.
    const std::vector<std::string> order = {"RUN:T_FixtureItem_5::save()", "time200=:", "time1=:",
                                            ">------------Insert 用时 time200 - time1: ",
                                            "RUN_END:T_FixtureItem_5::save()"};
    // Starting at -1 allows the first line to sit at index 0. Each later index must be strictly
    // larger than the one before, so swapped lines fail.
    int last = -1;
    for (const std::string& prefix : order) {
        const int at = fixture::messageIndex(log, prefix);
        EXPECT_GT(at, last) << prefix;
        last = at;
    }
    EXPECT_TRUE(log.hasMessage("RUN_END:T_FixtureItem_5::save()"));
}

TEST_F(SaveTest, IdZeroIsInsertedNotUpdated) {
    FixtureItemDAO record = item("zero");
    // Zero counts as "not stored yet", like -1: save inserts and overwrites it with the new id.
    // Compare the positive ID 1000 further down, which is refused.
    record.ID = 0;
    ASSERT_EQ(record.save(0).code, 0);
    EXPECT_GT(record.ID, 0);
    const auto stored = storedItems();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].ID, record.ID);
    EXPECT_EQ(stored[0].label, "zero");
}

TEST_F(SaveTest, CommitOfSeveralInsertsGivesTheLastIdToTheCommittingRecord) {
    FixtureItemDAO first = item("first");
    FixtureItemDAO second = item("second");
    // Only pending, so the commit inside second.save(0) covers both inserts and its message
    // carries two ids. The first record is not told its own: only the committing record gets an
    // ID.
    ASSERT_EQ(first.save(1).code, 0);
    ResultMsg r = second.save(0);
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(DAO::returnMsgToVId(r.msg).size(), 2u);
    EXPECT_EQ(first.ID, -1);

    const auto stored = storedItems();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].label, "second");
    // The committing record must take the last id of the list. With the first one, its next save
    // would overwrite the row of the other record.
    EXPECT_EQ(second.ID, stored[1].ID);
    // A later save of the second record updates its row instead of adding one.
    second.count = 5;
    ASSERT_EQ(second.save(0).code, 0);
    EXPECT_EQ(storedItems().size(), 2u);
}

TEST_F(SaveTest, StoredRecordIsUpdatedInPlace) {
    FixtureItemDAO record = item("before", 1);
    ASSERT_EQ(record.save(0).code, 0);
    const int id = record.ID;

    // Created after the insert, whose own timing lines would otherwise make the time200 check
    // below fail.
    qemtest::LogCapture log;
    record.label = "after";
    record.ratio = -0.25;
    ResultMsg r = record.save(0);
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(record.ID, id);
    EXPECT_TRUE(log.hasMessagePrefix(">------------Update 用时: "));
    // This line belongs to the insert path, so its absence shows that the stored record was
    // updated.
    EXPECT_FALSE(log.hasMessagePrefix("time200=:"));
    EXPECT_TRUE(log.hasMessage("RUN_END:T_FixtureItem_5::save()"));

    const auto stored = storedItems();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].label, "after");
    // Exact comparison is fine here, since -0.25 has an exact binary representation.
    EXPECT_EQ(stored[0].ratio, -0.25);

    // Without commit the update stays pending, visible on the session.
    record.label = "pending";
    ASSERT_EQ(record.save(1).code, 0);
    EXPECT_TRUE(workHasPendingWrites());
    EXPECT_EQ(storedItems()[0].label, "pending");
}

TEST_F(SaveTest, UnknownPositiveIdIsRefused) {
    // With and without a commit, and with a write left pending before (which
    // stays pending, untouched).
    struct Case {
        int noCommit;
        bool pendingBefore;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{1, true}}) {
        SCOPED_TRACE(std::to_string(c.noCommit) + (c.pendingBefore ? " after a pending write" : ""));
        FixtureItemDAO earlier = item("earlier");
        if (c.pendingBefore) {
            // This write is the witness: if the refused save committed or rolled back, the pending
            // flag checked below would change.
            ASSERT_EQ(earlier.save(1).code, 0);
        }
        qemtest::LogCapture log;
        FixtureItemDAO record = item("ghost");
        record.ID = 1000;
        ResultMsg r = record.save(c.noCommit);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.msg, kNotStored);
        EXPECT_EQ(record.ID, 1000);
        EXPECT_TRUE(log.hasError(std::string(kTable) + "DAO::save()", kNotStored));
        // The refusal is logged under save() itself, and no error may appear under update().
        EXPECT_FALSE(log.hasError(std::string(kTable) + "DAO::update()"));
        EXPECT_TRUE(log.hasMessage("RUN_END:T_FixtureItem_5::save()"));
        EXPECT_FALSE(hasTimingLine(log));
        EXPECT_EQ(workHasPendingWrites(), c.pendingBefore);
        // Flushes whatever is pending, so a row written by the refused save would show up in the
        // count: one row with the earlier write, none without.
        ASSERT_EQ(HarboraNew::updateCommit().code, 0);
        const auto stored = storedItems();
        ASSERT_EQ(stored.size(), c.pendingBefore ? 1u : 0u);
        if (c.pendingBefore) {
            EXPECT_EQ(stored[0].label, "earlier");
            FixtureItemDAO again = stored[0];
            ASSERT_EQ(again.delself(0).code, 0);  // the next case starts from an empty table
        }
    }
}

TEST_F(SaveTest, FailedInsertIsReportedAndCommitsNothing) {
    // The config database as work database has no work-database tables.
    useConfigAsWorkDB();
    FixtureTermDAO term;
    term.cName = "pending";
    ITableData row;
    FixtureTermMapper().toTableData(row, &term);
    // Written through the work manager directly, because the term's own save goes to the config
    // session and would leave nothing pending here.
    ASSERT_EQ(HarboraNew::getCurrentWorkDBIDM()->addITableData(row, 1).code, 0);
    ASSERT_TRUE(workHasPendingWrites());

    qemtest::LogCapture log;
    FixtureItemDAO record = item("nowhere");
    ResultMsg r = record.save(0);
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.code, 1);  // the service's own code
    EXPECT_EQ(record.ID, -1);
    EXPECT_TRUE(log.hasError(std::string(kTable) + "DAO::insert()"));
    // A failed insert returns before the commit although save(0) asked for one. Failed updates and
    // deletes differ: there the commit still runs.
    EXPECT_TRUE(workHasPendingWrites());
    EXPECT_TRUE(log.hasMessage("RUN_END:T_FixtureItem_5::save()"));
}

TEST_F(SaveTest, DelselfClearsTheIdOnlyWhenTheDeleteWorked) {
    FixtureItemDAO a = item("a");
    FixtureItemDAO b = item("b");
    ASSERT_EQ(a.save(0).code, 0);
    ASSERT_EQ(b.save(0).code, 0);

    qemtest::LogCapture log;
    ASSERT_EQ(a.delself(0).code, 0);
    EXPECT_EQ(a.ID, -1);
    EXPECT_TRUE(log.hasMessagePrefix("RUN:T_FixtureItem_5::delself("));
    ASSERT_EQ(storedItems().size(), 1u);

    const int bId = b.ID;
    // The ID is cleared as soon as the delete statement worked, even though the commit is still
    // outstanding.
    ASSERT_EQ(b.delself(1).code, 0);
    EXPECT_EQ(b.ID, -1);
    EXPECT_TRUE(workHasPendingWrites());
    EXPECT_TRUE(storedItems().empty());

    // A delete that fails keeps the id and is reported as itself.
    useConfigAsWorkDB();
    // The successful delself above reset the ID to -1, so it is put back to give the failing
    // delete something to keep.
    b.ID = bId;
    ResultMsg r = b.delself(0);
    EXPECT_NE(r.code, 0);
    EXPECT_EQ(b.ID, bId);
    EXPECT_TRUE(log.hasError(std::string(kTable) + "DAO::delself()::commit()", r.msg));
}

TEST_F(SaveTest, DelAllEmptiesTheTableOnTheNextCommit) {
    for (const char* label : {"x", "y", "z"}) {
        FixtureItemDAO record = item(label);
        ASSERT_EQ(record.save(0).code, 0);
    }
    FixtureItemDAO any = item("any");
    // Set only to show that delAll leaves the calling record's ID alone, unlike delself.
    any.ID = 2;
    ASSERT_EQ(any.delAll(1).code, 0);
    EXPECT_EQ(any.ID, 2);
    EXPECT_TRUE(workHasPendingWrites());
    ASSERT_EQ(HarboraNew::updateCommit().code, 0);
    EXPECT_FALSE(workHasPendingWrites());
    EXPECT_TRUE(storedItems().empty());

    useConfigAsWorkDB();
    qemtest::LogCapture log;
    ResultMsg r = any.delAll(0);
    EXPECT_NE(r.code, 0);
    EXPECT_TRUE(log.hasError(std::string(kTable) + "DAO::delAll()::commit()", r.msg));
}

TEST_F(SaveTest, SingleRowRecordKeepsOneRowAndAlwaysCommits) {
    FixtureCounterDAO first;
    first.value = 1;
    first.note = "first";
    // Argument 1 is overridden for this kind of record: it has its ID at once and nothing stays
    // pending.
    ASSERT_EQ(first.save(1).code, 0);
    EXPECT_GT(first.ID, 0);
    EXPECT_FALSE(workHasPendingWrites());

    // A pending write of another record is committed along.
    FixtureItemDAO pending = item("pending");
    ASSERT_EQ(pending.save(1).code, 0);
    // Has no ID of its own, yet its save adopts the existing row's ID and overwrites that row
    // instead of adding a second.
    FixtureCounterDAO second;
    second.value = 2;
    second.note = "second";
    ASSERT_EQ(second.save(1).code, 0);
    EXPECT_EQ(second.ID, first.ID);
    EXPECT_FALSE(workHasPendingWrites());
    EXPECT_EQ(storedItems().size(), 1u);

    OwnedList<DAO> rows;
    ASSERT_EQ(DAOFinder().findAll("FixtureCounterDAO", rows, nullptr).code, 0);
    ASSERT_EQ(rows.size(), 1u);
    auto* stored = dynamic_cast<FixtureCounterDAO*>(rows.front());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->value, 2);
    EXPECT_EQ(stored->note, "second");
}

TEST_F(SaveTest, SingleRowRecordWithForeignIdOnEmptyTableIsRefused) {
    FixtureCounterDAO counter;
    // An ID is set but there is no row to match it, so the save is refused rather than turned into
    // a first insert.
    counter.ID = 4;
    ResultMsg r = counter.save(0);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.msg, kNotStored);
}

TEST_F(SaveTest, SingleRowFindAllHandsOutTheFirstRow) {
    FixtureCounterDAO* out = nullptr;
    // An empty table is a success that leaves the pointer null, so callers must check the pointer
    // as well as the code.
    ASSERT_EQ(FixtureCounterDAO::FindAll(out).code, 0);
    EXPECT_EQ(out, nullptr);

    // Two rows written past the single-row save.
    for (int v : {10, 20}) {
        FixtureCounterDAO c;
        c.value = v;
        // The qualified call runs the base class's save, which inserts a row for each record and
        // so gets round the one-row rule.
        ASSERT_EQ(c.DAO::save(0).code, 0);
    }
    ASSERT_EQ(FixtureCounterDAO::FindAll(out).code, 0);
    // Takes ownership before the assertions, since a failing ASSERT returns from the test at once
    // and would leak the object.
    std::unique_ptr<FixtureCounterDAO> owned(out);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->value, 10);

    // The typed finder by id works on the class too.
    FixtureCounterDAO* byId = nullptr;
    ASSERT_EQ(FixtureCounterDAO::FindByID(out->ID, byId).code, 0);
    std::unique_ptr<FixtureCounterDAO> ownedById(byId);
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->value, 10);
}

TEST_F(SaveTest, SingleRowSaveWritesNothingWhenItsReadFails) {
    FixtureCounterDAO stored;
    stored.value = 1;
    ASSERT_EQ(stored.save(0).code, 0);

    // Without the plug-in the read fails while a write would still work.
    ResultMsg r;
    FixtureCounterDAO fresh;
    fresh.value = 2;
    {
        // An empty plug-in folder makes the read fail. The override is confined to this block,
        // because the findAll below needs the plug-in again.
        const std::string empty = dir.file("no-plugin/");
        ASSERT_EQ(FolderHelper::createDirFolder(empty), 0);
        fixture::ScopedEnv env("QEM_PLUGIN_DIR", empty);
        r = fresh.save(0);
    }
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.msg, "获取libQEM_DataCreator.so失败");
    // A failed read must not pass for an empty table: that would insert a second row.
    EXPECT_EQ(fresh.ID, -1);
    EXPECT_FALSE(workHasPendingWrites());

    OwnedList<DAO> rows;
    ASSERT_EQ(DAOFinder().findAll("FixtureCounterDAO", rows, nullptr).code, 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(dynamic_cast<FixtureCounterDAO&>(*rows.front()).value, 1);
}

TEST_F(SaveTest, FailedUpdateIsReportedAsItself) {
    FixtureTermDAO term;
    term.cName = "before";
    ASSERT_EQ(term.save(0).code, 0);

    // The config file is open twice once it is the work database as well: a
    // pending write on the work session makes the config session's update fail.
    useConfigAsWorkDB();
    FixtureTermDAO other;
    ITableData row;
    FixtureTermMapper().toTableData(row, &other);
    ASSERT_EQ(HarboraNew::getCurrentWorkDBIDM()->addITableData(row, 1).code, 0);

    qemtest::LogCapture log;
    term.cName = "after";
    ResultMsg r = term.save(0);
    EXPECT_EQ(r.code, kCodeBusy) << r.msg;
    EXPECT_TRUE(log.hasError("T_T_FixtureTerm_1DAO::update()", r.msg));
    EXPECT_TRUE(log.hasMessage("RUN_END:T_T_FixtureTerm_1::save()"));

    // Ends the transaction that blocked the config session and drops the other term, before the
    // row is read back to show it unchanged.
    ASSERT_EQ(HarboraNew::getCurrentWorkDBIDM()->getPSession()->rollback().code, 0);
    FixtureTermDAO* stored = nullptr;
    ASSERT_EQ(FixtureTermDAO::FindByID(term.ID, stored).code, 0);
    std::unique_ptr<FixtureTermDAO> owned(stored);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->cName, "before");
}

TEST_F(SaveTest, AFailedUpdateOrDeleteIsTheResultAndTheCommitStillRuns) {
    FixtureItemDAO stored = item("stored");
    ASSERT_EQ(stored.save(0).code, 0);
    const int id = stored.ID;
    // The file refuses every update and delete of the table, as a failing
    // write of the service would; inserts still work.
    qemtest::execOnFile(workPath,
                        "CREATE TRIGGER refuse_update BEFORE UPDATE ON \"T_FixtureItem_5\" "
                        "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;"
                        "CREATE TRIGGER refuse_delete BEFORE DELETE ON \"T_FixtureItem_5\" "
                        "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;");

    struct Case {
        const char* what;
        const char* location;  // of the error line
        std::function<ResultMsg(FixtureItemDAO&)> run;
    };
    const Case cases[] = {
        {"update", "T_FixtureItem_5DAO::update()",
         [](FixtureItemDAO& r) {
             r.label = "changed";
             return r.save(0);
         }},
        {"delself", "T_FixtureItem_5DAO::delself()::commit()", [](FixtureItemDAO& r) { return r.delself(0); }},
        {"delAll", "T_FixtureItem_5DAO::delAll()::commit()", [](FixtureItemDAO& r) { return r.delAll(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureItemDAO pending = item("pending");
        ASSERT_EQ(pending.save(1).code, 0);
        ASSERT_TRUE(workHasPendingWrites());

        qemtest::LogCapture log;
        // A fresh copy per case, so the changed label of the update case does not carry over into
        // the deletes.
        FixtureItemDAO record = stored;
        ResultMsg r = c.run(record);
        EXPECT_NE(r.code, 0);
        EXPECT_NE(r.code, 1);  // the service's own code
        EXPECT_NE(r.msg.find("refused by the test"), std::string::npos) << r.msg;
        EXPECT_TRUE(log.hasError(c.location, r.msg));
        EXPECT_EQ(record.ID, id);
        // The commit ran: the other pending insert is stored.
        EXPECT_FALSE(workHasPendingWrites());
    }
    const auto rows = storedItems();
    // One row from the start plus one pending insert from each of the three cases.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].label, "stored");
}

TEST_F(SaveTest, AFailedCommitIsLoggedWithTheStatementBeforeIt) {
    FixtureItemDAO stored = item("stored");
    ASSERT_EQ(stored.save(0).code, 0);

    struct Case {
        const char* what;
        int id;                 // of the record saved
        const char* location;   // of the error line
        const char* statement;  // the statement text logged after it starts so
    };
    // The ID picks the path: -1 inserts, the stored ID updates.
    const Case cases[] = {
        {"insert", -1, "T_FixtureItem_5DAO::insert()::commit()", "SQL: INSERT"},
        {"update", stored.ID, "T_FixtureItem_5DAO::update()::commit()", "SQL: SELECT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureItemDAO record = item("locked out");
        record.ID = c.id;
        qemtest::LogCapture log;
        ResultMsg r;
        {
            // The reader lets the statement itself through and blocks only the commit, hence the
            // ::commit() locations. It must be gone before the commits further down.
            qemtest::ReadLock reader(workPath);  // the commit fails busy
            r = record.save(0);
        }
        EXPECT_EQ(r.code, kCodeBusy) << r.msg;
        // The ID is left as it was, so the retry below takes the same path again.
        EXPECT_EQ(record.ID, c.id);
        // Must stay fatal: the search loop below has no bound and relies on an error line being
        // there.
        ASSERT_EQ(log.errorCount(c.location), 1);
        size_t error = 0;
        while (log.lines[error].kind != LogLine::Error) ++error;
        EXPECT_EQ(log.lines[error].text, r.msg);
        ASSERT_LT(error + 1, log.lines.size());
        const LogLine& sql = log.lines[error + 1];
        EXPECT_EQ(sql.kind, LogLine::Message);
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(sql.text.rfind(c.statement, 0), 0u) << sql.text;
        EXPECT_NE(sql.text.find(kTable), std::string::npos) << sql.text;
        EXPECT_EQ(log.lines.back().text, "RUN_END:T_FixtureItem_5::save()");
        // Reported failed, stored nowhere: nothing waits for a later commit.
        EXPECT_NE(r.msg.find("rolled back"), std::string::npos) << r.msg;
        EXPECT_FALSE(workHasPendingWrites());
        ASSERT_EQ(HarboraNew::updateCommit().code, 0);
        EXPECT_EQ(storedItems().size(), 1u);
        EXPECT_EQ(storedItems()[0].label, "stored");

        // The host's retry stores it once.
        ResultMsg retried = record.save(0);
        ASSERT_EQ(retried.code, 0) << retried.msg;
        const auto items = storedItems();
        // The retried insert adds a row to the one already there; the retried update rewrites that
        // one.
        const size_t want = c.id < 0 ? 2u : 1u;
        ASSERT_EQ(items.size(), want);
        EXPECT_EQ(items.back().label, "locked out");
        if (c.id < 0) {
            ASSERT_EQ(record.delself(0).code, 0);  // the next case starts from one row
        } else {
            // The retried update left "locked out" in the only row. Saving this record, which has
            // the same ID, restores the label for the check after the loop.
            stored.label = "stored";
            ASSERT_EQ(stored.save(0).code, 0);
        }
    }
    EXPECT_EQ(storedItems()[0].label, "stored");
}

// A failed delete is committed after all (the host's pending writes go with
// it): when that commit fails too, it rolled them back, and the answer says
// so behind the delete's own failure.
TEST_F(SaveTest, AFailedDeleteWhoseCommitFailsSaysThePendingWritesWereRolledBack) {
    qemtest::execOnFile(workPath, "CREATE TRIGGER keep_all BEFORE DELETE ON \"T_FixtureItem_5\" "
                                  "BEGIN SELECT RAISE(ABORT, 'kept'); END;");
    FixtureItemDAO stored = item("stored"), pending = item("pending");
    ASSERT_EQ(stored.save(0).code, 0);
    ASSERT_EQ(pending.save(1).code, 0);
    ResultMsg r;
    {
        qemtest::ReadLock reader(workPath);  // the commit fails busy
        r = stored.delself(0);
    }
    EXPECT_EQ(r.code, kCodeRefused) << r.msg;
    EXPECT_NE(r.msg.find("kept"), std::string::npos) << r.msg;
    EXPECT_NE(r.msg.find("rolled back"), std::string::npos) << r.msg;
    EXPECT_FALSE(workHasPendingWrites());
    const auto items = storedItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].label, "stored");
}

// A write after which SQLite holds no transaction any more (as after a full
// disk or an I/O error; here a trigger's RAISE(ROLLBACK)) says that the
// pending writes are gone, and the session takes the next write at once.
TEST_F(SaveTest, AWriteThatEndsTheTransactionSaysSoAndTheNextWriteWorks) {
    // The WHEN clause limits the trigger to the label 'drop', so the other two records insert
    // normally into the same table.
    qemtest::execOnFile(workPath, "CREATE TRIGGER drop_all BEFORE INSERT ON \"T_FixtureItem_5\" "
                                  "WHEN NEW.\"CLabel_5\" = 'drop' BEGIN SELECT RAISE(ROLLBACK, 'dropped'); END;");
    FixtureItemDAO earlier = item("earlier"), dropped = item("drop"), later = item("later");
    ASSERT_EQ(earlier.save(1).code, 0);
    // No commit is asked for, so the loss of the pending writes comes from the statement alone.
    const ResultMsg r = dropped.save(1);
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.msg.find("dropped"), std::string::npos) << r.msg;
    EXPECT_NE(r.msg.find("rolled back"), std::string::npos) << r.msg;
    EXPECT_FALSE(workHasPendingWrites());

    ASSERT_EQ(later.save(0).code, 0);
    const auto stored = storedItems();
    // Only the later record is stored: the earlier one had been accepted with code 0 but went with
    // the transaction, so a caller has to save it again.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].label, "later");
    EXPECT_EQ(stored[0].ID, later.ID);
}
