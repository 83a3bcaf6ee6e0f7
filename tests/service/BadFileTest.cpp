// Files that are not ours are refused with a code and a message, and opening
// one of ours writes nothing.
#include "FileHelper.h"
#include "ServiceFixture.h"

#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace qemtest;

namespace {

// Both tests work on raw file bytes around calls to the service. The first derives damaged files
// from the fixture's work file, adds foreign ones, and sends each through createSession in both
// open modes. The second runs a session of reads with an empty commit, then compares content,
// modification time and folder listing.
class BadFileTest : public ServiceFixtureTest {};

TEST_F(BadFileTest, CreateSessionRefusesWhatIsNotOurs) {
    const std::string good = readFile(workPath);
    // Above 8192 bytes, the half copy keeps at least 4096 and so the whole 100-byte SQLite header,
    // while the 50-byte stub ends inside it.
    ASSERT_GT(good.size(), 8192u);
    writeFile(dir.file("text.hbr"), "this is not a database, just some text that is long enough to matter\n");
    writeFile(dir.file("half.hbr"), good.substr(0, good.size() / 2));
    writeFile(dir.file("stub.hbr"), good.substr(0, 50));
    writeFile(dir.file("empty.hbr"), "");
    {
        // A well-formed database, so the refusal cannot rest on the SQLite format alone.
        sqlite3* db = nullptr;
        sqlite3_open(dir.file("foreign.hbr").c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE t (a); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    FolderHelper::createDirFolder(dir.file("folder.hbr"));

    struct Case {
        const char* what;
        std::string path;
        int code;
    } cases[] = {
        {"not SQLite", dir.file("text.hbr"), kCodeNotOurs},
        {"truncated", dir.file("half.hbr"), kCodeNotOurs},
        {"truncated inside the header", dir.file("stub.hbr"), kCodeNotOurs},
        {"empty file", dir.file("empty.hbr"), kCodeNotOurs},
        {"SQLite without identity", dir.file("foreign.hbr"), kCodeNotOurs},
        {"directory", dir.file("folder.hbr"), kCodeNotOurs},
        {"missing", dir.file("missing.hbr"), kCodeNotFound},
        {"empty path", "", kCodeNotFound},
    };
    for (const Case& c : cases) {
        for (bool readOnly : {false, true}) {
            const std::string before = readFile(c.path);
            // Starting from null would let a call that never touches the pointer pass.
            HBRSession* s = reinterpret_cast<HBRSession*>(&service);  // must be cleared
            ResultMsg r = service.createSession(c.path, s, readOnly);
            EXPECT_EQ(r.code, c.code) << c.what << ": " << r.msg;
            EXPECT_FALSE(r.msg.empty()) << c.what;
            EXPECT_EQ(s, nullptr) << c.what;
            EXPECT_EQ(readFile(c.path), before) << c.what;
            // A leftover journal would show that a write was begun, even with the file's bytes
            // unchanged.
            EXPECT_FALSE(FileHelper::isFileExists(c.path + "-journal")) << c.what;
        }
    }
    EXPECT_FALSE(FileHelper::isFileExists(dir.file("missing.hbr")));  // never created
}

TEST_F(BadFileTest, OpeningAndReadingWriteNothing) {
    struct stat before {};
    ASSERT_EQ(::stat(workPath.c_str(), &before), 0);
    const std::string bytes = readFile(workPath);
    {
        // The inner scope destroys the OpenFile before the second stat, so writes made on closing
        // count too.
        OpenFile f(service, workPath);
        ASSERT_TRUE(f) << f.result.msg;
        std::list<ITableData> rows;
        ASSERT_EQ(f.idm->getITableData("T_FxItem_1", {}, rows, nullptr).code, 0);
        std::string name;
        ASSERT_EQ(f.idm->getMNormalColInnerNameByName("T_FxItem_1", "CCount", name).code, 0);
        ASSERT_EQ(f.session->commit().code, 0);
    }
    struct stat after {};
    ASSERT_EQ(::stat(workPath.c_str(), &after), 0);
    EXPECT_EQ(readFile(workPath), bytes);
    // Rewriting identical bytes passes the content check but moves this time; the nanoseconds
    // catch a rewrite within the same second.
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    std::vector<std::string> names;
    FolderHelper::FilesInFolder(dir.path(), names);
    // The exact list also rules out leftover side files such as a journal.
    EXPECT_EQ(names, (std::vector<std::string>{"HBRConfig.hbr", "work.hbr"}));
}

}  // namespace
