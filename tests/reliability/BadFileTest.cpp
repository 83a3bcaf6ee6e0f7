// Bad files through the public operations: each gives a code and a message,
// nothing crashes, a foreign file keeps its bytes and the facade stays usable.
#include "FacadeFixture.h"
#include "ReliabilitySupport.h"

#include "D2_SectionDAO.h"
#include "FileHelper.h"
#include "HBRService.h"
#include "HarboraNew.h"
#include "OwnedList.h"
#include "ProjectDAO.h"
#include "TaskDAO.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Runs the library's opening operations against unusable files and compares code, message, file
// bytes and later usability. The fixture first creates one good project; a table of cases then
// makes a project file and a task file per kind, sends them through four operations and reopens
// the good project after each. Expected answers are looked up by the operation's enum value. The
// read-only case runs in a helper process that reports its answers as tab-separated lines, and the
// last test covers paths that hold a NUL byte.
const std::string kConnect = "建立连接失败！ERROR: ";
const std::string kUpgrade = "项目文件自动版本升级失败！ERROR: ";
const std::string kSwitch = "设置当前工作文件HarboraNew::setCurrentWorkDB()失败！ERROR: ";

// What one operation must answer: its code, the start of its text and a part
// the text must hold (the service's reason).
struct Expect {
    int code;
    // An empty prefix or part matches whatever the message is: comparing zero characters gives 0
    // and finding an empty string gives position 0.
    std::string prefix;
    std::string holds;
};

// The values index kOpNames and every Expects array, so the order of all three must stay the same.
// kOps is the count and has to remain last.
enum Op { kSetWorkDB, kProjectOpen, kCheck, kTaskOpen, kOps };
const char* const kOpNames[kOps] = {"HarboraNew::setCurrentWorkDB", "ProjectDAO::open",
                                    "HarboraNew::CheckWorkDBVersionType", "TaskDAO::open"};
using Expects = std::array<Expect, kOps>;

// A file the service refuses to open, for the reason given.
Expects refusedOnOpening(const std::string& reason) {
    // One entry per Op, in enum order. Opening a project goes through the work file switch, so its
    // text carries the switch prefix in front of the connection prefix.
    return {{{1, kConnect, reason}, {1, kSwitch + kConnect, reason}, {1, kConnect, reason}, {1, kConnect, reason}}};
}

// A directory or a missing path gives an empty string, so the before and after comparison also
// works for the directory case.
std::string bytesOf(const std::string& path) { return fs::is_regular_file(path) ? qemtest::readFile(path) : ""; }

class BadFileTest : public qemtest::FacadeTest {
protected:
    void SetUp() override {
        qemtest::FacadeTest::SetUp();
        ProjectDAO good;
        good.name = "good";
        good.folderPath = dir.file("good/");
        good.projectFileName = "good.VRLP";
        ResultMsg created = good.create();
        ASSERT_EQ(created.code, 0) << created.msg;
    }

    // The facade still works: the good project opens and takes a record.
    void expectUsable() {
        // Opening the good project also moves the session off the bad file, so the next operation
        // starts from the same state. The ASSERTs here return from this helper alone; the caller
        // carries on with the failure recorded.
        ProjectDAO good;
        good.folderPath = dir.file("good/");
        good.projectFileName = "good.VRLP";
        ResultMsg opened = good.open();
        ASSERT_EQ(opened.code, 0) << opened.msg;
        D2_SectionDAO section;
        section.name = "written after a bad file";
        ASSERT_EQ(section.save(0).code, 0);
        D2_SectionDAO* back = nullptr;
        ASSERT_EQ(D2_SectionDAO::FindByID(section.ID, back).code, 0);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->name, section.name);
        // The record found by id is handed over as a raw pointer, and the caller frees it.
        delete back;
    }

    // A new file of `model` at `path` (through the facade, from its config).
    void modelFile(const std::string& model, const std::string& path) {
        fs::path p(path);
        // The facade takes file name and folder separately, so the path is split; the folder must
        // exist already.
        ResultMsg r = HarboraNew::createNewHBR(model, p.filename().string(), p.parent_path().string(), "bad-file test");
        ASSERT_EQ(r.code, 0) << r.msg;
    }

    // A copy of a new project file cut to `keep(size)` bytes.
    void truncatedCopy(const std::string& path, const std::function<size_t(size_t)>& keep) {
        const std::string whole = dir.file("whole.VRLP");
        // The whole file is made once per test and reused by later cuts, so callers must not
        // change it.
        if (!fs::exists(whole)) modelFile("M_ProjectData", whole);
        std::string bytes = qemtest::readFile(whole);
        // For a whole file of 102400 bytes, the page case keeps 51200 / 4096 = 12 blocks, or 49152
        // bytes, while the other keeps 51300 bytes, which ends 2148 bytes into the thirteenth
        // block.
        qemtest::writeFile(path, bytes.substr(0, keep(bytes.size())));
    }

    // Runs one operation on the project path (the task path for TaskDAO::open).
    ResultMsg run(Op op, const std::string& project, const std::string& task, int& versionType) {
        switch (op) {
        case kSetWorkDB: return HarboraNew::setCurrentWorkDB(project, 1);
        case kProjectOpen: {
            ProjectDAO p;
            p.folderPath = fs::path(project).parent_path().string();
            p.projectFileName = fs::path(project).filename().string();
            return p.open();
        }
        // The sole operation that receives versionType; the others leave the caller's value alone.
        case kCheck: return HarboraNew::CheckWorkDBVersionType(project, versionType);
        default: {
            TaskDAO t;
            t.name = "bad-file task";
            t.folderPath = fs::path(task).parent_path().string();
            t.taskFileName = fs::path(task).filename().string();
            return t.open();
        }
        }
    }
};

}  // namespace

TEST_F(BadFileTest, PublicOperationsAnswerEveryBadFileWithACodeAndStayUsable) {
    struct Case {
        const char* name;
        std::string folder, projectFile, taskFile;
        std::function<void(const std::string& path, bool task)> make;
        Expects expect;
        bool keepsBytes;  // the operations leave the file as it was
    };
    const std::string notOurs = "not a database file of this service";
    const std::vector<Case> cases = {
        {"not SQLite", "text/", "drawing.VRLP", "drawing.vrlt",
         [](const std::string& p, bool) { qemtest::writeFile(p, std::string(3000, 'x') + "\nship drawing\n"); },
         refusedOnOpening("not a SQLite database file"), true},
        {"empty file", "empty/", "empty.VRLP", "empty.vrlt",
         [](const std::string& p, bool) { qemtest::writeFile(p, ""); },
         refusedOnOpening(notOurs + " (no HBR_Identity table)"), true},
        {"SQLite header only", "header/", "header.VRLP", "header.vrlt",
         [](const std::string& p, bool) { qemtest::writeFile(p, std::string("SQLite format 3\0", 16)); },
         refusedOnOpening("file is not a database"), true},
        {"truncated at a page boundary", "cut-page/", "cut.VRLP", "cut.vrlt",
         [this](const std::string& p, bool) { truncatedCopy(p, [](size_t n) { return n / 2 / 4096 * 4096; }); },
         refusedOnOpening("malformed"), true},
        {"truncated inside a page", "cut-inside/", "cut.VRLP", "cut.vrlt",
         [this](const std::string& p, bool) { truncatedCopy(p, [](size_t n) { return n / 2 + 100; }); },
         refusedOnOpening("malformed"), true},
        {"SQLite file that is not ours", "foreign/", "foreign.VRLP", "foreign.vrlt",
         [](const std::string& p, bool) {
             reliability::execSql(p, "CREATE TABLE drawings (id INTEGER PRIMARY KEY, name TEXT);"
                                     "INSERT INTO drawings (name) VALUES ('midship section');");
         },
         refusedOnOpening(notOurs + " (no HBR_Identity table)"), true},
        {"identity that is a view", "view/", "view.VRLP", "view.vrlt",
         [](const std::string& p, bool task) {
             reliability::execSql(p, std::string("CREATE VIEW HBR_Identity AS SELECT '") +
                                         (task ? "TD" : "M_ProjectData") +
                                         "' AS modelName, 'PD' AS modelCode, 1 AS version, '' AS description;");
         },
         refusedOnOpening(notOurs + " (HBR_Identity is not a table)"), true},
        {"file of another model", "other-model/", "task-file.VRLP", "project-file.vrlt",
         [this](const std::string& p, bool task) { modelFile(task ? "M_ProjectData" : "TD", p); },
         {{{1, kUpgrade, "differs from the file's model TD"},
           {1, "项目无法打开！ 文件不是项目文件（数据模型为TD）。", ""},
           {1, "ERROR：待检查WorkDB文件的数据模型为TD，不是M_ProjectData!", ""},
           {1, "任务无法打开！ 文件不是任务文件（数据模型为M_ProjectData）。", ""}}},
         true},
        {"file of a model the config does not know", "unknown-model/", "other.VRLP", "other.vrlt",
         [](const std::string& p, bool) {
             MetaModelVersion other;
             other.modelName = "M_Other";
             other.modelCode = "OT";
             other.version = 1;
             other.tables.push_back({"T_Other_1", {{"CName_1", kColText, false}}});
             ASSERT_EQ(HBRService::createConfigDatabase(p, other).code, 0);
         },
         {{{1, kUpgrade, "differs from the file's model M_Other"},
           {1, "项目无法打开！ 文件不是项目文件（数据模型为M_Other）。", ""},
           {1, "ERROR：待检查WorkDB文件的数据模型为M_Other，不是M_ProjectData!", ""},
           {1, "任务无法打开！ 文件不是任务文件（数据模型为M_Other）。", ""}}},
         true},
        {"directory", "directory/", "folder.VRLP", "folder.vrlt",
         [](const std::string& p, bool) { fs::create_directories(p); },
         {{{1, "指定数据文件不存在！路径为： ", ""},
           {1, "项目无法打开！ 项目文件不存在。", ""},
           {1, "待检查WorkDB文件不存在！路径为： ", ""},
           {1, "任务无法打开！ 任务文件不存在。", ""}}},
         true},
        {"path with blanks and Chinese characters", "船体 项目 甲/", "剖面 模型 1.VRLP", "计算 任务 乙.vrlt",
         [this](const std::string& p, bool task) { modelFile(task ? "TD" : "M_ProjectData", p); },
         {{{0, "", ""}, {0, "", ""}, {0, "workDB文件的版本等于当前组件数据结构版本", ""}, {0, "", ""}}},
         false},
    };

    int tried = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = dir.file(c.folder);
        fs::create_directories(folder);
        const std::string project = folder + c.projectFile, task = folder + c.taskFile;
        c.make(project, false);
        c.make(task, true);
        ASSERT_FALSE(HasFatalFailure());
        const std::string projectBytes = bytesOf(project), taskBytes = bytesOf(task);

        for (int op = 0; op < kOps; ++op) {
            SCOPED_TRACE(kOpNames[op]);
            int versionType = -7;
            ResultMsg r = run(static_cast<Op>(op), project, task, versionType);
            const Expect& e = c.expect[static_cast<size_t>(op)];
            EXPECT_EQ(r.code, e.code) << r.msg;
            EXPECT_EQ(r.msg.compare(0, e.prefix.size(), e.prefix), 0) << r.msg;
            EXPECT_NE(r.msg.find(e.holds), std::string::npos) << r.msg;
            if (r.code != 0) {
                EXPECT_FALSE(r.msg.empty());
            }
            if (op == kCheck) {
                EXPECT_EQ(versionType, r.code == 0 ? 2 : -7);
            }
            ++tried;
            expectUsable();
        }
        if (c.keepsBytes) {
            EXPECT_EQ(bytesOf(project), projectBytes);
            EXPECT_EQ(bytesOf(task), taskBytes);
        }
    }
    std::cout << "bad files: " << cases.size() << " kinds, " << tried << " operations tried\n";
}

// Permission bits do not stop root, so the case runs in the helper program,
// which gives up root first when it has it.
TEST_F(BadFileTest, ReadOnlyFilesOpenForReadingAndRefuseEveryWrite) {
    const std::string folder = dir.file("read-only/");
    fs::create_directories(folder);
    const std::string project = folder + "frozen.VRLP", task = folder + "frozen.vrlt";
    modelFile("M_ProjectData", project);
    modelFile("TD", task);
    ASSERT_EQ(::chmod(project.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(task.c_str(), 0444), 0);
    // Read after the permission change, which leaves the content as it is, and compared again once
    // the helper has ended.
    const std::string projectBytes = bytesOf(project), taskBytes = bytesOf(task);
    // The helper may run as nobody: it needs a folder of its own to work in,
    // read access to the config, and a good project it can write.
    const std::string work = dir.file("helper-work/");
    fs::create_directories(work);
    // Without the execute bit on both directories another user could not reach the files inside
    // them.
    for (const std::string& p : {dir.path(), folder})
        ASSERT_EQ(::chmod(p.c_str(), 0755), 0);
    // SQLite creates its journal beside the database, so the good project needs a writable folder
    // as well as a writable file.
    for (const std::string& p : {work, dir.file("good/")}) ASSERT_EQ(::chmod(p.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(dir.file("good/good.VRLP").c_str(), 0666), 0);
    // This process gives up its facade before the helper starts, so that the helper works on the
    // files through its own.
    facade.reset();

    reliability::HelperProcess helper({"readonly", configPath, project, task, dir.file("good/good.VRLP")}, work);
    std::map<std::string, std::pair<int, std::string>> answers;
    std::string text;
    // Each line is name, tab, code, tab, message. The message is read to the end of the line, so
    // it may hold tabs itself, and a code of "-" is stored as -1.
    while (helper.readLine(text, std::chrono::seconds(60))) {
        std::istringstream in(text);
        std::string name, code, msg;
        std::getline(in, name, '\t');
        std::getline(in, code, '\t');
        std::getline(in, msg);
        // The helper reports here that it cannot run the case; the message becomes the reason for
        // the skip.
        if (name == "SKIP") GTEST_SKIP() << msg;
        answers[name] = {code == "-" ? -1 : std::stoi(code), msg};
    }
    // The answers alone would not show a helper that died after its last line, so the exit status
    // is checked too.
    const int status = helper.wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "helper status " << status;

    // The count is checked first because indexing the map with an unknown name inserts code 0 and
    // an empty text, which would look like success. A second query for that name then finds the
    // inserted entry.
    auto answer = [&](const std::string& name) {
        EXPECT_EQ(answers.count(name), 1u) << name;
        return answers[name];
    };
    // Opening for reading works: nothing needs upgrading, the session is read-only.
    EXPECT_EQ(answer("setCurrentWorkDB").first, 0) << answer("setCurrentWorkDB").second;
    EXPECT_EQ(answer("readOnlySession").first, 1);
    EXPECT_EQ(answer("CheckWorkDBVersionType").first, 0);
    EXPECT_EQ(answer("versionType").first, 2);
    // Every write is refused with the service's read-only code or the library's 1.
    EXPECT_EQ(answer("save").first, kCodeReadOnly) << answer("save").second;
    EXPECT_NE(answer("save").second.find("read-only"), std::string::npos);
    for (const char* op : {"ProjectDAO::open", "TaskDAO::open"}) {
        EXPECT_EQ(answer(op).first, 1) << op;
        EXPECT_NE(answer(op).second.find("read-only"), std::string::npos) << answer(op).second;
    }
    // Asked of the same helper: the refusals on the frozen files must not stop it from opening and
    // writing a normal project.
    EXPECT_EQ(answer("good ProjectDAO::open").first, 0) << answer("good ProjectDAO::open").second;
    EXPECT_EQ(answer("good save").first, 0) << answer("good save").second;
    EXPECT_EQ(bytesOf(project), projectBytes);
    EXPECT_EQ(bytesOf(task), taskBytes);
}

// The file system sees a path only up to a NUL byte: such a path must name no
// file at all rather than the one before the NUL.
TEST_F(BadFileTest, PathWithANulByteNamesNoFile) {
    const std::string folder = dir.file("nul/");
    fs::create_directories(folder);
    modelFile("M_ProjectData", folder + "hull.VRLP");
    // The NUL is added as a counted string, since a plain literal would end there. Cut at the NUL,
    // the path would name hull.VRLP, which exists, so a wrong lookup would succeed and be noticed.
    const std::string path = folder + "hull.VRLP" + std::string(1, '\0') + ".bak";

    ResultMsg opened = HarboraNew::setCurrentWorkDB(path, 1);
    EXPECT_EQ(opened.code, 1);
    // The comparison covers the full length, so the message must carry the NUL and the ".bak"
    // behind it.
    EXPECT_EQ(opened.msg, "指定数据文件不存在！路径为： " + path);  // the file helpers see no file there
    int versionType = -7;
    ResultMsg checked = HarboraNew::CheckWorkDBVersionType(path, versionType);
    EXPECT_EQ(checked.code, 1);
    EXPECT_EQ(versionType, -7);

    // The length 9 counts "new" (3), the NUL (1) and ".VRLP" (5); without it the string would be
    // just "new".
    ResultMsg created = HarboraNew::createNewHBR("M_ProjectData", std::string("new\0.VRLP", 9), folder, "nul");
    EXPECT_NE(created.code, 0);
    // A name cut at the NUL would have left a file called "new" in the folder.
    EXPECT_FALSE(fs::exists(folder + "new"));
    expectUsable();
}

// A project that another program switched to WAL mode, with its newest pages
// still in the log (a plain connection commits with automatic checkpoints off
// and stays open): the file is whole, opens, and its rows are read; a backup
// of it is whole too. A copy of its main file cut short is still refused.
TEST_F(BadFileTest, AProjectInWalModeOpensWhileItsNewestPagesAreInTheLog) {
    const std::string folder = dir.file("wal/"), project = folder + "wal.VRLP";
    ProjectDAO made;
    made.name = "wal";
    made.folderPath = folder;
    made.projectFileName = "wal.VRLP";
    ASSERT_EQ(made.create().code, 0);
    ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(project.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> otherCloser(other, sqlite3_close_v2);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    for (int batch = 0; batch < 10; ++batch) {
        std::string sql = "BEGIN;";
        for (int k = 0; k < 30; ++k)
            sql += "INSERT INTO T_D2_Section_14 (CName_14) VALUES ('wal section " + std::to_string(batch * 30 + k) + "');";
        ASSERT_EQ(sqlite3_exec(other, (sql + "COMMIT;").c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(other);
    }
    // The database has more pages than the main file holds: the rest are in the log.
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT page_count * page_size FROM pragma_page_count, pragma_page_size", -1,
                                 &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    const long long databaseBytes = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    ASSERT_GT(databaseBytes, static_cast<long long>(fs::file_size(project)));

    // The main file alone, cut short by half a page, elsewhere.
    const std::string cutFolder = dir.file("wal-cut/");
    fs::create_directories(cutFolder);
    const std::string mainBytes = qemtest::readFile(project);
    const std::string cutBytes = mainBytes.substr(0, mainBytes.size() - 2048);
    qemtest::writeFile(cutFolder + "wal.VRLP", cutBytes);

    ProjectDAO p;
    p.folderPath = folder;
    p.projectFileName = "wal.VRLP";
    ResultMsg r = p.open();
    ASSERT_EQ(r.code, 0) << r.msg;
    OwnedList<D2_SectionDAO> sections;
    ASSERT_EQ(D2_SectionDAO::FindAll(sections).code, 0);
    ASSERT_EQ(sections.size(), 300u);
    EXPECT_EQ(sections.back()->name, "wal section 299");
    testing::internal::CaptureStdout();
    r = p.backupProjectFile();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(r.code, 0) << r.msg;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".vrlpBackup") continue;
        EXPECT_EQ(reliability::integrityCheck(entry.path().string()), "ok");
        HBRService service;
        HBRSession* session = nullptr;
        ASSERT_EQ(service.createSession(entry.path().string(), session, true).code, 0);
        std::unique_ptr<HBRSession> sessionOwner(session);
        InstanceDataManager* idm = nullptr;
        ASSERT_EQ(session->createInstanceDataManager(idm, 1).code, 0);
        std::unique_ptr<InstanceDataManager> idmOwner(idm);
        std::list<ITableData> rows;
        ASSERT_EQ(idm->getITableData("T_D2_Section_14", {}, rows, nullptr).code, 0);
        EXPECT_EQ(rows.size(), 300u);
    }

    ProjectDAO cut;
    cut.folderPath = cutFolder;
    cut.projectFileName = "wal.VRLP";
    r = cut.open();
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.msg.find("truncated database file"), std::string::npos) << r.msg;
    EXPECT_TRUE(qemtest::readFile(cutFolder + "wal.VRLP") == cutBytes) << "the cut copy was changed";
}

// A backup or copy of a project that a crash or another program left behind.
// Cut short or emptied on disk: refused (code 3, the operation's text and
// log line), nothing published, no good backup pruned. A crashed writer's hot
// journal beside it: the journal is rolled back first, as an open does, and
// the copy holds the committed rows only.
TEST_F(BadFileTest, BackupAndCopyOfAProjectLeftCutEmptiedOrMidWrite) {
    enum Spoil { kCut, kEmptied, kCrashedWriter };
    enum Operation { kBackup, kCopy };
    const int sections = 300;
    struct Case {
        const char* what;
        Spoil spoil;
        Operation op;
        int code;
    };
    const Case cases[] = {
        {"cut short, backup", kCut, kBackup, kCodeNotOurs},
        {"cut short, copy", kCut, kCopy, kCodeNotOurs},
        {"emptied, backup", kEmptied, kBackup, kCodeNotOurs},
        {"emptied, copy", kEmptied, kCopy, kCodeNotOurs},
        {"crashed writer's journal, backup", kCrashedWriter, kBackup, 0},
        {"crashed writer's journal, copy", kCrashedWriter, kCopy, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = dir.file("left" + std::to_string(++n) + "/"), source = folder + "hull.VRLP";
        ProjectDAO p;
        p.name = "left behind";
        p.folderPath = folder;
        p.projectFileName = "hull.VRLP";
        ASSERT_EQ(p.create().code, 0);
        for (int k = 0; k < sections; ++k) {
            D2_SectionDAO section;
            section.name = "section " + std::to_string(k);
            ASSERT_EQ(section.save(1).code, 0);
        }
        ASSERT_EQ(HarboraNew::updateCommit().code, 0);
        ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);
        const std::string whole = qemtest::readFile(source);
        ASSERT_GT(whole.size(), 8u * 4096u);  // sections on several pages
        std::map<std::string, std::string> good;
        for (int k = 0; k < 5; ++k) {
            const std::string name = folder + "hull_2020010100000000" + std::to_string(k) + ".vrlpBackup";
            qemtest::writeFile(name, whole);
            good[name] = whole;
        }
        switch (c.spoil) {
        case kCut: fs::resize_file(source, whole.size() - 2048); break;
        case kEmptied: fs::resize_file(source, 0); break;
        case kCrashedWriter: {
            reliability::HelperProcess writer({"crashwrite", source}, dir.path(), QEM_HOSTS_HELPER);
            ASSERT_EQ(writer.wait(), 0);
            ASSERT_TRUE(fs::exists(source + "-journal"));
            ASSERT_NE(qemtest::readFile(source), whole);  // pages spilled into the file
            break;
        }
        }
        const std::string spoiled = qemtest::readFile(source);
        const std::string copies = dir.file("copies" + std::to_string(n) + "/");
        fs::create_directories(copies);

        qemtest::LogCapture log;
        testing::internal::CaptureStdout();
        const ResultMsg r = c.op == kBackup ? p.backupProjectFile() : p.copyProjectFolder(copies, "copy.VRLP");
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(r.code, c.code) << r.msg;
        std::vector<std::string> projectFolder, copyFolder;
        FolderHelper::FilesInFolder(folder, projectFolder);
        FolderHelper::FilesInFolder(copies, copyFolder);
        std::printf("%s: code %d %s; project folder %zu files, copies %zu\n", c.what, r.code, r.msg.c_str(),
                    projectFolder.size(), copyFolder.size());

        if (c.code != 0) {
            const std::string head = c.op == kBackup ? "copyFile失败。from: " + source + "   To: " + folder + "hull_"
                                                     : "copyFile文件()失败:" + source + " [TO] " + copies + "copy.VRLP";
            EXPECT_EQ(r.msg.compare(0, head.size(), head), 0) << r.msg;
            EXPECT_TRUE(log.hasError(c.op == kBackup ? "ProjectDAO::backupProjectFile()" : "ProjectDAO::copyFile()",
                                     r.msg));
            EXPECT_TRUE(log.hasError("FileHelper::copyDatabaseFile()"));  // the copy's own reason
            // Nothing published or pruned, no temporary file left, the project as it was.
            EXPECT_EQ(printed, "");
            EXPECT_EQ(projectFolder.size(), 6u);
            EXPECT_TRUE(copyFolder.empty());
            for (const auto& [path, bytes] : good) EXPECT_TRUE(qemtest::readFile(path) == bytes) << path;
            EXPECT_TRUE(qemtest::readFile(source) == spoiled);
            continue;
        }
        // The crashed write was rolled back in the project, and the copy
        // holds the committed rows only.
        std::string copy = copies + "copy.VRLP";
        if (c.op == kBackup) {
            for (const std::string& name : projectFolder)
                if (name.size() > 11 && name.substr(name.size() - 11) == ".vrlpBackup" && good.count(folder + name) == 0)
                    copy = folder + name;
            // Six backups now: the oldest good one goes, as after every backup.
            EXPECT_EQ(printed, folder + "hull_20200101000000000.vrlpBackup\n");
            EXPECT_EQ(projectFolder.size(), 6u);
        } else {
            EXPECT_EQ(copyFolder, std::vector<std::string>{"copy.VRLP"});
            EXPECT_EQ(printed, "");
        }
        EXPECT_FALSE(fs::exists(source + "-journal"));
        for (const std::string& file : {source, copy}) {
            SCOPED_TRACE(file);
            EXPECT_EQ(reliability::integrityCheck(file), "ok");
            EXPECT_EQ(reliability::rowCount(file, "T_D2_Section_14"), sections);
            EXPECT_EQ(reliability::rowCount(file, "sqlite_master WHERE name = 'crashed_write'"), 0);
        }
    }
}
