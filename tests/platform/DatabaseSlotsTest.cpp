// The record framework's database slots and commit-all hook, as the facade
// fills, switches and empties them.
#include "FacadeTestSupport.h"

#include "DatabaseSlots.h"

#include <cstdio>
#include <functional>

using namespace facadetest;
using qem::DatabaseSlots;

namespace {

// Every slot holds the manager that the facade's getter answers.
void expectSlotsAsFacade() {
    EXPECT_EQ(DatabaseSlots::config(), HarboraNew::getCurrHBRConfigIDM());
    EXPECT_EQ(DatabaseSlots::projectManage(), HarboraNew::getCurrHBRProjectManageIDM());
    EXPECT_EQ(DatabaseSlots::work(), HarboraNew::getCurrentWorkDBIDM());
    for (int slot : {DatabaseSlots::kConfig, DatabaseSlots::kProjectManage, DatabaseSlots::kWork})
        EXPECT_EQ(DatabaseSlots::get(static_cast<DatabaseSlots::Slot>(slot)),
                  slot == DatabaseSlots::kConfig           ? HarboraNew::getCurrHBRConfigIDM()
                  : slot == DatabaseSlots::kProjectManage ? HarboraNew::getCurrHBRProjectManageIDM()
                                                          : HarboraNew::getCurrentWorkDBIDM());
}

std::string pathOf(InstanceDataManager* manager) {
    return manager != nullptr && manager->getPSession() != nullptr ? manager->getPSession()->getFilePath() : "";
}

class DatabaseSlotsTest : public SmallConfigTest {
protected:
    ConfigVersions versions() const override { return {1, 1, 1}; }
};

}  // namespace

// Through start-up, every switch and close of a database (failed ones
// included) and the shutdown, the slots hold what the facade holds.
TEST_F(DatabaseSlotsTest, FollowTheFacadeThroughEverySwitchAndTheShutdown) {
    const std::string project = dir.file("p.VRLP");
    const std::string other = dir.file("q.VRLP");
    const std::string otherConfig = dir.file("other.hbr");
    const std::string notOurs = dir.file("notes.VRLP");
    createModelFile(config, "M_ProjectData", 1, project);
    createModelFile(config, "M_ProjectData", 1, other);
    buildConfig(otherConfig);
    {
        std::FILE* f = std::fopen(notOurs.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("not a database", f);
        std::fclose(f);
    }

    start();
    ASSERT_NE(DatabaseSlots::config(), nullptr);
    ASSERT_NE(DatabaseSlots::projectManage(), nullptr);
    ASSERT_NE(DatabaseSlots::work(), nullptr);
    expectSlotsAsFacade();

    struct Step {
        const char* name;
        std::function<ResultMsg()> action;
        bool succeeds;
        std::string workPath;    // of the work slot afterwards ("" none)
        std::string configPath;  // of the config slot afterwards
    };
    const Step steps[] = {
        {"opening a project", [&] { return HarboraNew::setCurrentWorkDB(project, 1); }, true, project, config},
        {"switching to another", [&] { return HarboraNew::setCurrentWorkDB(other, 0); }, true, other, config},
        {"closing it", [] { return HarboraNew::setCurrentWorkDB("   ", 1); }, true, "", config},
        {"opening it again", [&] { return HarboraNew::setCurrentWorkDB(project, 1); }, true, project, config},
        // The facade closes the old work database before it opens the new one.
        {"a file that is not ours", [&] { return HarboraNew::setCurrentWorkDB(notOurs, 1); }, false, "", config},
        {"opening after the failure", [&] { return HarboraNew::setCurrentWorkDB(other, 1); }, true, other, config},
        {"another config database", [&] { return HarboraNew::setCurrHBRConfigDB(otherConfig); }, true, other,
         otherConfig},
        // A failed config switch keeps the old one.
        {"a config that is not ours", [&] { return HarboraNew::setCurrHBRConfigDB(notOurs); }, false, other,
         otherConfig},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const ResultMsg r = s.action();
        EXPECT_EQ(r.code == 0, s.succeeds) << r.msg;
        expectSlotsAsFacade();
        EXPECT_EQ(pathOf(DatabaseSlots::work()), s.workPath);
        EXPECT_EQ(pathOf(DatabaseSlots::config()), s.configPath);
        EXPECT_EQ(pathOf(DatabaseSlots::projectManage()), "./HBRProjectManage.hbr");
    }

    // A close refused from inside a row callback leaves the slot as it was.
    InstanceDataManager* work = DatabaseSlots::work();
    ASSERT_EQ(work->addITableData(nameRow("M_ProjectData", "a"), 1).code, 0);
    ASSERT_EQ(work->getPSession()->commit().code, 0);
    int rows = 0;
    ASSERT_EQ(work->forEachRowView(firstTable("M_ProjectData"), {}, nullptr,
                                   [&](const HBRRowView&) {
                                       ++rows;
                                       EXPECT_EQ(HarboraNew::setCurrentWorkDB("  ", 1).code, kCodeBusy);
                                       EXPECT_EQ(DatabaseSlots::work(), work);
                                   })
                  .code,
              0);
    EXPECT_EQ(rows, 1);
    expectSlotsAsFacade();

    facade.reset();
    EXPECT_EQ(DatabaseSlots::config(), nullptr);
    EXPECT_EQ(DatabaseSlots::projectManage(), nullptr);
    EXPECT_EQ(DatabaseSlots::work(), nullptr);
    expectSlotsAsFacade();
}

// The hook commits every open database, as updateCommit does: the pending
// writes of all three sessions are in their files afterwards.
TEST_F(DatabaseSlotsTest, CommitAllCommitsTheThreeSessionsOfTheFacade) {
    const std::string project = dir.file("p.VRLP");
    createModelFile(config, "M_ProjectData", 1, project);
    start();
    ASSERT_EQ(HarboraNew::setCurrentWorkDB(project, 1).code, 0);

    struct Pending {
        InstanceDataManager* manager;
        std::string model, path;
    };
    const Pending pending[] = {
        {DatabaseSlots::work(), "M_ProjectData", project},
        {DatabaseSlots::projectManage(), "M_ProjectManage", "./HBRProjectManage.hbr"},
        {DatabaseSlots::config(), "HBRConfig", config},
    };
    for (const Pending& p : pending) {
        SCOPED_TRACE(p.model);
        ASSERT_NE(p.manager, nullptr);
        ASSERT_EQ(p.manager->addITableData(nameRow(p.model, "pending"), 1).code, 0);
        ASSERT_EQ(p.manager->addITableData(nameRow(p.model, "pending too"), 1).code, 0);
        EXPECT_EQ(rowCount(p.path, firstTable(p.model)), 0);
    }

    qemtest::LogCapture log;
    std::string failed = "left from before";
    const ResultMsg all = DatabaseSlots::commitAll(failed);
    EXPECT_EQ(all.code, 0) << all.msg;
    EXPECT_EQ(failed, "");
    EXPECT_EQ(all.msg, "1;2");  // the work commit's new ids
    EXPECT_NE(findStep(log, "HarboraNew::updateCommit() "), nullptr);
    for (const Pending& p : pending) {
        SCOPED_TRACE(p.model);
        EXPECT_FALSE(p.manager->getPSession()->hasPendingWrites());
        EXPECT_EQ(rowCount(p.path, firstTable(p.model)), 2);
    }
}
