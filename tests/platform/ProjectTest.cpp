// Projects, tasks and the project-management records on real files.
#include "FacadeFixture.h"
#include "FacadeTestSupport.h"

#include "D2_SectionDAO.h"
#include "FileHelper.h"
#include "FolderToDelDAO.h"
#include "HBRService.h"
#include "HarboraNew.h"
#include "OwnedList.h"
#include "LogManager.h"
#include "ProjectDAO.h"
#include "ProjectOpenedDAO.h"
#include "SoftwareOperatorDAO.h"
#include "StringHelper.h"
#include "TaskDAO.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using qemtest::FacadeTest;
using qemtest::addNewerVersion;

namespace {

// Fills keep and hands back its pointers as a plain list. The records belong to keep, so the
// caller must hold keep for as long as it reads the returned list, which is why each call site
// declares it in the same scope.
std::list<ProjectOpenedDAO*> openedRecords(OwnedList<ProjectOpenedDAO>& keep) {
    ProjectOpenedDAO::FindAll(keep);
    return keep;
}

// Counts over a read-only connection of its own, so a row that another connection has written but
// not committed is not in the result. That makes the count a check on commits as well as on
// inserts. A file that cannot be opened or a table that does not exist gives -1, which is distinct
// from the 0 of an empty table.
int countRows(const std::string& file, const std::string& table) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM \"" + table + "\"").c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    // The statement goes before the connection, because sqlite3_close refuses to close while a
    // statement is still unfinalized. If the prepare failed, st is null and sqlite3_finalize does
    // nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// Returns the first row of SQLite's own check, which is "ok" for a sound file. If the check cannot
// be run the result stays empty, so comparing with "ok" fails for an unreadable file too.
std::string integrity(const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Every row of a table as text, in id order, through a connection of the
// test's own; "unreadable" when the table cannot be read.
std::string tableText(const std::string& file, const std::string& table) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    std::string out = "unreadable";
    if (sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\" ORDER BY id").c_str(), -1, &st, nullptr) ==
        SQLITE_OK) {
        out.clear();
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const unsigned char* t = sqlite3_column_text(st, c);
                out += (t != nullptr ? reinterpret_cast<const char*>(t) : "NULL") + std::string("|");
            }
            out += "\n";
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Names of the backups (".vrlpBackup") in a folder.
std::set<std::string> backupsIn(const std::string& folder) {
    std::vector<std::string> names;
    FolderHelper::FilesInFolder(folder, names);
    // A set, so that two listings can be compared by membership whatever order the folder was read
    // in.
    std::set<std::string> backups;
    for (const std::string& n : names)
        if (StringHelper::stringEndWith(n, ".vrlpBackup")) backups.insert(n);
    return backups;
}

// Permission bits of a file.
unsigned modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0u;
}

// Bits `mode` as a new file gets them under the process's umask.
unsigned lessUmask(unsigned mode) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mode & ~static_cast<unsigned>(mask);
}

// Fixture for project and task files on disk. Each test gets a default top folder of its own
// inside the fixture's directory, so the files and folders it finds there are the ones it made.
class ProjectTest : public FacadeTest {
protected:
    // The base set-up must run first, before the default top folder is registered with HarboraNew.
    // A fatal assertion here keeps the test body from running with a different top folder.
    void SetUp() override {
        FacadeTest::SetUp();
        top = dir.file("projects/");
        fs::create_directories(top);
        ASSERT_EQ(HarboraNew::setDefaultProjectTopFolder(top).code, 0);
    }

    // Leaves folderPath blank, so create() derives it from the default top folder and the name:
    // "Bulker" becomes top + "Bulker/". On success p holds the derived folder and its row id, and
    // the new file is the current work database.
    ResultMsg newProject(ProjectDAO& p, const std::string& name, const std::string& file = "hull.VRLP") {
        p.name = name;
        p.projectFileName = file;
        p.folderPath = "";
        return p.create();
    }

    // Ends with a slash, so tests append a project name to it directly.
    std::string top;
};

// Follows one project through create, save, a flag change and a reopen. After each step it
// compares up to three places that must agree: the object, the row in the project file and the
// opened-project record in the management file.
TEST_F(ProjectTest, CreateSaveReopenKeepsRowAndOpenedRecordInStep) {
    ProjectDAO p;
    ResultMsg r = newProject(p, "Bulker");
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(p.folderPath, top + "Bulker/");
    EXPECT_GT(p.ID, 0);
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), top + "Bulker/hull.VRLP");
    // Creation, first opening and first edit share one time stamp, in the combined field and in
    // the separate year and second fields.
    EXPECT_EQ(p.createTime, p.openTime);
    EXPECT_EQ(p.createYear, p.openYear);
    EXPECT_EQ(p.createSec, p.editSec);
    EXPECT_EQ(p.dP_RVersion, HarboraNew::getReleaseVersion());
    int newest = 0;
    EXPECT_EQ(0, HarboraNew::getCurrHBRConfigMDM()->getCurrMaxVersionNoFromDB(newest, "M_ProjectData").code);
    // The project stores the model version as text, so the number read from the config database is
    // converted before the comparison.
    EXPECT_EQ(p.dB_MVersion, std::to_string(newest));

    {
        // The block ends the life of these records, so the later checks have to read the
        // management file again instead of looking at old objects.
        OwnedList<ProjectOpenedDAO> keep;
        auto opened = openedRecords(keep);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened.front()->folderPath, p.folderPath);
        EXPECT_EQ(opened.front()->createTime, p.createTime);
        EXPECT_EQ(opened.front()->fixed, 1);
    }

    // Save twice with noCommit 1: still one row, committed.
    p.calculator = "李工";
    ASSERT_EQ(p.save(1).code, 0);
    ASSERT_EQ(p.save(1).code, 0);
    EXPECT_EQ(countRows(top + "Bulker/hull.VRLP", "T_Project_1"), 1);

    // The fixed flag goes into the opened-project record only.
    ASSERT_EQ(p.updateFixedFlag(0).code, 0);
    {
        OwnedList<ProjectOpenedDAO> keep;
        auto opened = openedRecords(keep);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened.front()->fixed, 0);
        ProjectDAO* stored = nullptr;
        ASSERT_EQ(ProjectDAO::FindAll(stored).code, 0);
        // FindAll hands over a raw pointer that the caller must delete. The owner takes it before
        // the null check, since a failed ASSERT returns from the test at once.
        std::unique_ptr<ProjectDAO> storedOwner(stored);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->fixed, 1);
    }
    // Takes the work database away from the project file, so the values checked below have to come
    // from what open() reads.
    ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);

    ProjectDAO again;
    // Given without the trailing slash. open() adds it, as the path in the expected log message
    // shows, and so finds the existing opened-project record instead of adding another for the
    // same folder.
    again.folderPath = top + "Bulker";
    again.projectFileName = "hull.VRLP";
    qemtest::LogCapture log;
    r = again.open();
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_TRUE(log.hasMessage("ProjectDAO::Open()打开了project文件：" + top + "Bulker/hull.VRLP"));
    EXPECT_EQ(again.ID, p.ID);
    EXPECT_EQ(again.name, "Bulker");
    EXPECT_EQ(again.calculator, "李工");
    EXPECT_EQ(again.createYear, p.createYear);
    EXPECT_EQ(again.createMonth, p.createMonth);
    EXPECT_EQ(again.editDay, p.editDay);
    std::string model, release;
    EXPECT_EQ(0, again.getVersionInfo(model, release).code);
    EXPECT_EQ(model, p.dB_MVersion);
    EXPECT_EQ(release, HarboraNew::getReleaseVersion());

    OwnedList<ProjectOpenedDAO> keep;
    auto opened = openedRecords(keep);
    ASSERT_EQ(opened.size(), 1u);
    // Reopening refreshes the time in the one existing record: the size stays 1 while openTime
    // follows the second object.
    EXPECT_EQ(opened.front()->openTime, again.openTime);
}

// A project file holding two project rows: the surplus row is deleted (and
// committed) and the file keeps the first row's id with the second's data.
TEST_F(ProjectTest, OpenOfAFileWithTwoProjectRowsKeepsOne) {
    ProjectDAO p;
    ASSERT_EQ(newProject(p, "Twice").code, 0);
    const std::string file = p.folderPath + "hull.VRLP";
    ProjectDAO second;
    second.name = "Second";
    second.calculator = "second row";
    second.folderPath = "/elsewhere/";
    second.projectFileName = "old.VRLP";
    ITableData row;
    // The row goes in through the mapper and the data manager, because save() keeps a project file
    // at one row and could not produce this state. The commit that follows is what lets countRows
    // see 2.
    ProjectMapper().toTableData(row, &second);
    ASSERT_EQ(HarboraNew::getCurrentWorkDBIDM()->addITableData(row, 1).code, 0);
    ASSERT_EQ(HarboraNew::updateCommit().code, 0);
    ASSERT_EQ(countRows(file, "T_Project_1"), 2);
    ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);

    ProjectDAO o;
    o.folderPath = p.folderPath;
    o.projectFileName = "hull.VRLP";
    ResultMsg r = o.open();
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(countRows(file, "T_Project_1"), 1);
    // The result mixes three sources: the id of the first row, the name and calculator of the
    // second, and the folder and file name the project was opened with. The stored "/elsewhere/"
    // and "old.VRLP" are replaced by the real location.
    EXPECT_EQ(o.ID, p.ID);
    EXPECT_EQ(o.name, "Second");
    EXPECT_EQ(o.calculator, "second row");
    EXPECT_EQ(o.folderPath, p.folderPath);
    EXPECT_EQ(o.projectFileName, "hull.VRLP");
    // Reads the row back to show that the merged values were written to the file and are not just
    // in the object that open() filled.
    ProjectDAO* stored = nullptr;
    ASSERT_EQ(ProjectDAO::FindAll(stored).code, 0);
    std::unique_ptr<ProjectDAO> storedOwner(stored);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->ID, p.ID);
    EXPECT_EQ(stored->name, "Second");
    EXPECT_EQ(stored->folderPath, p.folderPath);
}

// A project file holds one project row. Where that row cannot be read, or the
// file is no project at all, open (and a save) refuse and write nothing: not
// a second project row, not an opened-project record.
TEST_F(ProjectTest, OpenRefusesWithoutWritingWhereTheProjectRowCannotBeRead) {
    const std::string manage = dir.file("HBRProjectManage.hbr");
    const std::string noPlugin = dir.file("no-plugin/");
    fs::create_directories(noPlugin);
    struct Case {
        const char* what;
        const char* pluginDir;  // QEM_PLUGIN_DIR while refused, or null
        std::string text;       // found in the refusal
        bool task;              // a task file given as a project
    };
    const std::vector<Case> cases = {
        // The finder refuses a table wider than a row.
        {"project table unreadable", nullptr, "保存项目文件名及路径信息至项目文件失败！ERROR: ", false},
        {"plug-in not loadable", noPlugin.c_str(), "获取libQEM_DataCreator.so失败", false},
        {"task file", nullptr, "项目无法打开！ 文件不是项目文件（数据模型为TD）。", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "P" + std::to_string(++n);
        std::string folder, fileName;
        if (c.task) {
            TaskDAO t;
            t.name = name;
            t.folderPath = top + name;
            t.taskFileName = "t.vrlt";
            ASSERT_EQ(t.create().code, 0);
            folder = t.folderPath;
            fileName = t.taskFileName;
        } else {
            ProjectDAO p;
            ASSERT_EQ(newProject(p, name).code, 0);
            ASSERT_GT(p.createYear, 0);
            folder = p.folderPath;
            fileName = p.projectFileName;
        }
        const std::string file = folder + fileName;
        ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);
        if (!c.task && c.pluginDir == nullptr) {
            std::string wide = "BEGIN;";
            for (int k = 0; k < 60; ++k) wide += " ALTER TABLE T_Project_1 ADD COLUMN CWide" + std::to_string(k) + "_1;";
            ASSERT_NO_THROW(qemtest::execSql(file, wide + " COMMIT;"));
        }
        const std::string rows = tableText(file, "T_Project_1");
        const std::string tasks = tableText(file, "T_TaskInfo_1");
        const std::string opened = tableText(manage, "T_ProjectOpened_1");
        ASSERT_EQ(countRows(file, "T_Project_1"), c.task ? 0 : 1);
        {
            std::optional<qemtest::ScopedEnv> env;
            if (c.pluginDir != nullptr) env.emplace("QEM_PLUGIN_DIR", c.pluginDir);
            for (int attempt = 0; attempt < 2; ++attempt) {
                ProjectDAO o;
                o.folderPath = folder;
                o.projectFileName = fileName;
                qemtest::LogCapture log;
                ResultMsg r = o.open();
                // A row that cannot be read is logged; a file of another model is a refusal.
                EXPECT_EQ(log.hasError("ProjectDAO::open()", r.msg), !c.task) << r.msg;
                EXPECT_EQ(r.code, 1) << attempt;
                EXPECT_NE(r.msg.find(c.text), std::string::npos) << r.msg;
                if (c.task) {
                    EXPECT_NE(r.msg.find(file), std::string::npos) << r.msg;
                }
                // A new object's save on whatever is open is refused as well.
                ProjectDAO fresh;
                fresh.name = "fresh";
                fresh.folderPath = folder;
                const ResultMsg saved = fresh.save(0);
                EXPECT_NE(saved.code, 0);
                if (!c.task) {
                    EXPECT_EQ(saved.msg.rfind("保存项目文件基本信息失败！ERROR: ", 0), 0u) << saved.msg;
                    EXPECT_TRUE(log.hasError("ProjectDAO::save()", saved.msg));
                }
            }
        }
        EXPECT_EQ(tableText(file, "T_Project_1"), rows);
        EXPECT_EQ(tableText(file, "T_TaskInfo_1"), tasks);
        EXPECT_EQ(tableText(manage, "T_ProjectOpened_1"), opened);
        if (c.task) {
            EXPECT_EQ(HarboraNew::getCurrentWorkDB(), "");
        }
        ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);

        if (c.pluginDir != nullptr) {
            // With the plug-in back the project opens with its own row: its
            // creation date and versions are the ones stored at creation.
            ProjectDAO o;
            o.folderPath = folder;
            o.projectFileName = fileName;
            ResultMsg r = o.open();
            ASSERT_EQ(r.code, 0) << r.msg;
            EXPECT_EQ(countRows(file, "T_Project_1"), 1);
            EXPECT_EQ(o.name, name);
            EXPECT_GT(o.createYear, 2000);
            EXPECT_EQ(o.dP_RVersion, HarboraNew::getReleaseVersion());
            EXPECT_FALSE(o.dB_MVersion.empty());
            ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);
        }
    }
}

// A find that succeeds and finds no row lets open store the object as the row.
TEST_F(ProjectTest, OpenOfAFileWithoutAProjectRowStoresOne) {
    ProjectDAO p;
    ASSERT_EQ(newProject(p, "Empty").code, 0);
    const std::string file = p.folderPath + p.projectFileName;
    ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);
    ASSERT_NO_THROW(qemtest::execSql(file, "DELETE FROM T_Project_1;"));

    ProjectDAO o;
    o.name = "Refilled";
    o.folderPath = p.folderPath;
    o.projectFileName = p.projectFileName;
    ResultMsg r = o.open();
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(countRows(file, "T_Project_1"), 1);
    ProjectDAO* stored = nullptr;
    ASSERT_EQ(ProjectDAO::FindAll(stored).code, 0);
    std::unique_ptr<ProjectDAO> storedOwner(stored);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->name, "Refilled");
    EXPECT_EQ(stored->ID, o.ID);
}

// projectFilePath() returns the full path and also rewrites folderPath to its normal form.
// "/abs//y/../z" loses the doubled slash and the "y/.." pair and gains a closing slash, giving
// "/abs/z/".
TEST_F(ProjectTest, ProjectFolderIsAbsoluteAndNormalised) {
    struct Case {
        std::string folder, name, expected;
    };
    const std::vector<Case> cases = {
        {"  ", "Named", top + "Named/"},        // blank: the default top folder + the name
        {"rel/x", "P", dir.path() + "rel/x/"},  // relative to the working directory
        {"/abs//y/../z", "P", "/abs/z/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        ProjectDAO p;
        p.folderPath = c.folder;
        p.name = c.name;
        p.projectFileName = "f.VRLP";
        EXPECT_EQ(p.projectFilePath(), c.expected + "f.VRLP");
        EXPECT_EQ(p.folderPath, c.expected);
    }
}

TEST_F(ProjectTest, NewProjectReportsDashesForVersions) {
    ProjectDAO p;
    std::string a, b;
    // An object that was neither created nor opened has no versions to report. This counts as
    // success with "--" placeholders, so callers must not take code 0 as proof that a version was
    // found.
    EXPECT_EQ(p.getVersionInfo(a, b).code, 0);
    EXPECT_EQ(a, "--");
    EXPECT_EQ(b, "--");
}

TEST_F(ProjectTest, RefusalsHaveNoSideEffects) {
    struct Case {
        const char* what;
        std::string name, file, folder;
        // Free space to simulate during create(), in KiB; -1 turns the simulation off. The
        // disk-full case uses 1024 KiB, which is 1 MiB and far below the 2 GiB (2097152 KiB) that
        // create() asks for.
        double freeKiB;
        std::string msgPrefix;
    };
    ProjectDAO existing;
    // Serves two purposes: its file is the one the "file exists" case collides with, and it gives
    // the work database a real path that a refused create() could wrongly replace.
    ASSERT_EQ(newProject(existing, "Existing").code, 0);
    const std::string before = HarboraNew::getCurrentWorkDB();

    const std::vector<Case> cases = {
        {"blank name", "   ", "a.VRLP", "", -1, "项目无法建立！ 项目名不能为空。"},
        {"empty file", "P", "", "", -1, "项目无法建立！ 项目文件名不能为空。"},
        {"name with slash", "a/b", "a.VRLP", "", -1, "项目无法建立！ 项目名无效"},
        {"name dot dot", "..", "a.VRLP", "", -1, "项目无法建立！ 项目名无效"},
        {"file with slash", "P", "../a.VRLP", "", -1, "项目无法建立！ 项目文件名无效"},
        {"file exists", "Existing", "hull.VRLP", "", -1, "项目无法建立！ 项目文件已存在。"},
        {"disk full", "Full", "a.VRLP", "", 1024.0, "ProjectDAO::create()失败：磁盘空间不足2G. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiskHelper::setSimulatedFreeKiB(c.freeKiB);
        ProjectDAO p;
        p.name = c.name;
        p.projectFileName = c.file;
        p.folderPath = c.folder;
        ResultMsg r = p.create();
        // Reset straight after the call, so that the simulated amount cannot leak into the next
        // case or another test.
        DiskHelper::setSimulatedFreeKiB(-1);
        EXPECT_NE(r.code, 0);
        // Compares just the start of the message, as some refusals add details after it. A message
        // shorter than the prefix compares as unequal, so it fails the check without an exception.
        EXPECT_EQ(r.msg.compare(0, c.msgPrefix.size(), c.msgPrefix), 0) << r.msg;
        EXPECT_EQ(p.ID, -1);
        EXPECT_EQ(HarboraNew::getCurrentWorkDB(), before);
    }
    // Nothing but the existing project was created under the top folder.
    std::vector<std::string> names;
    // A refused project would show up here as a folder "P" or "Full". Directory order is
    // unspecified, which does not matter while a single name is expected.
    for (const auto& e : fs::directory_iterator(top)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Existing"});
}

TEST_F(ProjectTest, OpenRefusalsLeaveTheWorkDatabase) {
    struct Case {
        const char* what;
        std::string file, folder;
        std::string msg;  // exact, or a prefix when `prefixOnly`
        bool prefixOnly;
    };
    const std::string before = HarboraNew::getCurrentWorkDB();
    const std::vector<Case> cases = {
        {"blank file", "   ", top, "项目无法打开！ 项目文件名不能为空。", false},
        {"file with slash", "../hull.VRLP", top, "项目无法打开！ 项目文件名无效", true},
        {"file dot dot", "..", top, "项目无法打开！ 项目文件名无效", true},
        {"missing file", " x.VRLP ", " " + top + "Nowhere ", "项目无法打开！ 项目文件不存在。" + top + "Nowhere/x.VRLP",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectDAO p;
        p.projectFileName = c.file;
        p.folderPath = c.folder;
        ResultMsg r = p.open();
        // The missing-file case also covers trimming: " x.VRLP " and the padded folder appear in
        // the message as one clean path, top + "Nowhere/x.VRLP", so the spaces are removed before
        // the file is looked for.
        EXPECT_EQ(r.code, 1);
        if (c.prefixOnly) {
            EXPECT_EQ(r.msg.compare(0, c.msg.size(), c.msg), 0) << r.msg;
        } else {
            EXPECT_EQ(r.msg, c.msg);
        }
        EXPECT_EQ(p.ID, -1);
        EXPECT_EQ(HarboraNew::getCurrentWorkDB(), before);
    }
    // Looking for a file in a folder that does not exist must not create that folder.
    EXPECT_FALSE(fs::exists(top + "Nowhere"));
}

TEST_F(ProjectTest, TaskRefusalsHaveNoSideEffects) {
    // This task's file is the target of the "file exists" case, and it makes the work database a
    // known path that each refusal has to leave in place.
    TaskDAO existing;
    existing.name = "Existing";
    existing.folderPath = dir.file("tasks");
    existing.taskFileName = "t.vrlt";
    ASSERT_EQ(existing.create().code, 0);
    const std::string before = HarboraNew::getCurrentWorkDB();
    const std::string fresh = dir.file("fresh");  // a folder that must not appear
    const std::string tasks = dir.file("tasks/");

    enum Op { Create, Open };
    struct Case {
        const char* what;
        Op op;
        std::string name, folder, file;
        std::string msg;  // exact, or a prefix when `prefixOnly`
        bool prefixOnly;
        // These record how far each call got. create() checks the name before it touches the other
        // members, so a blank name leaves " t.vrlt " untrimmed, while a blank file name is found
        // after both are trimmed. open() trims first, so even its blank-name case ends with
        // "t.vrlt". The closing slash is added to the folder once the names have passed, as in the
        // "file exists" and "missing file" cases.
        std::string folderAfter, fileAfter;  // the members after the refusal
    };
    const std::vector<Case> cases = {
        {"create: blank name", Create, "  ", "  " + fresh, " t.vrlt ", "任务无法建立！ 任务名不能为空。", false,
         "  " + fresh, " t.vrlt "},
        {"create: blank folder", Create, "T", "  ", " t.vrlt ", "任务无法建立！ 任务文件夹路径不能为空。", false, "",
         " t.vrlt "},
        {"create: blank file", Create, "T", fresh, "  ", "任务无法建立！ 任务文件名不能为空。", false, fresh, ""},
        {"create: name with slash", Create, "a/b", fresh, "t.vrlt", "任务无法建立！ 任务名无效", true, fresh, "t.vrlt"},
        {"create: name dot dot", Create, "..", fresh, "t.vrlt", "任务无法建立！ 任务名无效", true, fresh, "t.vrlt"},
        {"create: name with NUL", Create, std::string("a\0b", 3), fresh, "t.vrlt", "任务无法建立！ 任务名无效", true,
         fresh, "t.vrlt"},
        {"create: file with slash", Create, "T", fresh, "../t.vrlt", "任务无法建立！ 任务文件名无效", true, fresh,
         "../t.vrlt"},
        {"create: file dot", Create, "T", fresh, ".", "任务无法建立！ 任务文件名无效", true, fresh, "."},
        {"create: file exists", Create, "T", dir.file("tasks"), "t.vrlt",
         "任务无法建立！ 项目文件已存在。" + tasks + "t.vrlt", false, tasks, "t.vrlt"},
        {"open: blank name", Open, " ", " " + tasks, " t.vrlt", "任务无法打开！ 任务名不能为空。", false, tasks,
         "t.vrlt"},
        {"open: blank folder", Open, "T", " ", "t.vrlt", "任务无法打开！ 任务文件夹路径不能为空。", false, "", "t.vrlt"},
        {"open: blank file", Open, "T", tasks, " ", "任务无法打开！ 任务文件名不能为空。", false, tasks, ""},
        {"open: file with slash", Open, "T", fresh, "../tasks/t.vrlt", "任务无法打开！ 任务文件名无效", true, fresh,
         "../tasks/t.vrlt"},
        {"open: missing file", Open, "T", fresh, "t.vrlt", "任务无法打开！ 任务文件不存在。" + fresh + "/t.vrlt",
         false, fresh + "/", "t.vrlt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaskDAO t;
        t.name = c.name;
        t.folderPath = c.folder;
        t.taskFileName = c.file;
        ResultMsg r = c.op == Create ? t.create() : t.open();
        EXPECT_EQ(r.code, 1);
        if (c.prefixOnly) {
            EXPECT_EQ(r.msg.compare(0, c.msg.size(), c.msg), 0) << r.msg;
        } else {
            EXPECT_EQ(r.msg, c.msg);
        }
        EXPECT_EQ(t.folderPath, c.folderAfter);
        EXPECT_EQ(t.taskFileName, c.fileAfter);
        EXPECT_EQ(t.ID, -1);
        EXPECT_EQ(HarboraNew::getCurrentWorkDB(), before);
        // Checked after every case, because the cases share this folder: one left behind by an
        // earlier refusal would change the conditions for those after it.
        EXPECT_FALSE(fs::exists(fresh));
    }
    // Neither the create() aimed at this file nor the open() that reached for it through
    // "../tasks/" has added or removed a task row.
    EXPECT_EQ(countRows(tasks + "t.vrlt", "T_TaskInfo_1"), 1);
}

// createNewHBR fails when the config database does not know the model: a
// folder made for the new file goes again, one that was there stays.
TEST_F(ProjectTest, FailedFileCreationRemovesOnlyTheFolderItMade) {
    const std::string bare = dir.file("bare.hbr");
    // The helper reports problems with fatal assertions, which return from the helper alone. The
    // wrapper carries such a failure over to this test, so it does not go on with a half-built
    // config.
    ASSERT_NO_FATAL_FAILURE(facadetest::buildConfig(bare, {1, 0, 0}));
    ASSERT_EQ(HarboraNew::setCurrHBRConfigDB(bare).code, 0);
    const std::string before = HarboraNew::getCurrentWorkDB();
    // The folder for the two "folder there" cases. Both use it, so the task case must leave it in
    // place for the project case to start from the same state.
    fs::create_directories(dir.file("was/there"));

    struct Case {
        const char* what;
        bool task;
        std::string folder;
        bool folderAfter;
        // Tasks put their own text before the error of createNewHBR, while projects pass that
        // error on as it is. The remainder of the message is the same for both and is added in the
        // check.
        std::string prefix;
    };
    const std::vector<Case> cases = {
        {"task, new folder", true, dir.file("new/t"), false, "建立任务数据库文件失败。HarboraNew::createNewHBR() ERROR: "},
        {"task, folder there", true, dir.file("was/there"), true,
         "建立任务数据库文件失败。HarboraNew::createNewHBR() ERROR: "},
        {"project, new folder", false, dir.file("new/p"), false, "HarboraNew::createNewHBR() ERROR: "},
        {"project, folder there", false, dir.file("was/there"), true, "HarboraNew::createNewHBR() ERROR: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResultMsg r;
        if (c.task) {
            TaskDAO t;
            t.name = "T";
            t.folderPath = c.folder;
            t.taskFileName = "t.vrlt";
            r = t.create();
        } else {
            ProjectDAO p;
            p.name = "P";
            p.folderPath = c.folder;
            p.projectFileName = "p.VRLP";
            r = p.create();
        }
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.msg, c.prefix + "ERROR：获取PM模型的最大版本号失败!");
        // Tells a folder the call made from one it found: "new/t" has to be gone again,
        // "was/there" has to remain. The file itself must be absent in both situations.
        EXPECT_EQ(fs::exists(c.folder), c.folderAfter);
        EXPECT_FALSE(fs::exists(c.folder + "/t.vrlt"));
        EXPECT_FALSE(fs::exists(c.folder + "/p.VRLP"));
        EXPECT_EQ(HarboraNew::getCurrentWorkDB(), before);
    }
}

TEST_F(ProjectTest, OpenOfMissingFileForgetsTheFolderOnlyWhenTheFolderIsThere) {
    ProjectDAO a, b;
    ASSERT_EQ(newProject(a, "A").code, 0);
    ASSERT_EQ(newProject(b, "B").code, 0);
    fs::remove(top + "A/hull.VRLP");  // folder stays, file gone
    fs::remove_all(top + "B");        // folder gone

    ProjectDAO oa;
    oa.folderPath = top + "A";
    oa.projectFileName = "hull.VRLP";
    // The folder is there but the file is not, so the project is taken as gone and its
    // opened-project record is removed along with the refusal.
    EXPECT_EQ(oa.open().code, 1);
    ProjectDAO ob;
    ob.folderPath = top + "B";
    ob.projectFileName = "hull.VRLP";
    // Here the folder itself cannot be found. The open fails with the same code, but the record is
    // kept, so the project stays in the list of opened ones.
    EXPECT_EQ(ob.open().code, 1);

    OwnedList<ProjectOpenedDAO> keep;
    auto opened = openedRecords(keep);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front()->folderPath, top + "B/");
}

TEST_F(ProjectTest, FolderPathMatchIsExact) {
    // Pairs that a loose comparison would mix up. In an SQL LIKE pattern "_" matches any one
    // character and "%" any run, so "/p/a_b/" would also find "/p/aXb/". Ship and ship differ in
    // case alone, and the quote in "it's" would end an SQL string if it were not escaped or bound.
    const std::vector<std::string> paths = {"/p/a_b/", "/p/aXb/", "/p/Ship/", "/p/ship/", "/p/it's/", "/p/100%/"};
    for (const auto& path : paths) {
        ProjectOpenedDAO o;
        o.folderPath = path;
        ASSERT_EQ(o.save(0).code, 0) << path;
    }
    for (const auto& path : paths) {
        OwnedList<ProjectOpenedDAO> keep;
        EXPECT_EQ(ProjectOpenedDAO::FindByPath(path, keep), 0);
        ASSERT_EQ(keep.size(), 1u) << path;
        EXPECT_EQ(keep.front()->folderPath, path);
    }
    // Deleting by path removes only that folder's record.
    ProjectOpenedDAO byPath;
    // Without the closing slash and without an id. delself() brings the path to its stored form
    // "/p/a_b/" before it looks for the record, and of the six records five remain.
    byPath.folderPath = "/p/a_b";
    EXPECT_EQ(byPath.delself(0).code, 0);
    OwnedList<ProjectOpenedDAO> keep;
    EXPECT_EQ(openedRecords(keep).size(), paths.size() - 1);
}

TEST_F(ProjectTest, OpenedRecordSaveKeepsOneRowPerFolder) {
    ProjectOpenedDAO first;
    first.folderPath = "/p/x/";
    ASSERT_EQ(first.save(0).code, 0);
    // A second stored row of the same folder, as an older release could leave it.
    {
        ProjectOpenedDAO dup;
        dup.folderPath = "/p/x/";
        ITableData row;
        // Written through the mapper, since save() would find the row of this folder and reuse it
        // instead of adding a second.
        ProjectOpenedMapper().toTableData(row, &dup);
        ASSERT_EQ(HarboraNew::getCurrHBRProjectManageIDM()->addITableData(row, 1).code, 0);
        ASSERT_EQ(HarboraNew::updateCommit().code, 0);
        ASSERT_EQ(countRows("./HBRProjectManage.hbr", "T_ProjectOpened_1"), 2);
    }
    ProjectOpenedDAO second;
    second.folderPath = "/p/x/";
    second.name = "renamed";
    ASSERT_EQ(second.save(1).code, 0);  // always commits
    // save() takes over the id of the row that was there first and removes the surplus one, so ids
    // held elsewhere for this folder stay valid.
    EXPECT_EQ(second.ID, first.ID);
    EXPECT_EQ(countRows("./HBRProjectManage.hbr", "T_ProjectOpened_1"), 1);  // committed
    OwnedList<ProjectOpenedDAO> keep;
    auto all = openedRecords(keep);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front()->name, "renamed");
    EXPECT_EQ(all.front()->ID, first.ID);

    ProjectOpenedDAO blank;
    blank.folderPath = "   ";
    // A blank path names no record. The call succeeds without a message and leaves the trimmed,
    // empty path in the object.
    ResultMsg r = blank.delself(0);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.msg, "");
    EXPECT_EQ(blank.folderPath, "");
}

TEST_F(ProjectTest, SoftwareOperatorsAndFoldersToDelete) {
    SoftwareOperatorDAO op;
    EXPECT_EQ(op.name, "new operator");
    op.name = "王五";
    ASSERT_EQ(op.save(0).code, 0);
    OwnedList<SoftwareOperatorDAO> ops;
    // An entry that is there before the search. FindAll appends to the list and does not clear it,
    // so the size becomes 2 and the stored operator is the last one. The list takes ownership of
    // the new object.
    ops.push_back(new SoftwareOperatorDAO());
    EXPECT_EQ(SoftwareOperatorDAO::FindAll(ops), 0);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops.back()->name, "王五");

    // The nested folder makes the deletion recursive: delself() removes the folder tree as well as
    // the record, then sets the id back to -1.
    fs::create_directories(dir.file("gone/sub"));
    FolderToDelDAO f;
    f.path = dir.file("gone");
    ASSERT_EQ(f.save(0).code, 0);
    EXPECT_EQ(f.delself(0).code, 0);
    EXPECT_FALSE(fs::exists(dir.file("gone")));
    EXPECT_EQ(f.ID, -1);

    // A relative path is refused by the guarded deletion; the record stays.
    fs::create_directories(dir.file("keep"));
    FolderToDelDAO rel;
    // The working directory is the fixture's directory, so "keep" would resolve to the folder just
    // made. That it survives shows the refusal comes from the form of the path and not from a
    // missing folder.
    rel.path = "keep";
    ASSERT_EQ(rel.save(0).code, 0);
    ResultMsg r = rel.delself(0);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.msg, "FolderHelper::DelDir(keep) ERROR.");
    EXPECT_TRUE(fs::exists(dir.file("keep")));
    EXPECT_GT(rel.ID, 0);
}

TEST_F(ProjectTest, BackupsKeepTheNewestFiveOfThisProjectOnly) {
    ProjectDAO p;
    ASSERT_EQ(newProject(p, "Tanker").code, 0);
    const std::string folder = p.folderPath;
    // Five older backups of this project, and two of a project whose name
    // shares the stem.
    for (int k = 0; k < 5; ++k)
        qemtest::writeFile(folder + "hull_2020010100000000" + std::to_string(k) + ".vrlpBackup", "old");
    qemtest::writeFile(folder + "hull2_20200101000000000.vrlpBackup", "other");
    qemtest::writeFile(folder + "hull_notastamp.vrlpBackup", "odd");

    // A pending write is not part of the backup.
    ProjectDAO pending;
    pending.projectFileName = "pending";
    InstanceDataManager* idm = HarboraNew::getCurrentWorkDBIDM();
    ASSERT_NE(idm, nullptr);
    ITableData row;
    ProjectMapper().toTableData(row, &pending);
    ASSERT_EQ(idm->addITableData(row, 1).code, 0);

    const std::set<std::string> earlier = backupsIn(folder);
    qemtest::LogCapture log;
    testing::internal::CaptureStdout();
    ResultMsg r = p.backupProjectFile();
    std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(r.msg, "");
    EXPECT_EQ(printed, folder + "hull_20200101000000000.vrlpBackup\n");
    EXPECT_TRUE(log.hasMessage("ProjectDAO::backupProjectFile() 已清理文件： " + folder +
                               "hull_20200101000000000.vrlpBackup"));
    EXPECT_FALSE(fs::exists(folder + "hull_20200101000000000.vrlpBackup"));
    EXPECT_TRUE(fs::exists(folder + "hull_20200101000000004.vrlpBackup"));
    EXPECT_TRUE(fs::exists(folder + "hull2_20200101000000000.vrlpBackup"));
    EXPECT_TRUE(fs::exists(folder + "hull_notastamp.vrlpBackup"));

    // The one new backup: hull_ + a 17-digit time stamp + .vrlpBackup.
    std::vector<std::string> added;
    for (const std::string& n : backupsIn(folder))
        if (!earlier.count(n)) added.push_back(n);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added.front().size(), std::string("hull_").size() + 17 + std::string(".vrlpBackup").size());
    const std::string backup = folder + added.front();
    EXPECT_EQ(integrity(backup), "ok");
    EXPECT_EQ(countRows(backup, "T_Project_1"), 1);
    // Whoever can read the project can read its backup.
    EXPECT_EQ(modeOf(backup), modeOf(folder + "hull.VRLP"));
    EXPECT_EQ(0, idm->getPSession()->rollback().code);
}

// Pruning runs only after a successful copy, and only over more than five.
TEST_F(ProjectTest, BackupPrunesOnlyAfterASuccessfulCopy) {
    struct Case {
        const char* name;
        // Number of backups written beforehand. Four plus the new one makes five, which is still
        // within the limit. Six are already over it, but as the copy fails they must all remain.
        int earlier;
        bool removeProjectFile;  // makes the copy fail
        size_t backupsAfter;
    };
    const std::vector<Case> cases = {
        {"FourEarlier", 4, false, 5},
        {"SixEarlierCopyFails", 6, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectDAO p;
        ASSERT_EQ(newProject(p, c.name).code, 0);
        const std::string folder = p.folderPath;
        for (int k = 0; k < c.earlier; ++k)
            qemtest::writeFile(folder + "hull_2020010100000000" + std::to_string(k) + ".vrlpBackup", "old");
        if (c.removeProjectFile) {
            // The work database is moved off the project file before that file is deleted, so the
            // copy meets a missing source.
            ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);
            fs::remove(folder + "hull.VRLP");
        }

        qemtest::LogCapture log;
        testing::internal::CaptureStdout();
        ResultMsg r = p.backupProjectFile();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(backupsIn(folder).size(), c.backupsAfter);
        if (c.removeProjectFile) {
            EXPECT_NE(r.code, 0);
            EXPECT_NE(r.code, 1);  // the copy's own code
            // The target name contains the current time stamp, so the message is checked in two
            // parts: everything up to "hull_" and the ".vrlpBackup" at its end.
            const std::string head = "copyFile失败。from: " + folder + "hull.VRLP   To: " + folder + "hull_";
            EXPECT_EQ(r.msg.compare(0, head.size(), head), 0) << r.msg;
            EXPECT_TRUE(StringHelper::stringEndWith(r.msg, ".vrlpBackup")) << r.msg;
            EXPECT_TRUE(log.hasError("ProjectDAO::backupProjectFile()", r.msg));
        } else {
            EXPECT_EQ(r.code, 0) << r.msg;
            EXPECT_EQ(r.msg, "");
        }
    }
}

TEST_F(ProjectTest, BackupRefusesANameWithoutTheProjectSuffix) {
    ProjectDAO p;
    ASSERT_EQ(newProject(p, "Odd", "odd.db").code, 0);
    ResultMsg r = p.backupProjectFile();
    EXPECT_EQ(r.code, 1);
    std::vector<std::string> names;
    FolderHelper::FilesInFolder(p.folderPath, names);
    // The refusal comes before anything is written: the folder still holds the project file alone.
    EXPECT_EQ(names, std::vector<std::string>{"odd.db"});
}

TEST_F(ProjectTest, CopyProjectFolderRefusesItselfAndExistingTargets) {
    ProjectDAO p;
    ASSERT_EQ(newProject(p, "Copy").code, 0);
    const std::string source = p.folderPath + "hull.VRLP";
    const std::string before = qemtest::readFile(source);
    fs::create_directory_symlink(p.folderPath, dir.file("alias"));
    fs::create_directories(dir.file("target"));
    fs::create_directories(dir.file("linked"));
    fs::create_symlink(source, dir.file("linked/same.VRLP"));  // the source through another path
    qemtest::writeFile(dir.file("target/taken.VRLP"), "taken");
    // A project readable by its group: so is the copy made for a colleague.
    ASSERT_EQ(::chmod(source.c_str(), 0640), 0);

    enum Outcome { SameFolder, CopyFails, Copied };
    struct Case {
        const char* what;
        std::string folder, file;
        Outcome outcome;
    };
    const std::vector<Case> cases = {
        {"own folder", p.folderPath, "other.VRLP", SameFolder},
        {"own folder, other spelling", top + "Copy//", "other.VRLP", SameFolder},
        {"own folder through a symlink", dir.file("alias"), "other.VRLP", SameFolder},
        {"target file exists", dir.file("target"), "taken.VRLP", CopyFails},
        {"target is the source through a symlink", dir.file("linked"), "same.VRLP", CopyFails},
        {"target name with slash", dir.file("target"), "../x.VRLP", CopyFails},
        {"new target", dir.file("target"), "copy.VRLP", Copied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string folder = c.folder;
        FolderHelper::folderPathStrNormalize(folder);
        const std::string target = folder + c.file;
        qemtest::LogCapture log;
        ResultMsg r = p.copyProjectFolder(c.folder, c.file);
        switch (c.outcome) {
        case SameFolder:
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.msg, "copyDir()源路径与目标路径不可以相同:" + p.folderPath + " [TO] " + folder);
            EXPECT_TRUE(log.hasError("ProjectDAO::copyProjectFolder()", r.msg));
            EXPECT_FALSE(fs::exists(p.folderPath + c.file));
            break;
        case CopyFails:
            EXPECT_NE(r.code, 0);
            EXPECT_EQ(r.msg, "copyFile文件()失败:" + source + " [TO] " + target);
            EXPECT_TRUE(log.hasError("ProjectDAO::copyFile()", r.msg));
            break;
        case Copied:
            ASSERT_EQ(r.code, 0) << r.msg;
            EXPECT_EQ(r.msg, "");
            EXPECT_TRUE(log.hasMessage("ProjectDAO::copyFile() 已复制项目文件： " + source + " [TO] " + target));
            EXPECT_EQ(integrity(target), "ok");
            EXPECT_EQ(countRows(target, "T_Project_1"), 1);
            EXPECT_EQ(modeOf(target), lessUmask(modeOf(source)));
            break;
        }
    }
    EXPECT_EQ(qemtest::readFile(source), before);
    EXPECT_EQ(qemtest::readFile(dir.file("target/taken.VRLP")), "taken");
    EXPECT_FALSE(fs::exists(dir.file("x.VRLP")));
}

// A project file cut short on disk (half a page off its end): the backup and
// the copy refuse it with the copy's code and publish nothing, so that no
// damaged copy that looks whole appears, and the good backups all stay.
// A file of the other data model, older than the config's newest version:
// ProjectDAO::open and TaskDAO::open refuse it before switching to it, so the
// file is not upgraded (a host of the older version could no longer open it)
// and the work database is the one the call began with.
TEST_F(ProjectTest, OpenRefusesAFileOfTheOtherModelWithoutChangingIt) {
    ProjectDAO current;
    ASSERT_EQ(newProject(current, "Current").code, 0);
    const std::string work = HarboraNew::getCurrentWorkDB();
    const std::string folder = dir.file("older/");
    fs::create_directories(folder);
    ASSERT_EQ(HarboraNew::createNewHBR("TD", "task.vrlt", folder, "older task").code, 0);
    ASSERT_EQ(HarboraNew::createNewHBR("M_ProjectData", "project.VRLP", folder, "older project").code, 0);
    ASSERT_EQ(HarboraNew::createNewHBR("TD", "task.VRLP", folder, "task named like a project").code, 0);
    ASSERT_NO_FATAL_FAILURE(addNewerVersion(configPath, "TD"));
    ASSERT_NO_FATAL_FAILURE(addNewerVersion(configPath, "M_ProjectData"));

    auto openProject = [&](const std::string& file) {
        ProjectDAO p;
        p.folderPath = folder;
        p.projectFileName = file;
        ResultMsg r = p.open();
        // A host that goes on saving after the refusal writes nothing into the file.
        if (file == "task.VRLP") {
            EXPECT_EQ(p.save(0).code, 0);
        }
        return r;
    };
    auto openTask = [&](const std::string& file) {
        TaskDAO t;
        t.name = "older";
        t.folderPath = folder;
        t.taskFileName = file;
        return t.open();
    };
    struct Case {
        const char* what;
        std::string file;
        std::function<ResultMsg(const std::string&)> open;
        std::string refusal;
    };
    const Case cases[] = {
        {"older task file to ProjectDAO::open", "task.vrlt", openProject, "项目无法打开！ 文件不是项目文件（数据模型为TD）。"},
        {"older project file to TaskDAO::open", "project.VRLP", openTask,
         "任务无法打开！ 文件不是任务文件（数据模型为M_ProjectData）。"},
        {"task file named like a project to ProjectDAO::open, then save", "task.VRLP", openProject,
         "项目无法打开！ 文件不是项目文件（数据模型为TD）。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder + c.file;
        const std::string before = qemtest::readFile(path);
        const ResultMsg r = c.open(c.file);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.msg, c.refusal + path);
        EXPECT_TRUE(qemtest::readFile(path) == before) << "the file was changed";
        EXPECT_EQ(HarboraNew::getCurrentWorkDB(), work);
        EXPECT_EQ(facadetest::identityOf(path).version, 1);
    }
    // A file of the operation's own model opens and is upgraded, as before.
    ProjectDAO older;
    older.folderPath = folder;
    older.projectFileName = "project.VRLP";
    EXPECT_EQ(older.open().code, 0);
    EXPECT_EQ(facadetest::identityOf(folder + "project.VRLP").version, 2);
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), folder + "project.VRLP");
}

// Paths with a NUL byte, from a caller or from a damaged project-management
// file: the backup, the copy and the deletion of a folder to delete pass the
// helpers' refusal on, and the file or folder of the path's prefix is left alone.
TEST_F(ProjectTest, BackupCopyAndFolderDeletionRefuseAPathWithANulByte) {
    // Built by count, since the literal "\0" converted to std::string would stop at the NUL and
    // give an empty string.
    const std::string nul(1, '\0');
    ProjectDAO p;
    ASSERT_EQ(newProject(p, "Nul").code, 0);
    const std::string folder = p.folderPath;
    fs::create_directories(dir.file("target"));
    const std::string victim = dir.file("victim");
    fs::create_directories(victim + "/sub");
    qemtest::writeFile(victim + "/keep.txt", "keep");

    struct Case {
        const char* what;
        // The lambdas capture the locals by reference, so they must run inside this test while
        // folder, victim and p still exist.
        std::function<ResultMsg()> run;
        int code;
    } cases[] = {
        {"backup of a file name with a NUL",
         [&] {
             // Works on a copy, so p keeps its valid file name for the later cases. The changed
             // name still ends in ".VRLP", so the suffix check alone does not catch it, while a C
             // call would read it as "hull.VRLP".
             ProjectDAO q = p;
             q.projectFileName = "hull.VRLP" + nul + ".VRLP";
             return q.backupProjectFile();
         },
         kCodeRefused},
        {"copy into a folder with a NUL", [&] { return p.copyProjectFolder(dir.file("target") + nul + "/x", "c.VRLP"); },
         kCodeRefused},
        {"copy under a name with a NUL", [&] { return p.copyProjectFolder(dir.file("target"), "c.VRLP" + nul + "x"); },
         kCodeRefused},
        {"folder to delete with a NUL",
         [&] {
             FolderToDelDAO f;
             // A C function would see this path end at the NUL, as victim itself, and a recursive
             // delete would take the whole folder. The checks on keep.txt and sub below watch for
             // that.
             f.path = victim + nul + "/sub";
             EXPECT_EQ(f.save(0).code, 0);
             ResultMsg r = f.delself(0);
             EXPECT_GT(f.ID, 0);  // the record stays
             return r;
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResultMsg r = c.run();
        EXPECT_EQ(r.code, c.code) << r.msg;
        EXPECT_EQ(qemtest::readFile(victim + "/keep.txt"), "keep");
        EXPECT_TRUE(fs::exists(victim + "/sub"));
        EXPECT_TRUE(backupsIn(folder).empty());
        // Repeated after every case: a name cut at the NUL would leave "c.VRLP" in this folder.
        EXPECT_TRUE(fs::is_empty(dir.file("target")));
    }
}

TEST_F(ProjectTest, TaskListReadsTasksWithoutSwitchingOrUpgrading) {
    ProjectDAO p;
    ASSERT_EQ(newProject(p, "WithTasks").code, 0);
    const std::string projectFile = HarboraNew::getCurrentWorkDB();

    TaskDAO t1;
    t1.name = "Midship";
    t1.folderPath = p.folderPath + "tasks/t1";
    t1.taskFileName = "mid.vrlt";
    ASSERT_EQ(t1.create().code, 0);
    // A second task file without a task row.
    fs::create_directories(p.folderPath + "tasks/t2");
    ASSERT_EQ(HarboraNew::createNewHBR("TD", "empty.vrlt", p.folderPath + "tasks/t2", "none").code, 0);
    ASSERT_EQ(HarboraNew::setCurrentWorkDB(projectFile, 1).code, 0);

    // The config now knows a newer task model; listing must not upgrade.
    ASSERT_NO_FATAL_FAILURE(addNewerVersion(configPath, "TD"));
    const std::string taskFile = p.folderPath + "tasks/t1/mid.vrlt";
    int type = 0;
    ASSERT_EQ(HarboraNew::CheckWorkDBVersionType(taskFile, type).code, 0);
    ASSERT_EQ(type, 3);  // the file is below the newest version

    OwnedList<TaskDAO> tasks;
    ASSERT_EQ(p.getTaskList(tasks).code, 0);
    EXPECT_EQ(facadetest::identityOf(taskFile).version, 1);
    EXPECT_EQ(facadetest::identityOf(p.folderPath + "tasks/t2/empty.vrlt").version, 1);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks.front()->name, "Midship");
    EXPECT_EQ(tasks.front()->taskFileName, "mid.vrlt");
    EXPECT_EQ(tasks.front()->folderPath, p.folderPath + "tasks/t1/");
    EXPECT_EQ(tasks.front()->ID, -1);
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), projectFile);
}

TEST_F(ProjectTest, FindAllProjectOpenedReportsFileState) {
    ProjectDAO a, b, c;
    ASSERT_EQ(newProject(a, "Here").code, 0);
    ASSERT_EQ(newProject(b, "NoFile").code, 0);
    ASSERT_EQ(newProject(c, "NoFolder").code, 0);
    // Moves the work database away from the last created project before its files are removed from
    // disk.
    ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);
    fs::remove(top + "NoFile/hull.VRLP");
    fs::remove_all(top + "NoFolder");

    OwnedList<ProjectDAO> found;
    ASSERT_EQ(ProjectDAO::FindAllProjectOpened(found).code, 0);
    std::map<std::string, int> state;
    for (ProjectDAO* p : found) state[p->name] = p->fileState;
    // Three states: 1 when folder and file are there, 0 when the folder is there without the file,
    // and -1 when the folder itself is missing. Projects that cannot be opened are still listed.
    EXPECT_EQ(state, (std::map<std::string, int>{{"Here", 1}, {"NoFile", 0}, {"NoFolder", -1}}));
}

TEST_F(ProjectTest, TaskCreateAndOpen) {
    TaskDAO t;
    t.name = "Fore";
    t.folderPath = dir.file("tasks");
    t.taskFileName = "fore.vrlt";
    ResultMsg r = t.create();
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_GT(t.ID, 0);
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), dir.file("tasks/fore.vrlt"));

    TaskDAO o;
    // The name differs from the stored one on purpose. open() finds the existing row by its file,
    // keeps its id and writes the given name into it, so the caller's name wins over the stored
    // name.
    o.name = "Fore renamed";
    o.folderPath = dir.file("tasks");
    o.taskFileName = "fore.vrlt";
    ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);
    r = o.open();
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(o.ID, t.ID);
    EXPECT_EQ(countRows(dir.file("tasks/fore.vrlt"), "T_TaskInfo_1"), 1);
    OwnedList<TaskDAO> rows;
    // Reads the rows through the current work database, which open() has set, and confirms that
    // the new name reached the file as an update and not as a second row.
    ASSERT_EQ(findAllRecords<TaskDAO>(rows).code, 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->name, "Fore renamed");
}

// A host that opens again the project or task it has writes pending on is
// refused at once (its own pending writes hold the file's write lock), told
// so, and keeps them: an open that went through would have dropped them
// unsaid. The same file under another spelling of its path is the same file.
TEST_F(ProjectTest, ReopeningTheFileWithWritesPendingIsRefusedAndKeepsThem) {
    ProjectDAO p;
    ASSERT_EQ(newProject(p, "Bulker").code, 0);
    const std::string path = p.folderPath + p.projectFileName;
    TaskDAO t;
    t.name = "Fore";
    t.folderPath = dir.file("tasks/");
    t.taskFileName = "fore.vrlt";
    ASSERT_EQ(t.create().code, 0);
    const std::string taskPath = t.folderPath + t.taskFileName;
    struct Case {
        const char* what;
        std::string file, prefix;
        std::function<ResultMsg()> open;
    };
    const Case cases[] = {
        {"project", path, "项目无法打开！ ",
         [&] {
             ProjectDAO again;
             again.folderPath = p.folderPath + "./";
             again.projectFileName = p.projectFileName;
             return again.open();
         }},
        {"task", taskPath, "任务无法打开！ ",
         [&] {
             TaskDAO again = t;
             return again.open();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.open().code, 0);
        D2_SectionDAO section;
        section.name = "pending";
        ASSERT_EQ(section.save(1).code, 0);
        const int before = countRows(c.file, D2_SectionDAO::schema().tableName);

        ResultMsg r = c.open();
        EXPECT_EQ(r.code, 1);
        const std::string said = c.prefix + "the host's own writes pending on ";
        const std::string asked =
            " hold its lock: commit them (HarboraNew::updateCommit) or roll them back before opening it again";
        EXPECT_EQ(r.msg.rfind(said, 0), 0u) << r.msg;
        EXPECT_TRUE(r.msg.size() > asked.size() && r.msg.compare(r.msg.size() - asked.size(), asked.size(), asked) == 0)
            << r.msg;
        const std::string opened = HarboraNew::getCurrentWorkDB();
        EXPECT_EQ(opened, c.file);
        r = HarboraNew::updateCommit();
        EXPECT_EQ(r.code, 0) << r.msg;
        EXPECT_EQ(countRows(c.file, D2_SectionDAO::schema().tableName), before + 1);
        r = c.open();  // nothing pending now
        EXPECT_EQ(r.code, 0) << r.msg;
    }
}

}  // namespace
