// The geometry tree's ordered finders, the PSMPMA finders and the single-row
// numbering counters, on a real project file.
#include "RecordTestSupport.h"

#include "D2_CurveDataDAO.h"
#include "D2_MaxNumberInfoDAO.h"
#include "D2_PSMPMAPlateDAO.h"
#include "D2_PSMPMAPropertyDAO.h"
#include "D2_PSMPMAStiffeneDAO.h"
#include "D2_PointDataDAO.h"
#include "D2_PolygonBoundaryDAO.h"
#include "D2_PolygonDataDAO.h"
#include "D2_SegmentDataDAO.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Record id -> label of the stored row, per class name.
using Labels = std::map<std::string, std::map<int, int>>;

// One finder call and the labels of the rows it must deliver, in order.
struct FinderCase {
    // The text of the call as written in CASE, used to name the failing case.
    std::string what;
    // Performs the call and appends the labels found to the vector. The element type of the list
    // is hidden inside, so finders of different classes fit in one table.
    std::function<ResultMsg(const Labels&, std::vector<int>&)> run;
    // Order matters, since the vectors are compared element by element; an empty list means that
    // the finder must succeed and deliver nothing.
    std::vector<int> expected;
};

// Runs `find` into a fresh list and appends the label of every object found
// (0 for an object that is no stored row of the class).
template <class T, class Find>
ResultMsg labelsFound(const Labels& labels, std::vector<int>& got, Find find) {
    // Starts empty, so what it holds afterwards came from this one call.
    OwnedList<T> out;
    ResultMsg res = find(out);
    // Labels are kept per class because row ids of different tables can coincide. find is used as
    // the map is const, and a class with no stored rows then gives end().
    const auto ids = labels.find(T::schema().info.className);
    for (T* o : out) {
        // The end() test comes first and guards the lookup behind it.
        const bool known = ids != labels.end() && ids->second.count(o->ID) == 1;
        // Stored labels start at 1, so 0 cannot be mistaken for a row and shows up as a mismatch.
        got.push_back(known ? ids->second.at(o->ID) : 0);
    }
    // The result is passed on unchecked; runCases checks it together with the labels.
    return res;
}

// CASE(D2_CurveDataDAO, FindByParentGeomID(9, out), 3, 8, 4): the call, with
// `out` for its list, and the expected labels.
#define CASE(Class, call, ...)                                                           \
    FinderCase {                                                                         \
        #Class "::" #call,                                                               \
            [](const Labels& given, std::vector<int>& got) {                             \
                return labelsFound<Class>(given, got,                                   \
                                          [](std::list<Class*>& out) { return Class::call; }); \
            },                                                                           \
            std::vector<int> { __VA_ARGS__ }                                             \
    }

// Runs the calls one after another on the same stored rows. The checks are EXPECTs, so a wrong
// finder does not hide the results of those after it.
void runCases(const std::vector<FinderCase>& cases, const Labels& labels) {
    for (const FinderCase& c : cases) {
        // Adds the call's text to failures inside the loop; without it they would all point to the
        // same line.
        SCOPED_TRACE(c.what);
        // Fresh for each case, because run appends.
        std::vector<int> got;
        ResultMsg res = c.run(labels, got);
        EXPECT_EQ(0, res.code) << res.msg;
        EXPECT_EQ(c.expected, got);
    }
}

// The geometry data set: two sections, parents 9 and 10 (10 sorts after 9 as
// a number, before it as a text), boundary types 0 and 1, and a new item at
// index -1. Stored in this (scrambled) order; the label names the row.
struct GeoRow {
    // The members stand in the order of the columns of kGeoRows. panelOrSource goes into
    // panelAppID or srcID, depending on the class, and is unused where fill has no place for it.
    int label, section, parent, type, index, geomID, panelOrSource;
};
// Sorted by section, parent and index, section 1 gives 3, 8, 6, 5 under parent 9 (indexes -1, 0,
// 2, 3) and then 2, 7 under parent 10; section 2 gives 4, 1. This differs from the stored order 1
// to 8, so a finder that forgets to sort is caught. Only rows 3 and 5 share a geomID, 63.
const GeoRow kGeoRows[] = {
    {1, 2, 10, 0, 2, 61, 7},  {2, 1, 10, 1, 0, 62, 7}, {3, 1, 9, 1, -1, 63, 8},
    {4, 2, 9, 0, 1, 64, 7},   {5, 1, 9, 0, 3, 63, 7},  {6, 1, 9, 1, 2, 65, 8},
    {7, 1, 10, 0, 1, 66, 7},  {8, 1, 9, 0, 0, 67, 8},
};

// One overload per class maps the common row onto that class's own member names; storeGeoRows
// picks it by the type of the object. Curves take the type as well, although their expected order
// ignores it.
void fill(D2_CurveDataDAO& o, const GeoRow& r) {
    o.secctionID = r.section, o.parentGeomID = r.parent, o.type = r.type, o.index = r.index;
    o.geomID = r.geomID, o.panelAppID = r.panelOrSource;
}
// Points receive neither a type nor a panel, so those two values of the row are dropped.
void fill(D2_PointDataDAO& o, const GeoRow& r) {
    o.secctionID = r.section, o.parentGeomID = r.parent, o.index = r.index, o.geomID = r.geomID;
}
// The type counts here: boundaries are expected to sort by it ahead of the index.
void fill(D2_PolygonBoundaryDAO& o, const GeoRow& r) {
    o.secctionID = r.section, o.parentGeomID = r.parent, o.type = r.type, o.index = r.index;
    o.geomID = r.geomID;
}
// Takes the panel but no type, so the order rests on section, parent and index.
void fill(D2_PolygonDataDAO& o, const GeoRow& r) {
    o.secctionID = r.section, o.parentGeomID = r.parent, o.index = r.index, o.geomID = r.geomID;
    o.panelAppID = r.panelOrSource;
}
// The same roles under other names: sectionID, parentID and srcID in place of secctionID,
// parentGeomID and panelAppID.
void fill(D2_SegmentDataDAO& o, const GeoRow& r) {
    o.sectionID = r.section, o.parentID = r.parent, o.index = r.index, o.geomID = r.geomID;
    o.srcID = r.panelOrSource;
}

// Stores the eight rows as records of T and notes which id each received. It returns void because
// ASSERT_EQ leaves the function with a plain return.
template <class T>
void storeGeoRows(Labels& labels) {
    for (const GeoRow& r : kGeoRows) {
        // A new object for each row makes save insert; reusing one would update the row it had
        // just stored.
        T o;
        fill(o, r);
        ResultMsg saved = o.save(0);
        ASSERT_EQ(0, saved.code) << saved.msg;
        // Must follow save, which gives the object its ID.
        labels[T::schema().info.className][o.ID] = r.label;
    }
}

class Section2dGeometryTest : public qemtest::WorkDBTest {};

// The finders by parent do not put the section first: for parent 9 the curves come as 3, 8, 4, 6,
// 5, that is indexes -1, 0, 1, 2, 3, with row 4 of section 2 in between. Boundaries put type 0
// before type 1, giving 8, 4, 5, 3, 6. Parent 9 before parent 10 in FindAll proves a numeric sort.
TEST_F(Section2dGeometryTest, OrderedFindersDeliverEachTreeInParentAndIndexOrder) {
    // Shared by the five classes; the eight labels repeat under each class name.
    Labels labels;
    storeGeoRows<D2_CurveDataDAO>(labels);
    storeGeoRows<D2_PointDataDAO>(labels);
    storeGeoRows<D2_PolygonBoundaryDAO>(labels);
    storeGeoRows<D2_PolygonDataDAO>(labels);
    storeGeoRows<D2_SegmentDataDAO>(labels);

    // Without the type: by section, parent, index. Boundaries: type before index.
    runCases({
        CASE(D2_CurveDataDAO, FindAll(out), 3, 8, 6, 5, 2, 7, 4, 1),
        CASE(D2_CurveDataDAO, FindBySecctionID(1, out), 3, 8, 6, 5, 2, 7),
        CASE(D2_CurveDataDAO, FindBySecctionID(2, out), 4, 1),
        CASE(D2_CurveDataDAO, FindByParentGeomID(9, out), 3, 8, 4, 6, 5),
        CASE(D2_CurveDataDAO, FindByParentGeomID(10, out), 2, 7, 1),
        CASE(D2_CurveDataDAO, FindByPanelAppID(7, out), 5, 2, 7, 4, 1),
        CASE(D2_CurveDataDAO, FindByGeomID(63, out), 3, 5),
        CASE(D2_CurveDataDAO, FindBySecctionID(-1, out)),

        CASE(D2_PointDataDAO, FindAll(out), 3, 8, 6, 5, 2, 7, 4, 1),
        CASE(D2_PointDataDAO, FindBySecctionID(1, out), 3, 8, 6, 5, 2, 7),
        CASE(D2_PointDataDAO, FindByParentGeomID(9, out), 3, 8, 4, 6, 5),
        CASE(D2_PointDataDAO, FindByParentGeomID(10, out), 2, 7, 1),
        CASE(D2_PointDataDAO, FindByGeomID(63, out), 3, 5),

        CASE(D2_PolygonBoundaryDAO, FindAll(out), 8, 5, 3, 6, 7, 2, 4, 1),
        CASE(D2_PolygonBoundaryDAO, FindBySecctionID(1, out), 8, 5, 3, 6, 7, 2),
        CASE(D2_PolygonBoundaryDAO, FindBySecctionID(2, out), 4, 1),
        CASE(D2_PolygonBoundaryDAO, FindByParentGeomID(9, out), 8, 4, 5, 3, 6),
        CASE(D2_PolygonBoundaryDAO, FindByParentGeomID(10, out), 7, 1, 2),
        CASE(D2_PolygonBoundaryDAO, FindByGeomID(63, out), 3, 5),

        CASE(D2_PolygonDataDAO, FindAll(out), 3, 8, 6, 5, 2, 7, 4, 1),
        CASE(D2_PolygonDataDAO, FindBySecctionID(1, out), 3, 8, 6, 5, 2, 7),
        CASE(D2_PolygonDataDAO, FindByParentGeomID(9, out), 3, 8, 4, 6, 5),
        CASE(D2_PolygonDataDAO, FindByParentGeomID(10, out), 2, 7, 1),
        CASE(D2_PolygonDataDAO, FindByPanelAppID(7, out), 5, 2, 7, 4, 1),
        CASE(D2_PolygonDataDAO, FindByGeomID(63, out), 3, 5),

        CASE(D2_SegmentDataDAO, FindAll(out), 3, 8, 6, 5, 2, 7, 4, 1),
        CASE(D2_SegmentDataDAO, FindBySectionID(1, out), 3, 8, 6, 5, 2, 7),
        CASE(D2_SegmentDataDAO, FindBySectionID(2, out), 4, 1),
        CASE(D2_SegmentDataDAO, FindByParentID(9, out), 3, 8, 4, 6, 5),
        CASE(D2_SegmentDataDAO, FindByParentID(10, out), 2, 7, 1),
        CASE(D2_SegmentDataDAO, FindBySrcID(7, out), 5, 2, 7, 4, 1),
        CASE(D2_SegmentDataDAO, FindBySectionID(-1, out)),
    }, labels);
}

// Sorting must apply to the rows of this call alone and leave earlier entries of the list at the
// front.
TEST_F(Section2dGeometryTest, AnOrderedFinderAppendsBehindWhatTheListHeld) {
    D2_PolygonBoundaryDAO late, early;
    late.parentGeomID = early.parentGeomID = 4;
    late.index = 2;
    early.index = 1;
    // The row with the higher index is stored first, so the order of ids is the reverse of the
    // order the finder must deliver.
    ASSERT_EQ(0, late.save(0).code);
    ASSERT_EQ(0, early.save(0).code);

    OwnedList<D2_PolygonBoundaryDAO> out;
    // A record that was not saved, recognisable by its ID of -1, stands for the earlier content.
    out.push_back(new D2_PolygonBoundaryDAO());
    ASSERT_EQ(0, D2_PolygonBoundaryDAO::FindByParentGeomID(4, out).code);
    // Fatal on purpose: the iterator below steps through three elements.
    ASSERT_EQ(3u, out.size());
    auto it = out.begin();
    EXPECT_EQ(-1, (*it++)->ID);
    EXPECT_EQ(early.ID, (*it++)->ID);
    EXPECT_EQ(late.ID, (*it)->ID);
}

TEST_F(Section2dGeometryTest, PSMPMAFindersSelectTheirOwnColumnInTheirOwnTable) {
    // Every other integer column holds a value that a finder on the wrong
    // column would pick up.
    Labels labels;
    // Works on the base class DAO, so one lambda serves the three record classes. The key from
    // GetDAOClassName has to equal the className of the schema, by which labelsFound looks the
    // labels up.
    auto keep = [&labels](DAO& o, int label) {
        ResultMsg saved = o.save(0);
        ASSERT_EQ(0, saved.code) << saved.msg;
        labels[o.GetDAOClassName()][o.ID] = label;
    };
    // The two plates swap 4 and 5 between pSMPMAID and materailID: a search for 4 in the wrong one
    // of these columns would return plate 2 instead of plate 1.
    D2_PSMPMAPlateDAO plate1, plate2;
    plate1.pSMPMAID = 4, plate1.appID = 7, plate1.materailID = 5;
    plate2.pSMPMAID = 5, plate2.appID = 7, plate2.materailID = 4;
    keep(plate1, 1);
    keep(plate2, 2);
    // Both stiffeners share pSMPMAID 4, so that finder must return both. The search for appID 7
    // must skip the first one, whose profileid is 7.
    D2_PSMPMAStiffeneDAO stiff1, stiff2;
    stiff1.pSMPMAID = 4, stiff1.appID = 8, stiff1.profileid = 7;
    stiff2.pSMPMAID = 4, stiff2.appID = 7, stiff2.materailid = 8;
    keep(stiff1, 1);
    keep(stiff2, 2);
    // The value 3 is the stiffnerID of the first and the endFixType of the second, and 9 is the
    // appID of the second and the type of the first, so a mixed-up column selects the other row.
    D2_PSMPMAPropertyDAO prop1, prop2;
    prop1.stiffnerID = 3, prop1.appID = 7, prop1.type = 9;
    prop2.stiffnerID = 9, prop2.appID = 9, prop2.endFixType = 3;
    keep(prop1, 1);
    keep(prop2, 2);

    runCases({
        CASE(D2_PSMPMAPlateDAO, FindByPSMPMAID(4, out), 1),
        CASE(D2_PSMPMAPlateDAO, FindByAppID(7, out), 1, 2),
        CASE(D2_PSMPMAStiffeneDAO, FindByPSMPMAID(4, out), 1, 2),
        CASE(D2_PSMPMAStiffeneDAO, FindByAppID(7, out), 2),
        CASE(D2_PSMPMAPropertyDAO, FindByAppID(9, out), 2),
        CASE(D2_PSMPMAPropertyDAO, FindByStiffnerID(3, out), 1),
        CASE(D2_PSMPMAPropertyDAO, FindByStiffnerID(99, out)),
    }, labels);
}

// --- the single-row numbering counters ----------------------------------------

const char* const kCounterTable = "T_D2_MaxNumberInfo_14";

// Its tests share the fresh work database of the base fixture and the helper below.
class MaxNumberInfoTest : public qemtest::WorkDBTest {
protected:
    // The stored counters, or null.
    std::unique_ptr<D2_MaxNumberInfoDAO> stored() {
        // Must start as null: FindAll leaves the pointer alone when the table is empty, so null
        // afterwards means that no row is stored.
        D2_MaxNumberInfoDAO* found = nullptr;
        EXPECT_EQ(0, D2_MaxNumberInfoDAO::FindAll(found).code);
        // The object found belongs to the caller, and the unique_ptr takes it over.
        return std::unique_ptr<D2_MaxNumberInfoDAO>(found);
    }
};

// Saving a second new object overwrites the one row as a whole instead of adding a row or merging
// values.
TEST_F(MaxNumberInfoTest, TwoNewObjectsSavedLeaveOneRowWithTheSecondsValues) {
    D2_MaxNumberInfoDAO first;
    first.sectionMaxNumber = 3;
    first.plateMaxNumber = 30;
    ResultMsg saved = first.save(1);  // commits all the same
    ASSERT_EQ(0, saved.code) << saved.msg;
    ASSERT_GT(first.ID, 0);
    EXPECT_EQ(1, committedCount(kCounterTable));

    D2_MaxNumberInfoDAO second;
    second.geometryMaxNumber = 41;
    second.holeMaxNumber = 42;
    second.stiffnerMaxNumber = 47;
    saved = second.save(1);
    ASSERT_EQ(0, saved.code) << saved.msg;
    // save gave the second object the ID of the row already stored.
    EXPECT_EQ(first.ID, second.ID);
    EXPECT_EQ(1, committedCount(kCounterTable));
    // The zeros are the second object's untouched defaults; they replaced the 3 and the 30 of the
    // first save.
    EXPECT_EQ(1, committedCount(kCounterTable, "CGeometryMaxNumber_14 = 41 AND CHoleMaxNumber_65 = 42 "
                                               "AND CSectionMaxNumber_21 = 0 AND CPlateMaxNumber_27 = 0 "
                                               "AND CStiffnerMaxNumber_27 = 47"));

    // Reads the row back through the finder, to check the object side as well as the file.
    std::unique_ptr<D2_MaxNumberInfoDAO> back = stored();
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(first.ID, back->ID);
    EXPECT_EQ(41, back->geometryMaxNumber);
    EXPECT_EQ(0, back->sectionMaxNumber);
    EXPECT_EQ("new DAO", back->name);
}

// Saving the counters with 1 still commits, and since the work database shares one transaction,
// the pending plate is committed with them.
TEST_F(MaxNumberInfoTest, SavingCommitsEveryPendingWriteOfTheWorkDatabase) {
    D2_MaxNumberInfoDAO counters;
    // Creates the counter row beforehand, so the later save is an update.
    ASSERT_EQ(0, counters.save(0).code);
    D2_PSMPMAPlateDAO plate;
    ASSERT_EQ(0, plate.save(1).code);
    // Proves that save(1) of an ordinary record leaves its write pending; without this the final
    // check would show nothing.
    ASSERT_EQ(0, committedCount("T_D2_PSMPMAPlate_62"));

    counters.panelMaxNumber = 12;
    ASSERT_EQ(0, counters.save(1).code);
    EXPECT_EQ(1, committedCount("T_D2_PSMPMAPlate_62"));
    EXPECT_EQ(1, committedCount(kCounterTable, "CPanelMaxNumber_14 = 12"));
}

// The ID set by the caller gives way to that of the stored row.
TEST_F(MaxNumberInfoTest, AnObjectWithAnIdOfItsOwnIsWrittenIntoTheStoredRow) {
    D2_MaxNumberInfoDAO counters;
    ASSERT_EQ(0, counters.save(0).code);
    D2_MaxNumberInfoDAO stray;
    // Five above the one stored ID, so it names no row.
    stray.ID = counters.ID + 5;
    stray.paraMaxNumber = 18;
    ASSERT_EQ(0, stray.save(0).code);
    EXPECT_EQ(counters.ID, stray.ID);
    EXPECT_EQ(1, committedCount(kCounterTable, "CParaMaxNumber_18 = 18"));
}

// With no stored row to take an ID from, the object keeps 12 and goes the way of an update, which
// fails; a new object with ID -1 is inserted instead.
TEST_F(MaxNumberInfoTest, OnAnEmptyTableAStrayIdIsAnUpdateOfNoRow) {
    D2_MaxNumberInfoDAO stray;
    stray.ID = 12;
    ResultMsg saved = stray.save(0);
    EXPECT_EQ(1, saved.code);
    // The message says that the ID of the record to be updated does not exist in the database, so
    // it cannot be saved.
    EXPECT_EQ("待update的DAO的ID，库内不存在，不能更新保存。", saved.msg);
    EXPECT_EQ(0, committedCount(kCounterTable));
}

TEST_F(MaxNumberInfoTest, WithTwoRowsFindAllHandsOutTheFirstAndSaveWritesIt) {
    // Written with SQL, because saving through the class keeps the table at one row.
    alterWorkFile("INSERT INTO T_D2_MaxNumberInfo_14 (CGeometryMaxNumber_14, CHoleMaxNumber_65) VALUES (5, 6);"
                  "INSERT INTO T_D2_MaxNumberInfo_14 (CGeometryMaxNumber_14, CHoleMaxNumber_65) VALUES (7, 8);");

    // An object the pointer held before is left to its owner.
    auto before = std::make_unique<D2_MaxNumberInfoDAO>();
    // Points at an existing object, to show that FindAll redirects the pointer to a new one.
    D2_MaxNumberInfoDAO* found = before.get();
    ASSERT_EQ(0, D2_MaxNumberInfoDAO::FindAll(found).code);
    std::unique_ptr<D2_MaxNumberInfoDAO> first(found);
    ASSERT_NE(before.get(), found);
    EXPECT_EQ(5, first->geometryMaxNumber);
    EXPECT_EQ(6, first->holeMaxNumber);

    D2_MaxNumberInfoDAO counters;
    counters.holeMaxNumber = 60;
    ASSERT_EQ(0, counters.save(0).code);
    // Of the two rows, save chose the same one as FindAll.
    EXPECT_EQ(first->ID, counters.ID);
    EXPECT_EQ(2, committedCount(kCounterTable));
    // The first row went from 6 to 60, while the 8 of the second, checked next, stayed.
    EXPECT_EQ(1, committedCount(kCounterTable, "CHoleMaxNumber_65 = 60"));
    EXPECT_EQ(1, committedCount(kCounterTable, "CHoleMaxNumber_65 = 8"));
}

TEST_F(MaxNumberInfoTest, FindAllOnAnEmptyTableLeavesThePointer) {
    auto held = std::make_unique<D2_MaxNumberInfoDAO>();
    // A non-null start tells "left alone" from "set to null"; held goes on owning the object.
    D2_MaxNumberInfoDAO* out = held.get();
    EXPECT_EQ(0, D2_MaxNumberInfoDAO::FindAll(out).code);
    EXPECT_EQ(held.get(), out);
}

TEST_F(MaxNumberInfoTest, AFailingReadIsReturnedAndNothingIsWritten) {
    // Without its table, the lookup of the stored row that save needs must fail.
    alterWorkFile("DROP TABLE T_D2_MaxNumberInfo_14");
    // Opened after the table is dropped, so that it covers the save below.
    qemtest::LogCapture log;
    D2_MaxNumberInfoDAO counters;
    ResultMsg saved = counters.save(0);
    EXPECT_NE(0, saved.code);
    // The ID is still that of a new object, so the failed save did not mark it as stored.
    EXPECT_EQ(-1, counters.ID);
    // The missing log entry of the save statement shows that save gave up after the read.
    EXPECT_FALSE(log.hasMessage("RUN:T_D2_MaxNumberInfo_14::save()"));
}

}  // namespace
