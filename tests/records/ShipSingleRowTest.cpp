// The single-row ship records in a real work file: the table never holds more
// than one row, every save writes all of the saving object's members over it,
// and a save commits whatever its argument says.
#include "RecordTestSupport.h"

#include "BasicDataDAO.h"
#include "ClassAndNotationDAO.h"
#include "ConstructInfoDAO.h"
#include "DraughtCheckInfoDAO.h"
#include "EnginesInfoDAO.h"
#include "FPSOBasicDataDAO.h"
#include "FrameTableDAO.h"
#include "HighStrSteelScaleDAO.h"
#include "HullGirderLoadDAO.h"
#include "ManagementInfoDAO.h"
#include "OperInfoDAO.h"
#include "TonnageInfoDAO.h"
#include "WaterBulkheadDAO.h"

#include <memory>
#include <string>

namespace {

// The stored record through the class's own single-row FindAll.
template <class T>
std::unique_ptr<DAO> stored() {
    T* out = nullptr;
    ResultMsg r = T::FindAll(out);
    EXPECT_EQ(0, r.code) << r.msg;
    return std::unique_ptr<DAO>(out);
}

// A first save sets `firstColumn`, a second new record sets `secondColumn`
// only; the values are plain so that SQL can compare them as they are.
struct SingleRowCase {
    const char* className;
    const char* table;
    const char* firstColumn;
    const char* firstValue;
    const char* secondColumn;
    const char* secondValue;
    std::unique_ptr<DAO> (*findStored)();
};

void PrintTo(const SingleRowCase& c, std::ostream* os) { *os << c.className; }

#define SINGLE_ROW(Class, Table, C1, V1, C2, V2) \
    SingleRowCase { #Class, Table, C1, V1, C2, V2, &stored<Class> }

const SingleRowCase kSingleRows[] = {
    SINGLE_ROW(BasicDataDAO, "T_BasicData_1", "CLPP_1", "231.5", "CFreeboardType_1", "2"),
    SINGLE_ROW(ClassAndNotationDAO, "T_ClassAndNotation_1", "CBCnotation_1", "BC-A", "Cholds_33", "1,3,5"),
    SINGLE_ROW(ConstructInfoDAO, "T_ConstructInfo_1", "CdeliMonth_1", "13", "CdeliDay_1", "0"),
    SINGLE_ROW(EnginesInfoDAO, "T_EnginesInfo_1", "CMainEngine_1", "diesel 2x", "CPropellerNum_1", "2"),
    SINGLE_ROW(FPSOBasicDataDAO, "T_FPSOBasicData_61", "CNT_61", "7", "CNt_Interval_61", "2.5"),
    SINGLE_ROW(ManagementInfoDAO, "T_ManagementInfo_1", "CIMONo_1", "9876543", "CSegment_1", "S2"),
    SINGLE_ROW(OperInfoDAO, "T_OperInfo_1", "CShipOwner_1", "owner A", "CRegPort_1", "port B"),
    SINGLE_ROW(TonnageInfoDAO, "T_TonnageInfo_1", "CNetTon_1", "4000.25", "CGrossTon_1", "12000.5"),
    SINGLE_ROW(DraughtCheckInfoDAO, "T_DraughtCheckInfo_61", "CheckFlag_61", "1", "CheckFlag_61", "-3"),
    SINGLE_ROW(HullGirderLoadDAO, "T_HullGirderLoad_1", "CShearIsOutput_15", "1", "CBendWorkForm_15", "4"),
    SINGLE_ROW(FrameTableDAO, "T_FrameTable_4", "CStationNum_4", "20", "CFPLLtoFPDistance_49", "3.75"),
    SINGLE_ROW(HighStrSteelScaleDAO, "T_HighStrSteelScale_1", "CUpperMaterialGrade_1", "AH36",
               "CStartFrameNo_33", "-12"),
    SINGLE_ROW(WaterBulkheadDAO, "T_WaterBulkhead_1", "CCollisionBHFrame_55", "FR200+300",
               "CLongiBulkheadNum_55", "2"),
};

class ShipSingleRowTest : public qemtest::WorkDBTest, public ::testing::WithParamInterface<SingleRowCase> {
protected:
    std::string equals(const char* column, const char* value) {
        return std::string("\"") + column + "\" = '" + value + "'";
    }
};

TEST_P(ShipSingleRowTest, SavesOfNewRecordsKeepOneRowHoldingTheLastSave) {
    const SingleRowCase& c = GetParam();
    EXPECT_EQ(nullptr, c.findStored());

    // noCommit 1 is ignored: each save is committed at once.
    std::unique_ptr<DAO> first = qemtest::recordWith(c.className, {{c.firstColumn, c.firstValue}});
    ResultMsg r = first->save(1);
    ASSERT_EQ(0, r.code) << r.msg;
    ASSERT_GT(first->ID, 0);
    EXPECT_EQ(1, committedCount(c.table, equals(c.firstColumn, c.firstValue)));

    std::unique_ptr<DAO> second = qemtest::recordWith(c.className, {{c.secondColumn, c.secondValue}});
    ASSERT_EQ(-1, second->ID);
    r = second->save(1);
    ASSERT_EQ(0, r.code) << r.msg;
    EXPECT_EQ(first->ID, second->ID);
    EXPECT_EQ(1, committedCount(c.table));
    EXPECT_EQ(1, committedCount(c.table, equals(c.secondColumn, c.secondValue)));

    // The second object's members replace the whole row: its default in the
    // first column is stored too.
    std::unique_ptr<DAO> back = c.findStored();
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(first->ID, back->ID);
    EXPECT_EQ(qemtest::columnsOf(*second), qemtest::columnsOf(*back));
    if (std::string(c.firstColumn) != c.secondColumn) {
        EXPECT_EQ(qemtest::columnOf(*qemtest::newRecord(c.className), c.firstColumn),
                  qemtest::columnOf(*back, c.firstColumn));
    }
    EXPECT_EQ("new DAO", back->name);

    // A found record saved again stays in the same row.
    ASSERT_EQ(0, back->save(0).code);
    EXPECT_EQ(first->ID, back->ID);
    EXPECT_EQ(1, committedCount(c.table));
}

TEST_P(ShipSingleRowTest, AfterTheRowIsDeletedTheNextSaveInsertsAgain) {
    const SingleRowCase& c = GetParam();
    std::unique_ptr<DAO> first = qemtest::newRecord(c.className);
    ASSERT_EQ(0, first->save(0).code);
    ASSERT_EQ(0, first->delself(0).code);
    EXPECT_EQ(0, committedCount(c.table));

    std::unique_ptr<DAO> next = qemtest::recordWith(c.className, {{c.secondColumn, c.secondValue}});
    ASSERT_EQ(0, next->save(1).code);
    EXPECT_GT(next->ID, 0);
    EXPECT_EQ(1, committedCount(c.table, equals(c.secondColumn, c.secondValue)));
}

INSTANTIATE_TEST_SUITE_P(Records, ShipSingleRowTest, ::testing::ValuesIn(kSingleRows),
                         [](const ::testing::TestParamInfo<SingleRowCase>& p) {
                             return std::string(p.param.className);
                         });

}  // namespace
