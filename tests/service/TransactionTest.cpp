// Lazily opened transactions, commit texts, rollback on close, and two
// sessions on one file.
#include "ServiceFixture.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <memory>

using namespace qemtest;

namespace {

// Each test begins with the config database and an empty work file that ServiceFixtureTest::SetUp
// has just built, so the ids expected below count from 1. OpenFile objects are opened inside the
// tests, because several tests depend on when a session closes or on having two at once.
class TransactionTest : public ServiceFixtureTest {
protected:
    // Fills just the name column (type 2, text). The insert stays pending in the session of f
    // until that session commits, rolls back or closes.
    static ResultMsg addItem(OpenFile& f, const std::string& name) {
        return f.idm->addITableData(makeRow("T_FxItem_1", {{"CName_1", 2, name}}), 1);
    }
    static ResultMsg addPart(OpenFile& f, const std::string& name) {
        return f.idm->addITableData(makeRow("T_FxPart_2", {{"CName_2", 2, name}}), 1);
    }
    // A failed read is recorded as a test failure but does not stop the test; the ids of whatever
    // rows arrived are still returned.
    static std::vector<int> ids(OpenFile& f, const std::string& table) {
        std::list<ITableData> rows;
        EXPECT_EQ(f.idm->getITableData(table, {}, rows, nullptr).code, 0);
        return rowIds(rows);
    }
};

TEST_F(TransactionTest, CommitListsTheInsertedIdsInInsertionOrder) {
    OpenFile f(service, workPath);
    ASSERT_TRUE(f) << f.result.msg;
    EXPECT_FALSE(f.session->hasPendingWrites());
    // Committing with nothing pending is a success with an empty text, not an error.
    ResultMsg empty = f.session->commit();
    EXPECT_EQ(empty.code, 0);
    EXPECT_EQ(empty.msg, "");

    for (const char* n : {"a", "b", "c"}) ASSERT_EQ(addItem(f, n).code, 0);
    EXPECT_TRUE(f.session->hasPendingWrites());
    ResultMsg first = f.session->commit();
    EXPECT_EQ(first.code, 0);
    EXPECT_EQ(first.msg, "1;2;3");

    // Two tables interleaved: ids in the order of the inserts.
    ASSERT_EQ(addPart(f, "p").code, 0);
    ASSERT_EQ(addItem(f, "d").code, 0);
    ASSERT_EQ(addPart(f, "q").code, 0);
    ResultMsg second = f.session->commit();
    EXPECT_EQ(second.code, 0);
    // Ids count per table: "p" is part 1, "d" is item 4 after items 1 to 3, and "q" is part 2.
    // Sorting by table would give "1;2;4" or "4;1;2" instead.
    EXPECT_EQ(second.msg, "1;4;2");

    // The list of ids starts afresh with each commit, so the ids of the second commit must not
    // come back here.
    ResultMsg third = f.session->commit();
    EXPECT_EQ(third.code, 0);
    EXPECT_EQ(third.msg, "");
    EXPECT_FALSE(f.session->hasPendingWrites());

    // Updates and deletes give no ids.
    ITableData row = makeRow("T_FxItem_1", {{"CName_1", 2, "z"}});
    ASSERT_EQ(f.idm->updateITableData(row, {cond("id", " = ", "1")}).code, 0);
    ASSERT_EQ(f.idm->deleteITableDataById("T_FxItem_1", 2).code, 0);
    ResultMsg fourth = f.session->commit();
    EXPECT_EQ(fourth.code, 0);
    EXPECT_EQ(fourth.msg, "");
}

TEST_F(TransactionTest, ADeletedLastIdIsNeverReused) {
    OpenFile f(service, workPath);
    ASSERT_TRUE(f);
    ASSERT_EQ(addItem(f, "a").code, 0);
    ASSERT_EQ(addItem(f, "b").code, 0);
    ASSERT_EQ(f.session->commit().msg, "1;2");
    ASSERT_EQ(f.idm->deleteITableDataById("T_FxItem_1", 2).code, 0);
    ASSERT_EQ(f.session->commit().code, 0);
    ASSERT_EQ(addItem(f, "c").code, 0);
    // Id 2 was the highest and is gone, so taking the highest remaining id plus one would hand out
    // 2 again.
    EXPECT_EQ(f.session->commit().msg, "3");

    // The count must also survive an empty table: with no row left to derive it from, the next id
    // is still 4.
    ASSERT_EQ(f.idm->deleteITableDataAll("T_FxItem_1").code, 0);
    ASSERT_EQ(f.session->commit().code, 0);
    ASSERT_EQ(addItem(f, "d").code, 0);
    EXPECT_EQ(f.session->commit().msg, "4");
}

TEST_F(TransactionTest, ReadsSeeTheSessionsOwnPendingWritesOnly) {
    OpenFile a(service, workPath);
    OpenFile b(service, workPath);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    ASSERT_EQ(addItem(a, "pending").code, 0);
    EXPECT_EQ(ids(a, "T_FxItem_1"), std::vector<int>{1});
    // Session b must neither see the uncommitted row nor fail while a holds its write open.
    EXPECT_EQ(ids(b, "T_FxItem_1"), std::vector<int>{});
    ASSERT_EQ(a.session->commit().code, 0);
    // The same open session sees the row now, so it need not be reopened to notice another
    // session's commit.
    EXPECT_EQ(ids(b, "T_FxItem_1"), std::vector<int>{1});
}

TEST_F(TransactionTest, AWriteBesideAnotherSessionsPendingWriteFailsAtOnce) {
    OpenFile a(service, workPath);
    OpenFile b(service, workPath);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    ASSERT_EQ(addItem(a, "first").code, 0);

    for (int i = 0; i < 2; ++i) {  // no waiting, every time
        ResultMsg r = addItem(b, "second");
        EXPECT_EQ(r.code, kCodeBusy) << r.msg;
        // The refused write must not leave b with an open transaction, or the second round would
        // start from a different state than the first.
        EXPECT_FALSE(b.session->hasPendingWrites());
    }
    // Busy is reported although the table looks empty to b: the write is refused whether or not
    // there are rows to delete.
    EXPECT_EQ(b.idm->deleteITableDataAll("T_FxItem_1").code, kCodeBusy);
    EXPECT_EQ(ids(b, "T_FxItem_1"), std::vector<int>{});  // reading still works

    ASSERT_EQ(a.session->commit().msg, "1");
    // Once a has committed, b can write without being reopened. Its row gets id 2, so the refused
    // attempts used up no ids.
    ASSERT_EQ(addItem(b, "second").code, 0);
    EXPECT_EQ(b.session->commit().msg, "2");
}

TEST_F(TransactionTest, RollbackDropsPendingWritesAndTheirIds) {
    OpenFile f(service, workPath);
    ASSERT_TRUE(f);
    ASSERT_EQ(addItem(f, "kept").code, 0);
    ASSERT_EQ(f.session->commit().code, 0);
    ASSERT_EQ(addItem(f, "dropped").code, 0);
    // The rollback has to undo a delete as well as an insert: row 1 must be back and row 2 gone.
    ASSERT_EQ(f.idm->deleteITableDataById("T_FxItem_1", 1).code, 0);
    ASSERT_EQ(f.session->rollback().code, 0);
    EXPECT_FALSE(f.session->hasPendingWrites());
    // The id of the dropped insert must leave the pending list too; otherwise this commit would
    // report "2" for a row that does not exist.
    EXPECT_EQ(f.session->commit().msg, "");
    EXPECT_EQ(ids(f, "T_FxItem_1"), std::vector<int>{1});
}

TEST_F(TransactionTest, ClosingWithPendingWritesRollsBackAndWarns) {
    // Declared outside the inner block so that it is still capturing when the destructor of f
    // closes the session and the warning is logged.
    LogCapture log;
    {
        OpenFile f(service, workPath);
        ASSERT_TRUE(f);
        ASSERT_EQ(addItem(f, "committed").code, 0);
        ASSERT_EQ(f.session->commit().code, 0);
        ASSERT_EQ(addItem(f, "lost").code, 0);
        ASSERT_EQ(addPart(f, "lost too").code, 0);
        // Checked just before the block ends, which ties the warning to the close and not to the
        // writes.
        EXPECT_FALSE(log.hasMessagePrefix("WARNING: "));
    }
    EXPECT_TRUE(log.hasMessagePrefix("WARNING: "));
    OpenFile again(service, workPath);
    ASSERT_TRUE(again);
    EXPECT_EQ(ids(again, "T_FxItem_1"), std::vector<int>{1});
    EXPECT_EQ(ids(again, "T_FxPart_2"), std::vector<int>{});
}

TEST_F(TransactionTest, DeletePSessionClosesTheSessionOnly) {
    OpenFile f(service, workPath);
    ASSERT_TRUE(f);
    MetaDataManager* none = nullptr;
    EXPECT_EQ(f.session->createMetaDataManager(none).code, kCodeNotOurs);  // a work file has no meta model
    EXPECT_EQ(none, nullptr);

    InstanceDataManager* second = nullptr;
    // The 0 here gives a manager without the metadata cache, whereas OpenFile passes 1 and gets
    // one with it. Both managers share the one session.
    ASSERT_EQ(f.session->createInstanceDataManager(second, 0).code, 0);
    EXPECT_FALSE(second->metaDataCacheExists);
    EXPECT_TRUE(f.idm->metaDataCacheExists);
    EXPECT_EQ(second->getPSession(), f.session);
    delete second;  // the session stays open
    ASSERT_EQ(addItem(f, "a").code, 0);
    ASSERT_EQ(f.session->commit().msg, "1");

    EXPECT_EQ(f.idm->deletePSession().code, 0);
    EXPECT_EQ(f.idm->getPSession(), nullptr);
    // The destructor of OpenFile deletes this pointer, so leaving it set would delete the session
    // twice.
    f.session = nullptr;  // already deleted
    std::list<ITableData> rows;
    // The manager outlives its session and must answer later calls with an error code.
    EXPECT_NE(f.idm->getITableData("T_FxItem_1", {}, rows, nullptr).code, 0);
    EXPECT_NE(addItem(f, "b").code, 0);
}

TEST_F(TransactionTest, AReadOnlySessionRefusesWrites) {
    // The whole content is taken before opening and compared at the end, so even a change made by
    // opening or by the empty commit would show.
    const std::string before = readFile(workPath);
    OpenFile f(service, workPath, true);
    ASSERT_TRUE(f) << f.result.msg;
    EXPECT_TRUE(f.session->isReadOnly());
    EXPECT_EQ(addItem(f, "a").code, kCodeReadOnly);
    EXPECT_EQ(f.idm->deleteITableDataAll("T_FxItem_1").code, kCodeReadOnly);
    EXPECT_EQ(f.idm->upgradeVersion(3).code, kCodeReadOnly);
    EXPECT_FALSE(f.session->hasPendingWrites());
    EXPECT_EQ(f.session->commit().code, 0);
    EXPECT_EQ(readFile(workPath), before);
}

TEST_F(TransactionTest, SessionsKnowTheirFileAndConfig) {
    OpenFile f(service, workPath);
    ASSERT_TRUE(f);
    EXPECT_EQ(f.session->getFilePath(), workPath);
    EXPECT_EQ(f.session->getConfigDBPath(), configPath);
    EXPECT_EQ(f.idm->modelName, "M_Fixture");
    EXPECT_EQ(f.idm->modelCode, "FX");
    EXPECT_EQ(f.idm->modelVersion, 2);
    ASSERT_EQ(addItem(f, "a").code, 0);
    // Searches for the start of the statement only, which leaves the form of its column list and
    // values open.
    EXPECT_NE(f.session->getLastSQL().find("INSERT INTO \"T_FxItem_1\""), std::string::npos);
}

}  // namespace

namespace {

// The first value of a query through a read-write connection of the test's
// own (an ordinary open: it rolls back a journal left beside the file).
std::string firstValue(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    std::string out = "unreadable";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Another program moves the file away together with the session's journal,
// puts another file at the name and begins a write there. The session's
// commit is refused and rolled back from its own journal (the moved file gets
// its pages back); the journal now at the name is that writer's, and stays.
TEST_F(TransactionTest, ARefusedCommitIntoAMovedFileDeletesOnlyItsOwnJournal) {
    const std::string other = dir.file("other.hbr"), away = dir.file("away.hbr"), journal = workPath + "-journal";
    ASSERT_EQ(createFixtureWorkFile(configPath, other).code, 0);
    OpenFile f(service, workPath);
    ASSERT_TRUE(f);
    ASSERT_EQ(addItem(f, "pending").code, 0);
    ASSERT_TRUE(std::filesystem::exists(journal));
    ASSERT_EQ(std::rename(workPath.c_str(), away.c_str()), 0);
    ASSERT_EQ(std::rename(journal.c_str(), (away + "-journal").c_str()), 0);
    ASSERT_EQ(std::rename(other.c_str(), workPath.c_str()), 0);
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open_v2(workPath.c_str(), &writer, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> writerCloser(writer, sqlite3_close_v2);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; CREATE TABLE w (x); INSERT INTO w VALUES (1);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(std::filesystem::exists(journal));

    const ResultMsg r = f.session->commit();
    EXPECT_EQ(r.code, kCodeReadOnly) << r.msg;
    EXPECT_TRUE(std::filesystem::exists(journal)) << "the other writer's journal was deleted";
    EXPECT_EQ(sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    writerCloser.reset();
    EXPECT_EQ(firstValue(workPath, "SELECT count(*) FROM w"), "1");
    EXPECT_EQ(firstValue(away, "SELECT count(*) FROM T_FxItem_1"), "0");
}

}  // namespace
