// The delete of the project's end-connection types by integer type, in a
// real work file: only rows of that type go, with or without a commit, and
// failures are returned and logged.
#include "RecordTestSupport.h"

#include "HarboraNew.h"
#include "S_P_EndConnectDataDAO.h"

#include <string>

namespace {

using qemtest::LogCapture;

const char* const kTable = "T_S_P_EndConnectData_24";
const char* const kLocation = "T_S_P_EndConnectData_24S_P_EndConnectDataDAO::delAllByType()";

class DictionaryDeletesTest : public qemtest::WorkDBTest {
protected:
    void SetUp() override {
        WorkDBTest::SetUp();
        // Two rows of type 3, one of type 4, one whose other integers hold 3.
        qemtest::saveRecord("S_P_EndConnectDataDAO", {{"CType_26", "3"}});
        qemtest::saveRecord("S_P_EndConnectDataDAO", {{"CType_26", "3"}, {"CName_24", "焊接"}});
        qemtest::saveRecord("S_P_EndConnectDataDAO", {{"CType_26", "4"}});
        qemtest::saveRecord("S_P_EndConnectDataDAO", {{"CType_26", "5"}, {"CCode_24", "3"},
                                                      {"CFlipFlag_24", "3"}, {"CPictureID_24", "3"},
                                                      {"CUseFlag_24", "3"}});
    }
    int ofType(int type) { return committedCount(kTable, "\"CType_26\" = " + std::to_string(type)); }
};

TEST_F(DictionaryDeletesTest, DeletesTheRowsOfThatTypeOnly) {
    S_P_EndConnectDataDAO self;
    self.type = 4;
    ASSERT_EQ(0, self.save(0).code);
    const qemtest::ColumnValues before = qemtest::columnsOf(self);

    ResultMsg r = self.delAllByType(3, 0);
    EXPECT_EQ(0, r.code) << r.msg;
    EXPECT_EQ(0, ofType(3));
    EXPECT_EQ(2, ofType(4));
    EXPECT_EQ(1, ofType(5));
    EXPECT_GT(self.ID, 0);
    EXPECT_EQ(before, qemtest::columnsOf(self));

    // A type that no row has deletes nothing and is no failure.
    EXPECT_EQ(0, self.delAllByType(-3, 0).code);
    EXPECT_EQ(3, committedCount(kTable));
}

TEST_F(DictionaryDeletesTest, WithNoCommitTheDeleteWaitsForTheNextCommit) {
    S_P_EndConnectDataDAO self;
    ResultMsg r = self.delAllByType(3, 1);
    EXPECT_EQ(0, r.code) << r.msg;
    EXPECT_EQ(2, ofType(3));
    OwnedList<S_P_EndConnectDataDAO> pending;
    ASSERT_EQ(0, S_P_EndConnectDataDAO::FindByType(3, pending).code);
    EXPECT_TRUE(pending.empty());

    ASSERT_EQ(0, HarboraNew::updateCommit().code);
    EXPECT_EQ(0, ofType(3));
    EXPECT_EQ(1, ofType(4));
}

TEST_F(DictionaryDeletesTest, AFailedDeleteIsReportedAndLoggedThoughTheCommitWorks) {
    alterWorkFile(std::string("DROP TABLE \"") + kTable + "\"");
    S_P_EndConnectDataDAO self;
    for (int noCommit : {0, 1}) {
        SCOPED_TRACE(noCommit);
        LogCapture log;
        ResultMsg r = self.delAllByType(3, noCommit);
        EXPECT_NE(0, r.code);
        EXPECT_FALSE(r.msg.empty());
        EXPECT_TRUE(log.hasError(kLocation, r.msg));
    }
}

TEST_F(DictionaryDeletesTest, WithoutAWorkDatabaseCodeOneAndLogged) {
    ASSERT_EQ(0, HarboraNew::setCurrentWorkDB("", 1).code);
    S_P_EndConnectDataDAO self;
    LogCapture log;
    ResultMsg r = self.delAllByType(3, 0);
    EXPECT_EQ(1, r.code);
    EXPECT_TRUE(log.hasError(kLocation, r.msg));
    EXPECT_EQ(2, ofType(3));
}

// A class whose mapper cannot be had deletes nothing and logs nothing.
struct NoMapperEndConnect : S_P_EndConnectDataDAO {
    Mapper* createMapper() override { return nullptr; }
};

TEST_F(DictionaryDeletesTest, WithoutAMapperNothingIsDeletedOrLogged) {
    NoMapperEndConnect self;
    LogCapture log;
    ResultMsg r = self.delAllByType(3, 0);
    EXPECT_EQ(1, r.code);
    EXPECT_EQ("createMapper失败", r.msg);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(2, ofType(3));
}

}  // namespace
