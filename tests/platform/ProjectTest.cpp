// Projects, tasks and the project-management records on real files.
#include "FacadeFixture.h"

#include "FileHelper.h"
#include "FolderToDelDAO.h"
#include "HBRService.h"
#include "HarboraNew.h"
#include "ProjectDAO.h"
#include "ProjectOpenedDAO.h"
#include "SoftwareOperatorDAO.h"
#include "TaskDAO.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;
using qemtest::FacadeTest;

namespace {

template <class T>
struct Owned {
    std::list<T*> items;
    ~Owned() {
        for (T* t : items) delete t;
    }
};

std::list<ProjectOpenedDAO*> openedRecords(Owned<ProjectOpenedDAO>& keep) {
    ProjectOpenedDAO::FindAll(keep.items);
    return keep.items;
}

int countRows(const std::string& file, const std::string& table) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM \"" + table + "\"").c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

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

class ProjectTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        top = dir.file("projects/");
        fs::create_directories(top);
        ASSERT_EQ(HarboraNew::setDefaultProjectTopFolder(top).code, 0);
    }

    ResultMsg newProject(ProjectDAO& p, const std::string& name, const std::string& file = "hull.VRLP") {
        p.name = name;
        p.projectFileName = file;
        p.folderPath = "";
        return p.create();
    }

    std::string top;
};

TEST_F(ProjectTest, CreateSaveReopenKeepsRowAndOpenedRecordInStep) {
    ProjectDAO p;
    ResultMsg r = newProject(p, "Bulker");
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(p.folderPath, top + "Bulker/");
    EXPECT_GT(p.ID, 0);
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), top + "Bulker/hull.VRLP");
    EXPECT_EQ(p.createTime, p.openTime);
    EXPECT_EQ(p.createYear, p.openYear);
    EXPECT_EQ(p.createSec, p.editSec);
    EXPECT_EQ(p.dP_RVersion, HarboraNew::getReleaseVersion());
    int newest = 0;
    HarboraNew::getCurrHBRConfigMDM()->getCurrMaxVersionNoFromDB(newest, "M_ProjectData");
    EXPECT_EQ(p.dB_MVersion, std::to_string(newest));

    {
        Owned<ProjectOpenedDAO> keep;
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

    ASSERT_EQ(p.updateFixedFlag(0).code, 0);
    ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);

    ProjectDAO again;
    again.folderPath = top + "Bulker";
    again.projectFileName = "hull.VRLP";
    r = again.open();
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(again.ID, p.ID);
    EXPECT_EQ(again.name, "Bulker");
    EXPECT_EQ(again.calculator, "李工");
    EXPECT_EQ(again.createYear, p.createYear);
    EXPECT_EQ(again.createMonth, p.createMonth);
    EXPECT_EQ(again.editDay, p.editDay);
    std::string model, release;
    again.getVersionInfo(model, release);
    EXPECT_EQ(model, p.dB_MVersion);
    EXPECT_EQ(release, HarboraNew::getReleaseVersion());

    Owned<ProjectOpenedDAO> keep;
    auto opened = openedRecords(keep);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front()->openTime, again.openTime);
}

TEST_F(ProjectTest, NewProjectReportsDashesForVersions) {
    ProjectDAO p;
    std::string a, b;
    EXPECT_EQ(p.getVersionInfo(a, b).code, 0);
    EXPECT_EQ(a, "--");
    EXPECT_EQ(b, "--");
}

TEST_F(ProjectTest, RefusalsHaveNoSideEffects) {
    struct Case {
        const char* what;
        std::string name, file, folder;
        double freeKiB;
        std::string msgPrefix;
    };
    ProjectDAO existing;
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
        DiskHelper::setSimulatedFreeKiB(-1);
        EXPECT_NE(r.code, 0);
        EXPECT_EQ(r.msg.compare(0, c.msgPrefix.size(), c.msgPrefix), 0) << r.msg;
        EXPECT_EQ(p.ID, -1);
        EXPECT_EQ(HarboraNew::getCurrentWorkDB(), before);
    }
    // Nothing but the existing project was created under the top folder.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(top)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Existing"});
}

TEST_F(ProjectTest, OpenRefusals) {
    ProjectDAO p;
    p.projectFileName = "";
    p.folderPath = top;
    EXPECT_EQ(p.open().msg, "项目无法打开！ 项目文件名不能为空。");

    ProjectDAO missing;
    missing.folderPath = top + "Nowhere";
    missing.projectFileName = "x.VRLP";
    ResultMsg r = missing.open();
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.msg, "项目无法打开！ 项目文件不存在。" + top + "Nowhere/x.VRLP");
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
    EXPECT_EQ(oa.open().code, 1);
    ProjectDAO ob;
    ob.folderPath = top + "B";
    ob.projectFileName = "hull.VRLP";
    EXPECT_EQ(ob.open().code, 1);

    Owned<ProjectOpenedDAO> keep;
    auto opened = openedRecords(keep);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front()->folderPath, top + "B/");
}

TEST_F(ProjectTest, FolderPathMatchIsExact) {
    const std::vector<std::string> paths = {"/p/a_b/", "/p/aXb/", "/p/Ship/", "/p/ship/", "/p/it's/", "/p/100%/"};
    for (const auto& path : paths) {
        ProjectOpenedDAO o;
        o.folderPath = path;
        ASSERT_EQ(o.save(0).code, 0) << path;
    }
    for (const auto& path : paths) {
        Owned<ProjectOpenedDAO> keep;
        EXPECT_EQ(ProjectOpenedDAO::FindByPath(path, keep.items), 0);
        ASSERT_EQ(keep.items.size(), 1u) << path;
        EXPECT_EQ(keep.items.front()->folderPath, path);
    }
    // Deleting by path removes only that folder's record.
    ProjectOpenedDAO byPath;
    byPath.folderPath = "/p/a_b";
    EXPECT_EQ(byPath.delself(0).code, 0);
    Owned<ProjectOpenedDAO> keep;
    EXPECT_EQ(openedRecords(keep).size(), paths.size() - 1);
}

TEST_F(ProjectTest, OpenedRecordSaveKeepsOneRowPerFolder) {
    ProjectOpenedDAO first;
    first.folderPath = "/p/x/";
    ASSERT_EQ(first.save(0).code, 0);
    ProjectOpenedDAO second;
    second.folderPath = "/p/x/";
    second.name = "renamed";
    ASSERT_EQ(second.save(1).code, 0);  // always commits
    EXPECT_EQ(second.ID, first.ID);
    Owned<ProjectOpenedDAO> keep;
    auto all = openedRecords(keep);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front()->name, "renamed");

    ProjectOpenedDAO blank;
    blank.folderPath = "   ";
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
    Owned<SoftwareOperatorDAO> ops;
    ops.items.push_back(new SoftwareOperatorDAO());
    EXPECT_EQ(SoftwareOperatorDAO::FindAll(ops.items), 0);
    ASSERT_EQ(ops.items.size(), 2u);
    EXPECT_EQ(ops.items.back()->name, "王五");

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

    testing::internal::CaptureStdout();
    ResultMsg r = p.backupProjectFile();
    std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(printed, folder + "hull_20200101000000000.vrlpBackup\n");
    EXPECT_FALSE(fs::exists(folder + "hull_20200101000000000.vrlpBackup"));
    EXPECT_TRUE(fs::exists(folder + "hull_20200101000000004.vrlpBackup"));
    EXPECT_TRUE(fs::exists(folder + "hull2_20200101000000000.vrlpBackup"));
    EXPECT_TRUE(fs::exists(folder + "hull_notastamp.vrlpBackup"));

    const std::string backup = r.msg;
    EXPECT_EQ(integrity(backup), "ok");
    EXPECT_EQ(countRows(backup, "T_Project_1"), 1);
    idm->getPSession()->rollback();
}

TEST_F(ProjectTest, BackupRefusesANameWithoutTheProjectSuffix) {
    ProjectDAO p;
    ASSERT_EQ(newProject(p, "Odd", "odd.db").code, 0);
    ResultMsg r = p.backupProjectFile();
    EXPECT_EQ(r.code, 1);
    std::vector<std::string> names;
    FolderHelper::FilesInFolder(p.folderPath, names);
    EXPECT_EQ(names, std::vector<std::string>{"odd.db"});
}

TEST_F(ProjectTest, CopyProjectFolderRefusesItselfAndExistingTargets) {
    ProjectDAO p;
    ASSERT_EQ(newProject(p, "Copy").code, 0);
    EXPECT_EQ(p.copyProjectFolder(p.folderPath, "other.VRLP").code, 1);
    fs::create_directory_symlink(p.folderPath, dir.file("alias"));
    EXPECT_EQ(p.copyProjectFolder(dir.file("alias"), "other.VRLP").code, 1);

    fs::create_directories(dir.file("target"));
    ResultMsg r = p.copyProjectFolder(dir.file("target"), "copy.VRLP");
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(integrity(dir.file("target/copy.VRLP")), "ok");
    EXPECT_NE(p.copyProjectFolder(dir.file("target"), "copy.VRLP").code, 0);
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

    Owned<TaskDAO> tasks;
    ASSERT_EQ(p.getTaskList(tasks.items).code, 0);
    ASSERT_EQ(tasks.items.size(), 1u);
    EXPECT_EQ(tasks.items.front()->name, "Midship");
    EXPECT_EQ(tasks.items.front()->taskFileName, "mid.vrlt");
    EXPECT_EQ(tasks.items.front()->folderPath, p.folderPath + "tasks/t1/");
    EXPECT_EQ(tasks.items.front()->ID, -1);
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), projectFile);
}

TEST_F(ProjectTest, FindAllProjectOpenedReportsFileState) {
    ProjectDAO a, b, c;
    ASSERT_EQ(newProject(a, "Here").code, 0);
    ASSERT_EQ(newProject(b, "NoFile").code, 0);
    ASSERT_EQ(newProject(c, "NoFolder").code, 0);
    ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);
    fs::remove(top + "NoFile/hull.VRLP");
    fs::remove_all(top + "NoFolder");

    Owned<ProjectDAO> found;
    ASSERT_EQ(ProjectDAO::FindAllProjectOpened(found.items).code, 0);
    std::map<std::string, int> state;
    for (ProjectDAO* p : found.items) state[p->name] = p->fileState;
    EXPECT_EQ(state, (std::map<std::string, int>{{"Here", 1}, {"NoFile", 0}, {"NoFolder", -1}}));
}

TEST_F(ProjectTest, TaskCreateAndOpen) {
    TaskDAO blank;
    blank.name = "  ";
    blank.folderPath = "  x  ";
    blank.taskFileName = " t.vrlt ";
    EXPECT_EQ(blank.create().msg, "任务无法建立！ 任务名不能为空。");
    EXPECT_EQ(blank.folderPath, "  x  ");

    TaskDAO t;
    t.name = "Fore";
    t.folderPath = dir.file("tasks");
    t.taskFileName = "fore.vrlt";
    ResultMsg r = t.create();
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_GT(t.ID, 0);
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), dir.file("tasks/fore.vrlt"));

    TaskDAO dup = t;
    EXPECT_EQ(dup.create().msg, "任务无法建立！ 项目文件已存在。" + dir.file("tasks/") + "fore.vrlt");

    TaskDAO o;
    o.name = "Fore renamed";
    o.folderPath = dir.file("tasks");
    o.taskFileName = "fore.vrlt";
    ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);
    r = o.open();
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(o.ID, t.ID);
    EXPECT_EQ(countRows(dir.file("tasks/fore.vrlt"), "T_TaskInfo_1"), 1);

    TaskDAO none;
    none.name = "n";
    none.folderPath = dir.file("tasks");
    none.taskFileName = "none.vrlt";
    EXPECT_EQ(none.open().msg, "任务无法打开！ 任务文件不存在。" + dir.file("tasks/") + "none.vrlt");
}

}  // namespace
