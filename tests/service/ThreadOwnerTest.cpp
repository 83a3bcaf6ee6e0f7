// A session is used from the thread that opened it. Builds without NDEBUG
// refuse a call from any other thread before it touches the connection.
#include "ServiceFixture.h"

#include <functional>
#include <thread>

using namespace qemtest;

namespace {

class ThreadOwnerTest : public WorkFileTest {
protected:
    void SetUp() override {
#ifdef NDEBUG
        GTEST_SKIP() << "the owner thread is checked in builds without NDEBUG";
#endif
        WorkFileTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(work->idm->addITableData(makeRow("T_FxItem_1", {{"CName_1", 2, "kept"}}), 1).code, 0);
        ASSERT_EQ(work->session->commit().code, 0);
    }

    // Runs `call` on a thread of its own and answers its result.
    static ResultMsg onOtherThread(const std::function<ResultMsg()>& call) {
        ResultMsg r;
        std::thread t([&] { r = call(); });
        t.join();
        return r;
    }
};

// Every kind of entry point, called from another thread: refused, nothing
// read, written or closed; the session works on its own thread afterwards.
TEST_F(ThreadOwnerTest, CallsFromAnotherThreadAreRefusedAndChangeNothing) {
    InstanceDataManager& idm = *work->idm;
    HBRSession& session = *work->session;
    MetaDataManager* meta = nullptr;
    HBRSession* configSession = nullptr;
    ASSERT_EQ(service.createSession(configPath, configSession).code, 0);
    std::unique_ptr<HBRSession> configOwner(configSession);
    ASSERT_EQ(configSession->createMetaDataManager(meta).code, 0);
    std::unique_ptr<MetaDataManager> metaOwner(meta);

    // A pending write of the owner, which no refused call may commit or drop.
    ASSERT_EQ(idm.addITableData(makeRow("T_FxItem_1", {{"CName_1", 2, "pending"}}), 1).code, 0);
    const std::string before = dumpTable(idm, "T_FxItem_1");

    std::list<ITableData> rows;
    int callbacks = 0;
    bool found = false;
    std::string stored;
    InstanceDataManager* made = nullptr;
    MetaDataManager* madeMeta = nullptr;
    int version = 0;
    struct Case {
        const char* name;
        std::function<ResultMsg()> call;
    };
    const Case cases[] = {
        {"insert", [&] { return idm.addITableData(makeRow("T_FxItem_1", {{"CName_1", 2, "other"}}), 1); }},
        {"update", [&] { return idm.updateITableData(makeRow("T_FxItem_1", {{"CName_1", 2, "x"}}), {}); }},
        {"delete", [&] { return idm.deleteITableDataAll("T_FxItem_1"); }},
        {"select", [&] { return idm.getITableData("T_FxItem_1", {}, rows, nullptr); }},
        {"row views",
         [&] { return idm.forEachRowView("T_FxItem_1", {}, nullptr, [&](const HBRRowView&) { ++callbacks; }); }},
        {"row look", [&] { return idm.hasRowWithId("T_FxItem_1", 1, found); }},
        {"column name", [&] { return idm.getMNormalColInnerNameByName("T_FxItem_1", "CName", stored); }},
        {"upgrade", [&] { return idm.upgradeVersion(2); }},
        {"commit", [&] { return session.commit(); }},
        {"rollback", [&] { return session.rollback(); }},
        {"batch", [&] { return session.beginBatch(); }},
        {"new manager", [&] { return session.createInstanceDataManager(made, 1); }},
        {"new meta manager", [&] { return session.createMetaDataManager(madeMeta); }},
        {"close", [&] { return idm.deletePSession(); }},
        {"meta model", [&] { return meta->getCurrMaxVersionNoFromDB(version, "M_Fixture"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ResultMsg r = onOtherThread(c.call);
        EXPECT_EQ(r.code, kCodeRefused) << r.msg;
        EXPECT_NE(r.msg.find("thread"), std::string::npos) << r.msg;
        EXPECT_EQ(idm.getPSession(), &session);
        EXPECT_TRUE(session.hasPendingWrites());
    }
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(stored, "");
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(madeMeta, nullptr);
    EXPECT_EQ(version, 0);

    // On its own thread the session goes on: the pending write commits, alone.
    EXPECT_EQ(dumpTable(idm, "T_FxItem_1"), before);
    const ResultMsg committed = session.commit();
    EXPECT_EQ(committed.code, 0) << committed.msg;
    EXPECT_EQ(committed.msg, "2");
    std::list<ITableData> all;
    ASSERT_EQ(idm.getITableData("T_FxItem_1", {}, all, nullptr).code, 0);
    EXPECT_EQ(all.size(), 2u);
}

// The owner is the thread that opened the session, not the program's first
// one: a session opened on another thread is used there without refusal, and
// refused on the thread that made the test.
TEST_F(ThreadOwnerTest, TheOwnerIsTheThreadThatOpenedTheSession) {
    std::unique_ptr<OpenFile> other;
    ResultMsg inserted, committed;
    std::thread t([&] {
        other = std::make_unique<OpenFile>(service, workPath);
        if (!*other) return;
        inserted = other->idm->addITableData(makeRow("T_FxItem_1", {{"CName_1", 2, "from the thread"}}), 1);
        committed = other->session->commit();
    });
    t.join();
    ASSERT_TRUE(*other) << other->result.msg;
    EXPECT_EQ(inserted.code, 0) << inserted.msg;
    EXPECT_EQ(committed.code, 0) << committed.msg;
    EXPECT_EQ(committed.msg, "2");

    std::list<ITableData> rows;
    EXPECT_EQ(other->idm->getITableData("T_FxItem_1", {}, rows, nullptr).code, kCodeRefused);
    EXPECT_TRUE(rows.empty());
    // This thread's own session reads what the other one committed.
    ASSERT_EQ(work->idm->getITableData("T_FxItem_1", {}, rows, nullptr).code, 0);
    EXPECT_EQ(rows.size(), 2u);

    // Closed on the thread that opened it.
    std::thread closer([&] { other.reset(); });
    closer.join();
}

}  // namespace
