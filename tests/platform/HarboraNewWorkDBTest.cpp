// Work database switch, version checks, file creation and the joint commit.
#include "FacadeTestSupport.h"

#include "FileHelper.h"
#include "StringHelper.h"

#include <functional>

using namespace facadetest;

namespace {

// Text shorter than the prefix simply compares unequal, so no length check is needed.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The fixture's config knows version 2 of every model; "newer.hbr" knows 3.
class WorkDBTest : public SmallConfigTest {
protected:
    // Version 2 is the newest here, which leaves room for files below it, at it and, through the
    // newer config, above it.
    ConfigVersions versions() const override { return {2, 2, 2}; }

    // Built on first use and shared by later calls within the test. A fatal failure in buildConfig
    // does not stop this function, and the path is returned all the same.
    std::string newerConfig() {
        const std::string path = dir.file("newer.hbr");
        if (!FileHelper::isFileExists(path)) buildConfig(path, {3, 3, 3});
        return path;
    }
    // Versions above 2 are unknown to the fixture's config, so they are made from the newer one. A
    // fatal failure in here only returns from the helper, so callers that depend on the file must
    // check for it themselves.
    std::string modelFile(const std::string& name, const std::string& model, int version) {
        const std::string path = dir.file(name);
        createModelFile(version > 2 ? newerConfig() : config, model, version, path);
        return path;
    }
};

}  // namespace

TEST_F(WorkDBTest, SetCurrentWorkDBCases) {
    // States which path is current after the call: none, the one before it, or the one given. It
    // is separate from the code, because an error can leave any of the three behind.
    enum class After { None, Previous, Given };
    struct Case {
        const char* name;
        // A function rather than a string, so each file is made inside its own case and a failure
        // there is reported under that case's name.
        std::function<std::string()> prepare;  // the path as passed
        int autoUpgrade;
        int code;
        std::string msg;  // exact text; a prefix when `prefixOnly`
        bool prefixOnly;
        After after;
        std::string model;  // the work manager's model name afterwards ("": not checked)
        int version;        // the file's version afterwards (0: not checked)
    };
    const std::string none = dir.file("none.vrlp");
    const std::vector<Case> cases = {
        {"blanks only", [] { return std::string(" \t  "); }, 1, 0, "currWorkDBIDM 已经释放置空。", false,
         After::None, "", 0},
        {"missing file", [&] { return "  " + none + " "; }, 1, 1, "指定数据文件不存在！路径为： " + none, false,
         After::Previous, "", 0},
        {"project suffix in lower case",
         [&] { return " " + modelFile("lower.vrlp", "M_ProjectData", 1) + " "; }, 1, 0, "", true, After::Given,
         "M_ProjectData", 2},
        {"project-management name in lower case",
         [&] { return modelFile("task_hbrprojectmanage.hbr", "TD", 1); }, 1, 0, "", true, After::Given, "TD", 2},
        {"no upgrade asked", [&] { return modelFile("plain.vrlt", "TD", 1); }, 0, 0, "", true, After::Given, "", 1},
        {"not a database",
         [&] {
             qemtest::writeFile(dir.file("garbage.vrlp"), "not a database, just bytes");
             return dir.file("garbage.vrlp");
         },
         1, 1, "建立连接失败！ERROR: ", true, After::None, "", 0},
        {"newer than the config knows", [&] { return modelFile("newer.VRLP", "M_ProjectData", 3); }, 1, 1,
         "项目文件自动版本升级失败！ERROR: ", true, After::Given, "M_ProjectData", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs before the facade starts, so the helpers' sessions on the config are closed again
        // by then.
        std::string passed = c.prepare();
        // The helpers' assertions only leave the helpers, so this stops the test when a file could
        // not be made.
        ASSERT_FALSE(HasFatalFailure());
        // The facade logs the path as passed but stores and opens it without the surrounding
        // blanks, so both forms are needed below.
        std::string trimmed = passed;
        StringHelper::TrimSpace(trimmed);
        start();
        const std::string previous = HarboraNew::getCurrentWorkDB();
        // Each case gets a new facade, whose work database starts out as the config; that makes
        // "previous" the same known value each time.
        ASSERT_EQ(previous, config);

        qemtest::LogCapture log;
        ResultMsg r = HarboraNew::setCurrentWorkDB(passed, c.autoUpgrade);
        EXPECT_EQ(r.code, c.code) << r.msg;
        if (c.prefixOnly) {
            EXPECT_TRUE(startsWith(r.msg, c.msg)) << r.msg;
        } else {
            EXPECT_EQ(r.msg, c.msg);
        }
        EXPECT_TRUE(log.hasMessage("设置当前工作文件路径 = " + passed));

        switch (c.after) {
        case After::None:
            // Reached by blank input, which is a successful close, and by a file that cannot be
            // opened, which is an error. In the second case the previous database is not brought
            // back.
            EXPECT_EQ(HarboraNew::getCurrentWorkDB(), "");
            EXPECT_EQ(HarboraNew::getCurrentWorkDBIDM(), nullptr);
            break;
        case After::Previous: EXPECT_EQ(HarboraNew::getCurrentWorkDB(), previous); break;
        // Includes the file newer than the config knows: its upgrade fails with code 1, yet it
        // stays open as the current database.
        case After::Given: EXPECT_EQ(HarboraNew::getCurrentWorkDB(), trimmed); break;
        }
        if (!c.model.empty()) {
            ASSERT_NE(HarboraNew::getCurrentWorkDBIDM(), nullptr);
            EXPECT_EQ(HarboraNew::getCurrentWorkDBIDM()->modelName, c.model);
            // The lookup uses the model name stored in the file, not one taken from the file name:
            // "task_hbrprojectmanage.hbr" is looked up as TD.
            EXPECT_NE(findStep(log, "HarboraNew::setCurrentWorkDB()::spCurrHBRConfigMDM->"
                                    "getCurrMaxVersionNoFromDB() " + c.model),
                      nullptr);
        }
        if (c.version != 0) {
            // Read through another session, so an upgrade must have been committed to be seen. A
            // version 1 file ends at 2 with the upgrade asked for, stays at 1 without it, and a
            // version 3 file stays at 3.
            EXPECT_EQ(identityOf(trimmed).version, c.version);
        }

        if (c.after == After::Given) {
            const LogLine* open =
                findStep(log, "HarboraNew::setCurrentWorkDB()::_spCurrService->createSession() " + trimmed);
            const LogLine* manager = findStep(
                log, "HarboraNew::setCurrentWorkDB()::pCurrWorkDBSession->createInstanceDataManagern() " + trimmed);
            ASSERT_NE(open, nullptr);
            ASSERT_NE(manager, nullptr);
            EXPECT_EQ(open->code, 0);
            if (c.autoUpgrade != 1) {
                // No lookup: the answer is the data-manager creation's.
                EXPECT_EQ(r.msg, manager->text);
                EXPECT_FALSE(log.hasError("HarboraNew::setCurrentWorkDB() "));
                for (const LogLine& l : log.lines)
                    EXPECT_EQ(l.location.find("getCurrMaxVersionNoFromDB"), std::string::npos);
            }
        }
        // Only a failed open changes the platform status, and it is logged under the createSession
        // step. The missing file and the failed upgrade use the plain location and leave the
        // status at "OK".
        if (c.code == 1 && c.after == After::None) {
            EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), r.msg);
            EXPECT_TRUE(log.hasError("HarboraNew::setCurrentWorkDB():_spCurrService->createSession() ", r.msg));
        } else if (c.code == 1) {
            EXPECT_TRUE(log.hasError("HarboraNew::setCurrentWorkDB() ", r.msg));
            EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), "OK");
        }
        facade.reset();
    }
}

TEST_F(WorkDBTest, ProjectFileOpenedTwiceStaysUsable) {
    // Already at the newest version, so both calls pass without an upgrade and the test is about
    // reopening the same path.
    const std::string project = modelFile("p.VRLP", "M_ProjectData", 2);
    start();
    ASSERT_EQ(HarboraNew::setCurrentWorkDB(project, 1).code, 0);
    ASSERT_EQ(HarboraNew::setCurrentWorkDB(project, 1).code, 0);
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), project);
    EXPECT_EQ(identityOf(project).version, 2);
}

// --- version check -----------------------------------------------------------------------

// A database is never closed under a selection of its own session: from
// inside a row callback, closing or switching it is refused and it stays
// current and usable.
TEST_F(WorkDBTest, SwitchesFromInsideARowCallbackOfTheDatabaseAreRefused) {
    const std::string project = modelFile("p.VRLP", "M_ProjectData", 2);
    const std::string other = modelFile("q.VRLP", "M_ProjectData", 2);
    start();
    ASSERT_EQ(HarboraNew::setCurrentWorkDB(project, 1).code, 0);
    // Two rows go into each database, so every case below walks the same "a", "b" sequence and
    // calls its action twice.
    for (const char* n : {"a", "b"}) {
        ASSERT_EQ(HarboraNew::getCurrentWorkDBIDM()->addITableData(nameRow("M_ProjectData", n), 1).code, 0);
        ASSERT_EQ(HarboraNew::getCurrHBRConfigIDM()->addITableData(nameRow("HBRConfig", n), 1).code, 0);
    }
    // Commits the config session's rows too; the third case counts them through a session of its
    // own and would otherwise find none.
    ASSERT_EQ(HarboraNew::updateCommit().code, 0);

    struct Case {
        const char* name;
        // A getter rather than a pointer, so the test can fetch the manager again after the walk
        // and compare it with the one it began with.
        std::function<InstanceDataManager*()> manager;
        std::string model;  // of the database, whose first table is read
        std::function<ResultMsg()> action;
        std::function<std::string()> current;
    };
    const Case cases[] = {
        {"closing the work database", HarboraNew::getCurrentWorkDBIDM, "M_ProjectData",
         [] { return HarboraNew::setCurrentWorkDB("  ", 1); }, HarboraNew::getCurrentWorkDB},
        {"switching the work database", HarboraNew::getCurrentWorkDBIDM, "M_ProjectData",
         [&] { return HarboraNew::setCurrentWorkDB(other, 1); }, HarboraNew::getCurrentWorkDB},
        {"switching the config database", HarboraNew::getCurrHBRConfigIDM, "HBRConfig",
         [&] { return HarboraNew::setCurrHBRConfigDB(config); }, HarboraNew::getCurrentHBRConfigDB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstanceDataManager* manager = c.manager();
        ASSERT_NE(manager, nullptr);
        const std::string before = c.current();
        int rows = 0;
        // Results are collected during the walk and checked after it.
        std::vector<ResultMsg> inside;
        qemtest::LogCapture log;
        ResultMsg r = manager->forEachRowView(firstTable(c.model), {}, nullptr, [&](const HBRRowView& row) {
            inside.push_back(c.action());
            std::string name;
            row.text(row.slotOf("CName_1"), name);
            // Reading the row after the refused action shows that the selection underneath is
            // still valid.
            EXPECT_EQ(name, rows == 0 ? "a" : "b");
            ++rows;
        });
        // The refusals belong to the inner calls; the walk itself must still finish with success.
        EXPECT_EQ(r.code, 0) << r.msg;
        EXPECT_EQ(rows, 2);
        for (const ResultMsg& i : inside) EXPECT_EQ(i.code, kCodeBusy) << i.msg;
        EXPECT_EQ(c.manager(), manager);
        EXPECT_EQ(c.current(), before);
        // Still open and usable.
        EXPECT_EQ(rowCount(before, firstTable(c.model)), 2);
        EXPECT_EQ(manager->addITableData(nameRow(c.model, "c"), 1).code, 0);
        // Undoes the test row. The second case walks the same table through the same manager and
        // would otherwise meet a third row.
        EXPECT_EQ(manager->getPSession()->rollback().code, 0);
    }
    // Outside a callback the switch goes through.
    EXPECT_EQ(HarboraNew::setCurrentWorkDB(other, 1).code, 0);
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), other);
}

TEST_F(WorkDBTest, CheckWorkDBVersionTypeComparesWithTheNewestVersion) {
    struct Case {
        const char* file;
        int version;
        int type;
        const char* msg;
    } cases[] = {
        {"below.VRLP", 1, 3, "workDB文件的版本低于当前组件数据结构版本"},
        {"at.VRLP", 2, 2, "workDB文件的版本等于当前组件数据结构版本"},
        {"above.VRLP", 3, 1, "workDB文件的版本高于当前组件数据结构版本"},
    };
    // All files are made before the facade starts, and the wrapper stops the test if one could not
    // be created.
    for (const Case& c : cases) ASSERT_NO_FATAL_FAILURE(modelFile(c.file, "M_ProjectData", c.version));
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dir.file(c.file);
        qemtest::LogCapture log;
        int type = -7;
        // Blanks around the path must not matter. The message line logs the path with them, while
        // the step lines carry the trimmed path.
        ResultMsg r = HarboraNew::CheckWorkDBVersionType(" " + path + "  ", type);
        EXPECT_EQ(r.code, 0) << r.msg;
        EXPECT_EQ(r.msg, c.msg);
        EXPECT_EQ(type, c.type);
        EXPECT_TRUE(log.hasMessage("检查WorkDB文件版本类型，路径 = " + (" " + path + "  ")));
        EXPECT_NE(findStep(log, "HarboraNew::CheckWorkDBVersionType()::_spCurrService->createSession() " + path),
                  nullptr);
        EXPECT_NE(findStep(log, "HarboraNew::CheckWorkDBVersionType()::pWorkDBSession->"
                                "createInstanceDataManagern() " + path),
                  nullptr);
        EXPECT_NE(findStep(log, "HarboraNew::CheckWorkDBVersionType()::spCurrHBRConfigMDM->"
                                "getCurrMaxVersionNoFromDB() M_ProjectData"),
                  nullptr);
        // Neither the work database nor the checked file changed.
        EXPECT_EQ(HarboraNew::getCurrentWorkDB(), config);
        // The check only reports: the version 1 file must still be at version 1, unlike when it is
        // opened as work database with the upgrade on.
        EXPECT_EQ(identityOf(path).version, c.version);
    }
}

// The three calls fail at successive stages: the file is missing, the file cannot be opened, and
// the file opens but its model has no known version. None of them may write the type or change the
// work database.
TEST_F(WorkDBTest, CheckWorkDBVersionTypeFailuresLeaveTheTypeAlone) {
    const std::string garbage = dir.file("garbage.vrlt");
    qemtest::writeFile(garbage, "no database here");
    // A model the fixture's config does not know.
    const std::string otherConfig = dir.file("other.hbr");
    ASSERT_NO_FATAL_FAILURE(buildConfig(otherConfig));
    // M_Other goes only into this second config, so the file made from it is a valid database
    // whose model the facade's config cannot look up.
    ASSERT_NO_FATAL_FAILURE(addModelVersions(otherConfig, "M_Other", 1));
    const std::string unknown = dir.file("unknown.dat");
    ASSERT_NO_FATAL_FAILURE(createModelFile(otherConfig, "M_Other", 1, unknown));
    start();

    qemtest::LogCapture log;
    int type = -7;
    ResultMsg r = HarboraNew::CheckWorkDBVersionType(dir.file("none.vrlt"), type);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.msg, "待检查WorkDB文件不存在！路径为： " + dir.file("none.vrlt"));
    EXPECT_TRUE(log.hasError("HarboraNew::CheckWorkDBVersionType() ", r.msg));

    r = HarboraNew::CheckWorkDBVersionType(garbage, type);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(startsWith(r.msg, "建立连接失败！ERROR: ")) << r.msg;
    EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), r.msg);
    EXPECT_TRUE(log.hasError("HarboraNew::CheckWorkDBVersionType():_spCurrService->createSession() ", r.msg));

    r = HarboraNew::CheckWorkDBVersionType(unknown, type);
    EXPECT_NE(r.code, 0) << r.msg;
    // One check after all three calls is enough, because the value would have changed if any of
    // them had written it.
    EXPECT_EQ(type, -7);
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), config);
}

// --- file creation ---------------------------------------------------------------------------

TEST_F(WorkDBTest, CreateNewHBRMakesAFileAtTheNewestVersion) {
    // Has no trailing slash, so the expected path below holds only if the facade inserts the
    // separator between folder and file name.
    const std::string folder = dir.path() + "tasks";
    ASSERT_EQ(FolderHelper::createDirFolder(folder), 0);
    start();
    qemtest::LogCapture log;
    ResultMsg r = HarboraNew::createNewHBR("TD", "new.vrlt", folder, "一个任务");
    ASSERT_EQ(r.code, 0) << r.msg;
    const std::string created = folder + "/new.vrlt";  // the folder was normalised
    FileIdentity id = identityOf(created);
    EXPECT_EQ(id.code, 0);
    EXPECT_EQ(id.modelName, "TD");
    // The caller passes no version; 2 is the newest TD version in the fixture's config.
    EXPECT_EQ(id.version, 2);
    // Creating a file does not make it the work database; that takes the separate call further
    // down.
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), config);
    const LogLine* step =
        findStep(log, "HarboraNew::createNewHBR()::pMyConfigInstanceDM->createEntityModelInstance_Create() ");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->code, 0);
    EXPECT_NE(findStep(log, "HarboraNew::createNewHBR()::_spCurrHBRConfigMDM->getPSession()->"
                            "createInstanceDataManager() "),
              nullptr);

    // The new file is closed and opens as a work database.
    ASSERT_EQ(HarboraNew::setCurrentWorkDB(created, 1).code, 0);
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), created);
    EXPECT_EQ(HarboraNew::getCurrentWorkDBIDM()->addITableData(nameRow("TD", "t"), 1).code, 0);
    // One row is pending in the work database and nothing in project management, so the text holds
    // a single number and no separator.
    EXPECT_EQ(HarboraNew::updateCommit().msg, "1");
}

TEST_F(WorkDBTest, CreateNewHBRRefusesExistingFilesAndUnknownModels) {
    // Made at version 1 on purpose: a file recreated at the newest version would show 2, and the
    // byte comparison catches any smaller change.
    const std::string existing = modelFile("old.vrlt", "TD", 1);
    const std::string before = qemtest::readFile(existing);
    start();
    qemtest::LogCapture log;

    ResultMsg r = HarboraNew::createNewHBR("TD", "old.vrlt", dir.path(), "");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.msg, "该.hbr文件已经存在，不能重新创建。");
    EXPECT_TRUE(log.hasError("HarboraNew::createNewHBR() ", r.msg));
    EXPECT_EQ(qemtest::readFile(existing), before);
    EXPECT_EQ(identityOf(existing).version, 1);

    r = HarboraNew::createNewHBR("M_Unknown", "u.vrlt", dir.path(), "");
    EXPECT_EQ(r.code, 1);
    // The message does not carry the requested model name, so it cannot be used to tell which
    // model was unknown.
    EXPECT_EQ(r.msg, "ERROR：获取PM模型的最大版本号失败!");
    EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), r.msg);
    EXPECT_TRUE(log.hasError("HarboraNew::createNewHBR() ", r.msg));
    // The lookup fails before anything is created, so no partial file may be left behind.
    EXPECT_FALSE(FileHelper::isFileExists(dir.file("u.vrlt")));
}

// --- joint commit ------------------------------------------------------------------------------

TEST_F(WorkDBTest, UpdateCommitCommitsWorkAndProjectManageTogether) {
    const std::string project = modelFile("p.VRLP", "M_ProjectData", 2);
    start();
    ASSERT_EQ(HarboraNew::setCurrentWorkDB(project, 1).code, 0);
    InstanceDataManager* work = HarboraNew::getCurrentWorkDBIDM();
    // Different numbers of rows go into the two databases, two here and one in project management,
    // so the commit text shows which part belongs to which.
    ASSERT_EQ(work->addITableData(nameRow("M_ProjectData", "a"), 1).code, 0);
    ASSERT_EQ(work->addITableData(nameRow("M_ProjectData", "b"), 1).code, 0);
    ASSERT_EQ(HarboraNew::getCurrHBRProjectManageIDM()
                  ->addITableData(nameRow("M_ProjectManage", "opened"), 1).code, 0);

    qemtest::LogCapture log;
    ResultMsg r = HarboraNew::updateCommit();
    EXPECT_EQ(r.code, 0);
    // Project management comes first with its one row, then the work database with its two.
    EXPECT_EQ(r.msg, "1;2");
    const LogLine* step = findStep(log, "HarboraNew::updateCommit() ");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->code, 0);
    EXPECT_EQ(step->text, "1;2");
    // Committed: other sessions see the rows.
    EXPECT_EQ(rowCount(project, firstTable("M_ProjectData")), 2);
    EXPECT_EQ(rowCount("./HBRProjectManage.hbr", firstTable("M_ProjectManage")), 1);

    // Nothing pending, and without a work database the text is empty.
    ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);
    r = HarboraNew::updateCommit();
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.msg, "");
}

TEST_F(WorkDBTest, UpdateCommitAddsTheCodeOfABlockedCommitWhoseWritesAreDropped) {
    start();  // the work database is the config file on a session of its own
    InstanceDataManager* cfg = HarboraNew::getCurrHBRConfigIDM();
    // This committed row gives the walk below something to visit. On an empty table the callback
    // would not run, and the commit under test would never be called.
    ASSERT_EQ(cfg->addITableData(nameRow("HBRConfig", "committed"), 1).code, 0);
    ASSERT_EQ(cfg->getPSession()->commit().code, 0);
    // Written through the work session, which is a different session on the same file, so its
    // commit collides with the read held open on the config session.
    ASSERT_EQ(HarboraNew::getCurrentWorkDBIDM()->addITableData(nameRow("HBRConfig", "pending"), 1).code, 0);

    // A read in progress on the config session blocks the work commit only (a
    // session of this process: no waiting); the later commits succeed, the sum
    // keeps the failure, and the blocked writes are gone, not left for a later
    // commit to store behind the caller's back.
    ResultMsg blocked;
    ASSERT_EQ(cfg->forEachITableData(firstTable("HBRConfig"), {}, nullptr,
                                     [&](const ITableData&) { blocked = HarboraNew::updateCommit(); })
                  .code,
              0);
    EXPECT_EQ(blocked.code, kCodeBusy) << blocked.msg;
    EXPECT_NE(blocked.msg.find("another session of this process"), std::string::npos) << blocked.msg;
    // The failed commit must also have discarded the row, because one left pending would be stored
    // by the next successful commit.
    EXPECT_FALSE(HarboraNew::getCurrentWorkDBIDM()->getPSession()->hasPendingWrites());

    ResultMsg r = HarboraNew::updateCommit();
    EXPECT_EQ(r.code, 0) << r.msg;
    // An empty text means there was nothing to commit, although the earlier attempt failed and was
    // not repeated.
    EXPECT_EQ(r.msg, "");
    // Only "committed" is stored; a count of 2 would mean that the dropped row had come back.
    EXPECT_EQ(rowCount(config, firstTable("HBRConfig")), 1);
}
