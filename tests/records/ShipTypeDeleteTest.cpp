// The web-frame zones' delete by area and location type in a real work file,
// and the conditions that an attribute delete hands the service.
#include "RecordTestSupport.h"

#include "AttributeDeletes.h"
#include "DAOFinder.h"
#include "WebFrameTableDAO.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using qemtest::LogCapture;

// Exercises a delete that picks rows by two integer type columns, and the condition list behind
// it. The fixture saves five zones through the record layer; each test then deletes by area 2 and
// location 1 and compares the returned code, the rows counted by committedCount and, on failure,
// the error log. The commit flag decides whether the counted rows drop at once or after
// updateCommit. The condition builder is checked apart, with no work file.
const char* const kTable = "T_WebFrameTable_33";
const char* const kLocation = "T_WebFrameTable_33WebFrameTableDAO::delAllByType()";

std::string typesAre(int area, int location) {
    return "\"CAreaType_33\" = " + std::to_string(area) + " AND \"CLocationType_33\" = " + std::to_string(location);
}

// Two zones of area 2 / location 1, and one each of 2/3, 1/1 and 5/2.
class ShipTypeDeleteTest : public qemtest::WorkDBTest {
protected:
    void SetUp() override {
        WorkDBTest::SetUp();
        // The pair 2/1 is stored twice so that the delete must remove more than one row. 2/3
        // shares just the area and 1/1 just the location, so a delete that dropped either
        // condition would take one of them too.
        const std::pair<const char*, const char*> types[] = {{"2", "1"}, {"2", "3"}, {"2", "1"}, {"1", "1"}, {"5", "2"}};
        for (const auto& [area, location] : types)
            qemtest::saveRecord("WebFrameTableDAO", {{"CAreaType_33", area}, {"CLocationType_33", location}});
    }

    void expectOthersStay() {
        EXPECT_EQ(1, committedCount(kTable, typesAre(2, 3)));
        EXPECT_EQ(1, committedCount(kTable, typesAre(1, 1)));
        EXPECT_EQ(1, committedCount(kTable, typesAre(5, 2)));
    }
};

TEST(AttributeConditions, AreEqualitiesJoinedByAndWithNoConnectorAfterTheLast) {
    const std::vector<IQueryCondition> two = attributeConditions({{"CAreaType_33", 2}, {"CLocationType_33", -1}});
    ASSERT_EQ(2u, two.size());
    EXPECT_EQ("CAreaType_33", two[0].column);
    EXPECT_EQ(" = ", two[0].op);
    EXPECT_EQ("2", two[0].value);
    EXPECT_EQ(" and ", two[0].connector);
    EXPECT_EQ("CLocationType_33", two[1].column);
    EXPECT_EQ(" = ", two[1].op);
    EXPECT_EQ("-1", two[1].value);
    EXPECT_EQ("", two[1].connector);

    const std::vector<IQueryCondition> one = attributeConditions({{"CType_26", 4}});
    ASSERT_EQ(1u, one.size());
    EXPECT_EQ("4", one[0].value);
    EXPECT_EQ("", one[0].connector);
}

TEST_F(ShipTypeDeleteTest, DeletesTheZonesOfBothTypesOnly) {
    // Called on a stored zone of those types: the object keeps its id and members.
    OwnedList<WebFrameTableDAO> zones;
    ASSERT_EQ(0, WebFrameTableDAO::FindByType(2, 1, zones).code);
    ASSERT_EQ(2u, zones.size());
    // A reference into the list, so zones must outlive it.
    WebFrameTableDAO& self = *zones.front();
    const int id = self.ID;
    const qemtest::ColumnValues before = qemtest::columnsOf(self);

    ResultMsg r = self.delAllByType(2, 1, 0);
    EXPECT_EQ(0, r.code) << r.msg;
    EXPECT_EQ(0, committedCount(kTable, typesAre(2, 1)));
    expectOthersStay();
    EXPECT_EQ(id, self.ID);
    EXPECT_EQ(before, qemtest::columnsOf(self));

    // Types that no zone has delete nothing.
    EXPECT_EQ(0, WebFrameTableDAO().delAllByType(1, 2, 0).code);
    // Five rows less the two of 2/1 leave three, and the delete for 1/2 took none of them.
    EXPECT_EQ(3, committedCount(kTable));
}

TEST_F(ShipTypeDeleteTest, WithNoCommitTheDeleteWaitsForTheNextCommit) {
    WebFrameTableDAO any;
    ResultMsg r = any.delAllByType(2, 1, 1);
    EXPECT_EQ(0, r.code) << r.msg;
    // The two views differ on purpose: the committed count still has both zones, while the finder,
    // reading through the session with the pending delete, sees 5 - 2 = 3.
    EXPECT_EQ(2, committedCount(kTable, typesAre(2, 1)));
    OwnedList<DAO> seen;
    ASSERT_EQ(0, DAOFinder().findAll("WebFrameTableDAO", seen, nullptr).code);
    EXPECT_EQ(3u, seen.size());

    ASSERT_EQ(0, HarboraNew::updateCommit().code);
    EXPECT_EQ(0, committedCount(kTable, typesAre(2, 1)));
    expectOthersStay();
}

TEST_F(ShipTypeDeleteTest, AFailedDeleteIsReportedAndLoggedThoughTheCommitWorks) {
    alterWorkFile(std::string("DROP TABLE \"") + kTable + "\"");
    // Both flag values run, since a commit that succeeds after the failed delete must not replace
    // the delete's error in the result.
    for (int noCommit : {0, 1}) {
        SCOPED_TRACE(noCommit);
        LogCapture log;
        ResultMsg r = WebFrameTableDAO().delAllByType(2, 1, noCommit);
        EXPECT_NE(0, r.code);
        EXPECT_FALSE(r.msg.empty());
        EXPECT_TRUE(log.hasError(kLocation, r.msg));
    }
}

TEST_F(ShipTypeDeleteTest, WithoutAWorkDatabaseNothingIsTouched) {
    ASSERT_EQ(0, HarboraNew::setCurrentWorkDB("", 1).code);
    LogCapture log;
    ResultMsg r = WebFrameTableDAO().delAllByType(2, 1, 0);
    EXPECT_EQ(1, r.code);
    EXPECT_FALSE(r.msg.empty());
    EXPECT_TRUE(log.hasError(kLocation, r.msg));
    // The rows are still counted in the file although the session has no work database, so all
    // five must be there.
    EXPECT_EQ(5, committedCount(kTable));
}

}  // namespace
