// SQLite's failures as service codes: the one mapping, and failures of real
// files that go through it.
#include "ServiceFixture.h"

#include "sqlite/SessionAccess.h"
#include "sqlite/Statement.h"

#include <sqlite3.h>

#include <cstdio>
#include <functional>

using namespace qemtest;

namespace {

// Checks that SQLite result codes become the service's own codes, first as a table of raw values
// given to hbr::serviceCode and hbr::sqliteFailure, then with work files that are made to fail.
// The file cases share one path: a fresh work file, an optional change on disk, opening through
// the service, an optional change to the open connection, then one call whose code is compared.
// T_FxItem_1 is dumped before and after that call, so a failure that stored something would show
// up.
TEST(ErrorCodeTest, SQLiteResultsMapToTheServiceCodes) {
    const struct {
        int rc;
        int code;
    } cases[] = {
        {SQLITE_BUSY, kCodeBusy},
        {SQLITE_BUSY_SNAPSHOT, kCodeBusy},
        {SQLITE_LOCKED, kCodeBusy},
        {SQLITE_LOCKED_SHAREDCACHE, kCodeBusy},
        {SQLITE_READONLY, kCodeReadOnly},
        {SQLITE_READONLY_DBMOVED, kCodeReadOnly},
        {SQLITE_NOTADB, kCodeNotOurs},
        {SQLITE_CORRUPT, kCodeNotOurs},
        {SQLITE_CORRUPT_INDEX, kCodeNotOurs},
        {SQLITE_CONSTRAINT, kCodeRefused},
        {SQLITE_CONSTRAINT_UNIQUE, kCodeRefused},
        {SQLITE_CONSTRAINT_NOTNULL, kCodeRefused},
        {SQLITE_TOOBIG, kCodeRefused},
        {SQLITE_IOERR, kCodeIO},
        {SQLITE_IOERR_WRITE, kCodeIO},
        {SQLITE_IOERR_FSYNC, kCodeIO},
        {SQLITE_CANTOPEN, kCodeIO},
        {SQLITE_FULL, kCodeNoSpace},
        {SQLITE_ERROR, kCodeSQLite},
        {SQLITE_NOMEM, kCodeSQLite},
        {SQLITE_RANGE, kCodeSQLite},
        {SQLITE_MISMATCH, kCodeSQLite},
        {SQLITE_INTERRUPT, kCodeSQLite},
        {SQLITE_SCHEMA, kCodeSQLite},
        // A success where the caller needed another result is still a failure.
        {SQLITE_OK, kCodeSQLite},
        {SQLITE_ROW, kCodeSQLite},
        {SQLITE_DONE, kCodeSQLite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(sqlite3_errstr(c.rc));
        // The number is printed because the trace text can't tell extended codes apart: SQLite
        // gives SQLITE_BUSY_SNAPSHOT the same text as SQLITE_BUSY.
        EXPECT_EQ(hbr::serviceCode(c.rc), c.code) << c.rc;
        // With no connection passed, the message can only be built from the result code, so
        // SQLITE_BUSY must read "doing it: database is locked".
        ResultMsg r = hbr::sqliteFailure(nullptr, c.rc, "doing it");
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.msg, std::string("doing it: ") + sqlite3_errstr(c.rc));
    }
}

class ErrorCodeFileTest : public ServiceFixtureTest {
protected:
    // Runs `sql` on the work file through a connection of its own.
    void rawSql(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(workPath.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
        EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
        // sqlite3_exec allocates the error text itself, so it must go back through sqlite3_free,
        // which accepts the null left by a successful run.
        sqlite3_free(err);
        sqlite3_close(db);
    }
    // Overwrites the first bytes of the root page of `table` in the work file.
    void damageRootPage(const std::string& table) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(workPath.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                                         "WHERE name = ?1",
                                     -1, &st, nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        const long long root = sqlite3_column_int64(st, 0), pageSize = sqlite3_column_int64(st, 1);
        // The statement must be finalized first, since sqlite3_close refuses to close a connection
        // that still has one.
        sqlite3_finalize(st);
        sqlite3_close(db);
        // Page 1 holds the file header and the schema, so damage there would hit the whole
        // database and not just one table.
        ASSERT_GT(root, 1);
        std::FILE* f = std::fopen(workPath.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        // SQLite counts pages from 1, so a root page of 5 with 4096-byte pages starts at byte
        // 16384.
        std::fseek(f, static_cast<long>((root - 1) * pageSize), SEEK_SET);
        // The eight bytes not listed are zero. The write covers the start of the page header,
        // where SQLite keeps the page type.
        const char junk[16] = {'\x7f', '\x7f', '\x7f', '\x7f', '\x7f', '\x7f', '\x7f', '\x7f'};
        std::fwrite(junk, 1, sizeof junk, f);
        std::fclose(f);
    }
};

TEST_F(ErrorCodeFileTest, FailuresOfRealFilesGiveTheirCodesAndStoreNothing) {
    // At 65536 bytes the value alone is as large as SQLite's largest page, so a row holding it
    // needs more than one page.
    const std::string big(64 * 1024, 'x');
    const struct {
        const char* what;
        std::function<void()> beforeOpen;
        std::function<void(OpenFile&)> afterOpen;
        std::function<ResultMsg(OpenFile&)> run;
        int code;
    } cases[] = {
        {"a value the file's own unique index refuses",
         [this] {
             rawSql("CREATE UNIQUE INDEX T_FxItem_1_name ON T_FxItem_1 (CName_1);"
                      "INSERT INTO T_FxItem_1 (CName_1) VALUES ('a');");
         },
         [](OpenFile&) {},
         [](OpenFile& f) { return f.idm->addITableData(makeRow("T_FxItem_1", {{"CName_1", 2, "a"}}), 1); },
         kCodeRefused},
        {"a file at its page limit",
         [] {},
         [](OpenFile& f) {
             // SQLite doesn't set the limit below the current page count, so asking for 1 freezes
             // the file at its present size. The limit belongs to the connection, which is why it
             // is set after opening.
             ASSERT_EQ(sqlite3_exec(hbr::SessionAccess::handle(*f.session), "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr),
                       SQLITE_OK);
         },
         [&big](OpenFile& f) { return f.idm->addITableData(makeRow("T_FxItem_1", {{"CNote_1", 2, big}}), 1); },
         kCodeNoSpace},
        {"a damaged table",
         [this] { damageRootPage("T_FxPart_2"); },
         [](OpenFile&) {},
         [](OpenFile& f) {
             std::list<ITableData> rows;
             return f.idm->getITableData("T_FxPart_2", {}, rows, nullptr);
         },
         kCodeNotOurs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new file, so the index or the damage of an earlier case can't
        // affect a later one.
        ASSERT_EQ(std::remove(workPath.c_str()), 0);
        ASSERT_EQ(createFixtureWorkFile(configPath, workPath).code, 0);
        c.beforeOpen();
        OpenFile f(service, workPath);
        ASSERT_TRUE(f) << f.result.msg;
        c.afterOpen(f);
        // Taken after both preparation steps, so that only the effect of the tested call can make
        // a difference.
        const std::string before = dumpTable(*f.idm, "T_FxItem_1");
        ResultMsg r = c.run(f);
        EXPECT_EQ(r.code, c.code) << r.msg;
        EXPECT_FALSE(r.msg.empty());
        EXPECT_FALSE(f.session->hasPendingWrites());
        EXPECT_EQ(dumpTable(*f.idm, "T_FxItem_1"), before);
    }
}

}  // namespace
