// The session's caches of prepared statements and of write SQL texts: both
// keep a bounded number of the entries used last, and a statement handed out
// is never finalized or handed out again while it is in use.
#include "ServiceFixture.h"

#include "sqlite/SessionAccess.h"
#include "sqlite/SessionEngine.h"

#include <sqlite3.h>

using namespace qemtest;

namespace {

const size_t kKept = hbr::SessionEngine::kStatementsKept;

class StatementCacheTest : public WorkFileTest {
protected:
    void SetUp() override {
        WorkFileTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(work->idm->addITableData(makeRow("T_FxItem_1", {{"CCount_1", 1, std::to_string(i)},
                                                                      {"CWeight_1", 3, std::to_string(i * 0.5)}}),
                                               1).code,
                      0);
        ASSERT_EQ(work->session->commit().code, 0);
    }

    hbr::SessionEngine& engine() { return hbr::SessionAccess::engine(*work->session); }
    // Heap that SQLite holds for the connection's prepared statements.
    int statementMemory() {
        int current = 0, highest = 0;
        sqlite3_db_status(hbr::SessionAccess::handle(*work->session), SQLITE_DBSTATUS_STMT_USED, &current, &highest, 0);
        return current;
    }
    // The first `n` of the distinct two-condition shapes on T_FxItem_1.
    static std::vector<std::list<IQueryCondition>> shapes(size_t n) {
        static const char* const columns[] = {"id", "CCount_1", "CName_1", "CWeight_1", "CNote_1", "CExtra_1", "CLabel_1"};
        static const char* const ops[] = {"=", "<>", "!=", "<", "<=", ">", ">=", "like"};
        std::vector<std::pair<std::string, std::string>> singles;
        for (const char* c : columns)
            for (const char* o : ops) singles.emplace_back(c, o);
        std::vector<std::list<IQueryCondition>> out;
        for (size_t i = 0; out.size() < n; ++i) {
            const auto& a = singles[i % singles.size()];
            const auto& b = singles[(i / singles.size()) % singles.size()];
            out.push_back({cond(a.first, a.second, "2", "and"), cond(b.first, b.second, "1")});
        }
        return out;
    }
    size_t rowsOf(const std::list<IQueryCondition>& conds) {
        std::list<ITableData> rows;
        EXPECT_EQ(work->idm->getITableData("T_FxItem_1", conds, rows, nullptr).code, 0);
        return rows.size();
    }
};

TEST_F(StatementCacheTest, ManyConditionShapesKeepTheCachesBounded) {
    const auto conds = shapes(4 * kKept);
    std::vector<size_t> counts;
    int memoryWhenFull = 0;
    for (size_t i = 0; i < conds.size(); ++i) {
        counts.push_back(rowsOf(conds[i]));
        if (i + 1 == kKept) memoryWhenFull = statementMemory();
    }
    EXPECT_LE(engine().cachedStatements(), kKept);
    EXPECT_LT(statementMemory(), memoryWhenFull * 3 / 2);
    // Shapes dropped from the cache are prepared again and read the same rows.
    for (size_t i = 0; i < 2 * kKept; i += 7) EXPECT_EQ(rowsOf(conds[i]), counts[i]) << i;

    // Updates of as many shapes: the layout keeps a bounded number of texts.
    ResultMsg err;
    auto table = engine().table("T_FxItem_1", err);
    ASSERT_TRUE(table) << err.msg;
    for (size_t i = 0; i < conds.size(); ++i)
        ASSERT_EQ(work->idm->updateITableData(makeRow("T_FxItem_1", {{"CLabel_1", 2, "u"}}), conds[i]).code, 0);
    EXPECT_LE(table->writeSqlCount(), hbr::TableSchema::kWriteSqlKept);
    EXPECT_LE(engine().cachedStatements(), kKept);
    ASSERT_EQ(work->idm->updateITableData(makeRow("T_FxItem_1", {{"CLabel_1", 2, "first"}}), conds[0]).code, 0);
    EXPECT_EQ(rowsOf({cond("CLabel_1", "=", "'first'")}), counts[0]);
}

TEST_F(StatementCacheTest, ABorrowedStatementIsNeitherFinalizedNorHandedOutTwice) {
    const std::string sql = "SELECT count(*) FROM T_FxItem_1";
    hbr::Statement held;
    ASSERT_EQ(engine().prepare(sql, held), SQLITE_OK);  // not stepped yet
    for (size_t i = 0; i < kKept + 20; ++i) {
        hbr::Statement other;
        ASSERT_EQ(engine().prepare("SELECT " + std::to_string(i), other), SQLITE_OK);
        ASSERT_EQ(other.step(), SQLITE_ROW);
        EXPECT_EQ(other.columnInt(0), static_cast<long long>(i));
    }
    EXPECT_LE(engine().cachedStatements(), kKept);
    {
        hbr::Statement again;
        ASSERT_EQ(engine().prepare(sql, again), SQLITE_OK);
        EXPECT_NE(again.get(), held.get());
        ASSERT_EQ(again.step(), SQLITE_ROW);
    }
    ASSERT_EQ(held.step(), SQLITE_ROW);
    EXPECT_EQ(held.columnInt(0), 5);
    EXPECT_EQ(held.step(), SQLITE_DONE);
    // Finished but still held: it is not handed out either.
    hbr::Statement third;
    ASSERT_EQ(engine().prepare(sql, third), SQLITE_OK);
    EXPECT_NE(third.get(), held.get());
}

TEST_F(StatementCacheTest, InnerQueriesOverflowingTheCacheLeaveTheOuterSelectionRunning) {
    const auto conds = shapes(kKept + 50);
    std::vector<std::string> counts;
    ResultMsg r = work->idm->forEachITableData("T_FxItem_1", {}, nullptr, [&](const ITableData& row) {
        if (counts.empty())
            for (const auto& c : conds) rowsOf(c);
        counts.push_back(getColumnValue(row, "CCount_1"));
    });
    EXPECT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(counts, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
}

}  // namespace
