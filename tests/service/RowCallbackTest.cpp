// What a row callback may do with the session of its selection: read through
// it (nested selections), but not close it.
#include "ServiceFixture.h"

#include <functional>

using namespace qemtest;

namespace {

class RowCallbackTest : public WorkFileTest {
protected:
    void SetUp() override {
        WorkFileTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        for (const char* n : {"a", "b", "c"})
            ASSERT_EQ(work->idm->addITableData(makeRow("T_FxItem_1", {{"CName_1", 2, n}}), 1).code, 0);
        ASSERT_EQ(work->session->commit().code, 0);
    }
};

// A selection through one of the two streaming calls, `onRow` once per row.
using Select = std::function<ResultMsg(InstanceDataManager&, const std::function<void()>& onRow)>;

const struct {
    const char* name;
    Select select;
} kSelections[] = {
    {"forEachITableData",
     [](InstanceDataManager& m, const std::function<void()>& onRow) {
         return m.forEachITableData("T_FxItem_1", {}, nullptr, [&](const ITableData&) { onRow(); });
     }},
    {"forEachRowView",
     [](InstanceDataManager& m, const std::function<void()>& onRow) {
         return m.forEachRowView("T_FxItem_1", {}, nullptr, [&](const HBRRowView&) { onRow(); });
     }},
};

TEST_F(RowCallbackTest, ClosingTheSessionFromItsRowCallbackIsRefused) {
    InstanceDataManager* other = nullptr;  // a second manager of the same session
    ASSERT_EQ(work->session->createInstanceDataManager(other, 0).code, 0);
    std::unique_ptr<InstanceDataManager> otherOwner(other);
    for (const auto& sel : kSelections) {
        for (InstanceDataManager* closer : {work->idm, other}) {
            SCOPED_TRACE(std::string(sel.name) + (closer == other ? ", through another manager" : ""));
            int rows = 0;
            std::vector<ResultMsg> closes;
            ResultMsg r = sel.select(*work->idm, [&] {
                ++rows;
                closes.push_back(closer->deletePSession());
                // Reads of the session still work, and a nested selection
                // that has returned leaves the outer one running.
                std::list<ITableData> found;
                EXPECT_EQ(work->idm->getITableData("T_FxItem_1", {cond("id", "=", "2")}, found, nullptr).code, 0);
                EXPECT_EQ(found.size(), 1u);
                int inner = 0;
                EXPECT_EQ(sel.select(*other, [&] { ++inner; }).code, 0);
                EXPECT_EQ(inner, 3);
                closes.push_back(closer->deletePSession());
            });
            EXPECT_EQ(r.code, 0) << r.msg;
            EXPECT_EQ(rows, 3);
            ASSERT_EQ(closes.size(), 6u);
            for (const ResultMsg& c : closes) {
                EXPECT_EQ(c.code, kCodeBusy);
                EXPECT_NE(c.msg.find(workPath), std::string::npos) << c.msg;
            }
            EXPECT_EQ(closer->getPSession(), work->session);
        }
    }
    // Once the selection has returned, the session closes.
    EXPECT_EQ(other->deletePSession().code, 0);
    EXPECT_EQ(other->getPSession(), nullptr);
    work->session = nullptr;  // closed through the other manager
}

}  // namespace
