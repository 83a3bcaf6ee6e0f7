// Start-up, config database, second facade and teardown of HarboraNew.
#include "FacadeTestSupport.h"

#include "FileHelper.h"

#include <cstdlib>
#include <optional>

using namespace facadetest;

namespace {

// Read while the program loads, before any test has built a facade.
const std::string kStatusAtLoad = HarboraNew::getCurrPlatformStatus();

// Relative to the working directory, not to the config path handed to the facade.
const std::string kProjectManage = "./HBRProjectManage.hbr";

using qemtest::ScopedEnv;

// Covers the service, the managers and both current paths. The platform status is left out because
// it keeps its last value after teardown.
void expectAllClosed() {
    EXPECT_EQ(HarboraNew::getCurrService(), nullptr);
    EXPECT_EQ(HarboraNew::getCurrHBRConfigMDM(), nullptr);
    EXPECT_EQ(HarboraNew::getCurrHBRConfigIDM(), nullptr);
    EXPECT_EQ(HarboraNew::getCurrHBRProjectManageIDM(), nullptr);
    EXPECT_EQ(HarboraNew::getCurrentWorkDBIDM(), nullptr);
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), "");
    EXPECT_EQ(HarboraNew::getCurrentHBRConfigDB(), "");
}

}  // namespace

TEST(HarboraNewStatus, UninitializedBeforeAnyFacade) {
    EXPECT_EQ(kStatusAtLoad, "Uninitialized");
    EXPECT_EQ(HarboraNew::getReleaseVersion(), "[ Version: HarboraNew_2022xxx (v20) ]");
}

class StartUpTest : public SmallConfigTest {
protected:
    // Project management alone has a second version, so a file at version 2 proves the newest was
    // chosen rather than the first.
    ConfigVersions versions() const override { return {2, 1, 1}; }
};

TEST_F(StartUpTest, CreatesProjectManageFromNewestModelAndOpensConfigTwice) {
    // Capturing starts before the facade is built, since the lines checked below are written by
    // its constructor.
    qemtest::LogCapture log;
    // The file's absence is what selects the creation branch; an existing file would be opened and
    // upgraded instead.
    ASSERT_FALSE(FileHelper::isFileExists(kProjectManage));
    start();

    EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), "OK");
    // Reads the file through a separate session, so the version is what is stored on disk and not
    // what the facade's manager remembers.
    FileIdentity pm = identityOf(kProjectManage);
    ASSERT_EQ(pm.code, 0);
    EXPECT_EQ(pm.modelName, "M_ProjectManage");
    EXPECT_EQ(pm.version, 2);
    ASSERT_NE(HarboraNew::getCurrHBRProjectManageIDM(), nullptr);
    EXPECT_EQ(HarboraNew::getCurrHBRProjectManageIDM()->modelName, "M_ProjectManage");

    // The config database is the config and, on a session of its own, the work database.
    EXPECT_EQ(HarboraNew::getCurrentHBRConfigDB(), config);
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), config);
    ASSERT_NE(HarboraNew::getCurrentWorkDBIDM(), nullptr);
    ASSERT_NE(HarboraNew::getCurrHBRConfigIDM(), nullptr);
    // Two sessions are open on the same config file: one shared by the config's meta and instance
    // managers, and one for the work database. Uncommitted writes on one therefore do not belong
    // to the other.
    EXPECT_NE(HarboraNew::getCurrentWorkDBIDM()->getPSession(),
              HarboraNew::getCurrHBRConfigIDM()->getPSession());
    EXPECT_EQ(HarboraNew::getCurrHBRConfigMDM()->getPSession(),
              HarboraNew::getCurrHBRConfigIDM()->getPSession());
    EXPECT_EQ(HarboraNew::LOGGER(), HBRService::GetLogger());

    EXPECT_TRUE(log.hasMessage("当前初始化HBRConfig.hbr路径 = " + config));
    EXPECT_TRUE(log.hasMessage("[ Version: HarboraNew_2022xxx (v20) ]"));
    EXPECT_TRUE(log.hasMessage("设置当前DBConfig文件路径 = " + config));
    EXPECT_TRUE(log.hasMessage("setCurrHBRConfigDB()"));
    for (const char* location :
         {"HarboraNew::HarboraNew()::pCurrConfigDbSession->createMetaDataManager()",
          "HarboraNew::HarboraNew()::pCurrConfigDbSession->createInstanceDataManager()",
          "HarboraNew::HarboraNew()::pMyConfigInstanceDM->createEntityModelInstance_Create()",
          "HarboraNew::HarboraNew()::pInstanceSession->createInstanceDataManager()"}) {
        const LogLine* line = findStep(log, location);
        ASSERT_NE(line, nullptr) << location;
        EXPECT_EQ(line->code, 0) << location << ": " << line->text;
    }
    // The existing-file branch did not run.
    EXPECT_EQ(findStep(log, "HarboraNew::HarboraNew()::_spCurrHBRProjectManageIDM->upgradeVersion()"),
              nullptr);
}

// A first facade on a config that knows only version 1 creates the file and stores a row. A second
// one, on the fixture's config, must find the file and raise it from 1 to 2.
TEST_F(StartUpTest, UpgradesExistingProjectManageAndKeepsItsRows) {
    {
        const std::string v1 = dir.file("v1.hbr");
        ASSERT_NO_FATAL_FAILURE(buildConfig(v1, {1, 1, 1}));
        facade = std::make_unique<HarboraNew>(v1);
        ASSERT_EQ(identityOf(kProjectManage).version, 1);
        ASSERT_EQ(HarboraNew::getCurrHBRProjectManageIDM()
                      ->addITableData(nameRow("M_ProjectManage", "kept"), 1).code, 0);
        // Needed for the row to survive, because closing a session rolls back what is still
        // pending.
        ASSERT_EQ(HarboraNew::updateCommit().code, 0);
        // Ends the first facade's sessions before the second one opens and upgrades the same file.
        facade.reset();
    }
    qemtest::LogCapture log;
    start();  // the fixture's config knows version 2
    FileIdentity pm = identityOf(kProjectManage);
    EXPECT_EQ(pm.version, 2);
    EXPECT_EQ(rowCount(kProjectManage, firstTable("M_ProjectManage")), 1);
    // Zero is a real result here: rowCount gives -1 for a table it cannot read, so 0 shows that
    // the upgrade created the version 2 table and left it empty.
    EXPECT_EQ(rowCount(kProjectManage, extraTable("M_ProjectManage")), 0);
    for (const char* location :
         {"HarboraNew::HarboraNew()::pCurrProjectManageSession->createInstanceDataManager()",
          "HarboraNew::HarboraNew()::_spCurrHBRConfigMDM->getCurrMaxVersionNoFromDB()",
          "HarboraNew::HarboraNew()::_spCurrHBRProjectManageIDM->upgradeVersion()"}) {
        const LogLine* line = findStep(log, location);
        ASSERT_NE(line, nullptr) << location;
        EXPECT_EQ(line->code, 0) << location << ": " << line->text;
    }
}

TEST_F(StartUpTest, ConfigWithoutProjectManageModelLeavesItUncreated) {
    const std::string noPM = dir.file("nopm.hbr");
    // The 0 makes addModelVersions skip M_ProjectManage, so the config opens normally but has no
    // newest version to report for it.
    ASSERT_NO_FATAL_FAILURE(buildConfig(noPM, {0, 1, 1}));
    qemtest::LogCapture log;
    facade = std::make_unique<HarboraNew>(noPM);
    EXPECT_FALSE(FileHelper::isFileExists(kProjectManage));
    EXPECT_EQ(HarboraNew::getCurrHBRProjectManageIDM(), nullptr);
    EXPECT_TRUE(log.hasError("HarboraNew::HarboraNew()", "ERROR：获取M_ProjectManage模型的最大版本号失败!"));
    // A missing model is logged as an error, yet start-up still ends with "OK" and the config
    // still becomes the work database.
    EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), "OK");
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), noPM);
}

TEST_F(StartUpTest, MissingConfigDatabaseStartsWithoutItAndRefusesLookups) {
    const std::string missing = dir.file("missing.hbr");
    const std::string task = dir.file("t.vrlt");
    // The task file is made from the fixture's real config before the facade starts; only the
    // facade is given the missing path.
    ASSERT_NO_FATAL_FAILURE(createModelFile(config, "TD", 1, task));

    qemtest::LogCapture log;
    facade = std::make_unique<HarboraNew>(missing);
    EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), "OK");
    EXPECT_TRUE(log.hasError("HarboraNew::HarboraNew()", "ERROR：configDb文件不存在!"));
    EXPECT_EQ(HarboraNew::getCurrHBRConfigMDM(), nullptr);
    EXPECT_EQ(HarboraNew::getCurrentHBRConfigDB(), "");
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), "");
    EXPECT_FALSE(FileHelper::isFileExists(kProjectManage));

    // The file opens, but nothing is looked up or upgraded.
    ResultMsg r = HarboraNew::setCurrentWorkDB(task, 1);
    // Code 1 does not mean the switch was undone: the task file is current afterwards, and the
    // error reports only that the version lookup had no config database. The message carries the
    // missing path.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.msg.find(missing), std::string::npos) << r.msg;
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), task);
    EXPECT_EQ(identityOf(task).version, 1);

    // A value the check does not produce, so finding it unchanged shows that the output parameter
    // was not written.
    int type = -7;
    r = HarboraNew::CheckWorkDBVersionType(task, type);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.msg.find(missing), std::string::npos) << r.msg;
    EXPECT_EQ(type, -7);

    r = HarboraNew::createNewHBR("TD", "new.vrlt", dir.path(), "x");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.msg.find(missing), std::string::npos) << r.msg;
    EXPECT_FALSE(FileHelper::isFileExists(dir.file("new.vrlt")));

    // The task file is open with nothing pending, and the absence of the config and
    // project-management databases does not count as a failure.
    EXPECT_EQ(HarboraNew::updateCommit().code, 0);
}

TEST_F(StartUpTest, MissingConfigDatabaseStillOpensExistingProjectManage) {
    // This run exists only to leave a version 2 project-management file behind for the next
    // facade.
    start();
    facade.reset();
    ASSERT_EQ(identityOf(kProjectManage).version, 2);
    facade = std::make_unique<HarboraNew>(dir.file("missing.hbr"));
    // Opening an existing file needs no config database; only creating or upgrading it does.
    ASSERT_NE(HarboraNew::getCurrHBRProjectManageIDM(), nullptr);
    EXPECT_EQ(HarboraNew::getCurrHBRProjectManageIDM()->modelName, "M_ProjectManage");
    EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), "OK");
}

// Files that exist but are not databases of ours: start-up goes on without them.
TEST_F(StartUpTest, UnreadableFilesDoNotStopStartUp) {
    struct Case {
        const char* name;
        bool badConfig;
        bool badProjectManage;
    } cases[] = {{"config", true, false}, {"project management", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bad = dir.file("bad.hbr");
        qemtest::writeFile(bad, "this is not a database file at all");
        // Each case starts without a project-management file. In the first case it then stays
        // absent, since an unreadable config offers no model to create it from.
        FileHelper::delFile(kProjectManage);
        if (c.badProjectManage) qemtest::writeFile(kProjectManage, "garbage garbage garbage");

        facade = std::make_unique<HarboraNew>(c.badConfig ? bad : config);
        EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), "OK");
        EXPECT_EQ(HarboraNew::getCurrHBRConfigMDM() == nullptr, c.badConfig);
        EXPECT_EQ(HarboraNew::getCurrHBRProjectManageIDM(), nullptr);
        // An unreadable config leaves the work database empty as well, while a bad
        // project-management file does not affect it.
        EXPECT_EQ(HarboraNew::getCurrentWorkDB(), c.badConfig ? "" : config);
        if (c.badProjectManage) {
            // The unreadable file must be left byte for byte as it was, not replaced with a new
            // database.
            EXPECT_EQ(qemtest::readFile(kProjectManage), "garbage garbage garbage");
        }
        facade.reset();
    }
}

TEST_F(StartUpTest, ConstructorWithoutPathTakesTheServicePath) {
    // With the variable set its value is the path; without it the path is "./HBRConfig.hbr". That
    // default is relative, so the second case relies on the fixture's config being in the working
    // directory.
    struct Case {
        const char* name;
        std::optional<std::string> env;
        std::string expected;
    } cases[] = {{"environment", config, config}, {"default", std::nullopt, "./HBRConfig.hbr"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set before the facade is constructed. It is restored at the end of each
        // iteration, so the cases do not affect each other.
        ScopedEnv env("HBR_CONFIG_DB", c.env ? c.env->c_str() : nullptr);
        // Removing the file makes each case create it anew, so version 2 shows that the config at
        // the expected path was really read.
        FileHelper::delFile(kProjectManage);
        facade = std::make_unique<HarboraNew>();
        EXPECT_EQ(HarboraNew::getCurrService()->getConfigDBPath(), c.expected);
        EXPECT_EQ(HarboraNew::getCurrentHBRConfigDB(), c.expected);
        EXPECT_EQ(HarboraNew::getCurrentWorkDB(), c.expected);
        EXPECT_EQ(identityOf(kProjectManage).version, 2);
        EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), "OK");
        facade.reset();
    }
}

// --- config database switch ---------------------------------------------------------

TEST_F(StartUpTest, ConfigSwitchTakesTheNewFileOnlyOnSuccess) {
    start();
    // Kept to show by pointer identity that a failed switch leaves the very same manager in place,
    // not a reopened one.
    MetaDataManager* before = HarboraNew::getCurrHBRConfigMDM();
    const std::string garbage = dir.file("garbage.hbr");
    qemtest::writeFile(garbage, "not a database");

    qemtest::LogCapture log;
    ResultMsg r = HarboraNew::setCurrHBRConfigDB(dir.file("none.hbr"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.msg, "ERROR：configDb文件不存在!");
    // The error is logged under the constructor's location although the call came through
    // setCurrHBRConfigDB; the garbage file below is logged under the setter's own name.
    EXPECT_TRUE(log.hasError("HarboraNew::HarboraNew()", "ERROR：configDb文件不存在!"));
    EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), "ERROR：configDb文件不存在!");

    r = HarboraNew::setCurrHBRConfigDB(garbage);
    const std::string status = "ERROR：_spCurrService->createSession（）失败!";
    // Separates the two failures: a missing file gives 1, while a file that cannot be opened
    // passes on a different, nonzero code.
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.code, 1);  // the service's own code is passed on
    EXPECT_EQ(r.msg.compare(0, status.size(), status), 0) << r.msg;
    // The returned message is the status text followed by further detail, whereas the platform
    // status holds the bare text alone.
    EXPECT_GT(r.msg.size(), status.size());
    EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), status);
    EXPECT_TRUE(log.hasError("HarboraNew::setCurrHBRConfigDB()", status));

    // Both failures kept the config database.
    EXPECT_EQ(HarboraNew::getCurrHBRConfigMDM(), before);
    EXPECT_EQ(HarboraNew::getCurrentHBRConfigDB(), config);

    const std::string other = dir.file("other.hbr");
    // TD has version 3 here and only version 1 in the fixture's config, so the version of a
    // created or upgraded file tells which config answered.
    ASSERT_NO_FATAL_FAILURE(buildConfig(other, {1, 1, 3}));
    r = HarboraNew::setCurrHBRConfigDB(other);
    EXPECT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(HarboraNew::getCurrentHBRConfigDB(), other);
    // Lookups now answer from the new config database.
    ASSERT_EQ(HarboraNew::createNewHBR("TD", "t.vrlt", dir.path(), "").code, 0);
    EXPECT_EQ(identityOf(dir.file("t.vrlt")).version, 3);
    // ...and so do the upgrades of work databases opened afterwards.
    const std::string old = dir.file("old.vrlt");
    // Built from the old config through a session of the helper's own, which leaves the facade's
    // current config untouched.
    ASSERT_NO_FATAL_FAILURE(createModelFile(config, "TD", 1, old));
    ASSERT_EQ(HarboraNew::setCurrentWorkDB(old, 1).code, 0);
    EXPECT_EQ(identityOf(old).version, 3);
}

// --- teardown and a second facade --------------------------------------------------

TEST_F(StartUpTest, DestroyingTheFacadeClosesEverySession) {
    const std::string project = dir.file("p.VRLP");
    ASSERT_NO_FATAL_FAILURE(createModelFile(config, "M_ProjectData", 1, project));
    // Called before any facade exists: the folder is static state that needs no open database and
    // must still be there after teardown.
    ASSERT_EQ(0, HarboraNew::setDefaultProjectTopFolder(dir.path()).code);
    start();
    ASSERT_EQ(HarboraNew::setCurrentWorkDB(project, 1).code, 0);
    // Pending writes are rolled back when their session closes.
    ASSERT_EQ(HarboraNew::getCurrentWorkDBIDM()
                  ->addITableData(nameRow("M_ProjectData", "pending"), 1).code, 0);
    ASSERT_EQ(HarboraNew::getCurrHBRProjectManageIDM()
                  ->addITableData(nameRow("M_ProjectManage", "pending"), 1).code, 0);
    facade.reset();

    expectAllClosed();
    EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), "OK");
    EXPECT_EQ(HarboraNew::getDefaultProjectTopFolder(), dir.path());
    // A count of 0 also shows that the table could be read through a fresh session once the facade
    // was gone.
    EXPECT_EQ(rowCount(project, firstTable("M_ProjectData")), 0);
    EXPECT_EQ(rowCount(kProjectManage, firstTable("M_ProjectManage")), 0);

    // Without a facade the static operations answer without touching anything.
    int type = -7;
    EXPECT_EQ(HarboraNew::setCurrentWorkDB(project, 1).code, 1);
    EXPECT_EQ(HarboraNew::CheckWorkDBVersionType(project, type).code, 1);
    EXPECT_EQ(type, -7);
    EXPECT_EQ(HarboraNew::createNewHBR("TD", "x.vrlt", dir.path(), "").code, 1);
    // Unlike the operations above, which answer 1 without a facade, a commit with nothing open
    // counts as success.
    EXPECT_EQ(HarboraNew::updateCommit().code, 0);
    expectAllClosed();

    // No file is held: the project-management file can go and is made anew.
    ASSERT_EQ(FileHelper::delFile(kProjectManage), 0);
    start();
    EXPECT_EQ(identityOf(kProjectManage).version, 2);
    // The path refused without a facade is accepted again, so the refusal left nothing behind that
    // blocks a later start.
    EXPECT_EQ(HarboraNew::setCurrentWorkDB(project, 1).code, 0);
}

TEST_F(StartUpTest, SecondFacadeRestartsTheStateAndTheLastOneTearsDown) {
    const std::string other = dir.file("other.hbr");
    ASSERT_NO_FATAL_FAILURE(buildConfig(other, {2, 1, 1}));
    // Local owners are used instead of the fixture's member, because the test needs two facades
    // alive at once and chooses which one goes first.
    auto first = std::make_unique<HarboraNew>(config);
    ASSERT_EQ(HarboraNew::getCurrHBRProjectManageIDM()
                  ->addITableData(nameRow("M_ProjectManage", "pending"), 1).code, 0);

    auto second = std::make_unique<HarboraNew>(other);
    EXPECT_EQ(HarboraNew::getCurrentHBRConfigDB(), other);
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), other);
    // Building the second facade closed the first one's sessions, which dropped the pending row;
    // it was not carried over or committed.
    EXPECT_EQ(rowCount(kProjectManage, firstTable("M_ProjectManage")), 0);

    // The current state belongs to the second facade by now, so destroying the older object must
    // not close it. The write and commit below check that its sessions still work.
    first.reset();  // not the last one: the second facade's state stays
    EXPECT_EQ(HarboraNew::getCurrentHBRConfigDB(), other);
    ASSERT_NE(HarboraNew::getCurrHBRProjectManageIDM(), nullptr);
    ASSERT_EQ(HarboraNew::getCurrHBRProjectManageIDM()
                  ->addITableData(nameRow("M_ProjectManage", "kept"), 1).code, 0);
    EXPECT_EQ(HarboraNew::updateCommit().code, 0);
    EXPECT_EQ(rowCount(kProjectManage, firstTable("M_ProjectManage")), 1);

    second.reset();
    expectAllClosed();
}
