// Finders of the ship records in a real work file: the FindAll in ascending
// order of "CIndex_55", the web-frame finder on two type codes, the load-row
// finder by type, and the typed FindByID and FindAll of every list class,
// the hull model tables included.
#include "IntFinderCases.h"
#include "RecordTestSupport.h"

#include "BCBHFrDefTableDAO.h"
#include "BHDAddFrDefTableDAO.h"
#include "BLocalTableDAO.h"
#include "BarMTDAO.h"
#include "BendTorsionDAO.h"
#include "BhdFrDefTableDAO.h"
#include "BottomHorizonDAO.h"
#include "BulkHeadAreaTableDAO.h"
#include "CframeMTDAO.h"
#include "CompartmentMTDAO.h"
#include "CrossSectionMTDAO.h"
#include "DraughtTableListDAO.h"
#include "FrameInfoDAO.h"
#include "FramedefineDAO.h"
#include "GeometryMTDAO.h"
#include "HullGirderLoadListTableDAO.h"
#include "LPanelRefMTDAO.h"
#include "LStiffenerOfLPanelMTDAO.h"
#include "LStiffenerRefMTDAO.h"
#include "LpanelMTDAO.h"
#include "MaterialLibraryMTDAO.h"
#include "OuterContourMTDAO.h"
#include "PlateOfLPanelMTDAO.h"
#include "PlateOfTPanelMTDAO.h"
#include "PrincipalParticularsMTDAO.h"
#include "SeamOfTPanelMTDAO.h"
#include "SectionLibraryMTDAO.h"
#include "SegmentMTDAO.h"
#include "ShipMTDAO.h"
#include "StiffenerOfTPanelMTDAO.h"
#include "StillWaterBendingMomentMTDAO.h"
#include "StillWaterShearForceMTDAO.h"
#include "StructuralSteelMTDAO.h"
#include "TStiffenerOfLPanelMTDAO.h"
#include "TpanelMTDAO.h"
#include "WebFrameTableDAO.h"
#include "YZNodeMTDAO.h"

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {


// Tests the finders of the ship records by saving rows, running a finder and comparing the ids it
// appends with the ids returned by the saves. Where a list starts with one unsaved object, whose
// ID is -1, the test shows that the finder adds behind what is there, and idsOf skips that object.
// Function templates hold the checks shared by many classes, and tables of labels and function
// pointers run them one after another in the same work file. That needs a class's table to be
// empty when its check begins.
class ShipFindersTest : public qemtest::WorkDBTest {};

// Saves one row per value of `column` and answers their ids in save order.
std::vector<int> saveRows(const std::string& className, const std::string& column,
                          const std::vector<std::string>& values) {
    // Position k of the result belongs to value k, which lets a test name its expected rows by
    // index.
    std::vector<int> ids;
    for (const std::string& v : values) ids.push_back(qemtest::saveRecord(className, {{column, v}}));
    return ids;
}

// The ids of a list, skipping the first `skip` entries.
template <class T>
std::vector<int> idsOf(const std::list<T*>& list, size_t skip = 0) {
    std::vector<int> ids;
    for (T* o : list) {
        // skip is counted down as the list is walked, so a skip beyond the list's length gives an
        // empty result and no error.
        if (skip > 0) {
            --skip;
            continue;
        }
        ids.push_back(o->ID);
    }
    return ids;
}

// --- the FindAll in ascending order of "CIndex_55" --------------------------

template <class T>
void expectAscendingByIndex() {
    const std::string className = T::schema().info.className;
    // 10 before 2 in text order; -4 before both in either.
    const std::vector<int> ids = saveRows(className, "CIndex_55", {"10", "1", "-4", "2", "1"});

    OwnedList<T> found;
    found.push_back(new T());  // held before the find: stays in front
    ResultMsg r = T::FindAll(found);
    ASSERT_EQ(0, r.code) << r.msg;
    // Five stored rows and the one held before.
    ASSERT_EQ(6u, found.size());
    EXPECT_EQ(-1, found.front()->ID);
    std::vector<int> indexes;
    for (auto it = std::next(found.begin()); it != found.end(); ++it) indexes.push_back((*it)->index);
    // Sorted as text the column would give -4, 1, 1, 10, 2, so this order shows a numeric sort.
    // The ids follow from the saves: ids[2] is -4, ids[1] and ids[4] are the two rows of 1, ids[3]
    // is 2 and ids[0] is 10.
    EXPECT_EQ((std::vector<int>{-4, 1, 1, 2, 10}), indexes);
    // Equal indexes come in the order they were stored.
    EXPECT_EQ((std::vector<int>{ids[2], ids[1], ids[4], ids[3], ids[0]}), idsOf(found, 1));
}

using Check = void (*)();

TEST_F(ShipFindersTest, OrderedFindAllAppendsInAscendingIndexOrder) {
    // A plain function pointer gives the instantiations for different classes one common type, so
    // they fit in one array.
    const std::pair<const char*, Check> cases[] = {
        {"BLocalTableDAO", &expectAscendingByIndex<BLocalTableDAO>},
        {"BhdFrDefTableDAO", &expectAscendingByIndex<BhdFrDefTableDAO>},
        {"BCBHFrDefTableDAO", &expectAscendingByIndex<BCBHFrDefTableDAO>},
    };
    for (const auto& [label, check] : cases) {
        SCOPED_TRACE(label);
        // An ASSERT that fails inside check returns from check alone, so the remaining classes are
        // still tested.
        check();
    }
}

// --- the web-frame finder on area and location type ------------------------

TEST_F(ShipFindersTest, WebFramesAreFoundByBothTypeCodesTogether) {
    // The pair 2/1 is saved twice, as ids[0] and ids[3], and shares a code with other rows, so a
    // finder matching on one code, or on either, would return too many.
    const std::pair<const char*, const char*> types[] = {{"2", "1"}, {"2", "3"}, {"1", "1"},
                                                         {"2", "1"}, {"1", "2"}, {"-1", "1"}};
    std::vector<int> ids;
    for (const auto& [area, location] : types)
        ids.push_back(qemtest::saveRecord("WebFrameTableDAO", {{"CAreaType_33", area}, {"CLocationType_33", location}}));

    struct Case {
        int area;
        int location;
        std::vector<int> expected;
    };
    // For 1/3, area 1 has ids[2] and ids[4] and location 3 has ids[1], yet no row has both. The
    // code -1 is an ordinary value that finds ids[5], not a wildcard.
    const Case cases[] = {
        {2, 1, {ids[0], ids[3]}}, {2, 3, {ids[1]}}, {1, 2, {ids[4]}}, {-1, 1, {ids[5]}},
        {1, 3, {}},               // each code alone has rows, the pair none
        {3, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.area) + "/" + std::to_string(c.location));
        OwnedList<WebFrameTableDAO> found;
        found.push_back(new WebFrameTableDAO());
        ResultMsg r = WebFrameTableDAO::FindByType(c.area, c.location, found);
        ASSERT_EQ(0, r.code) << r.msg;
        EXPECT_EQ(-1, found.front()->ID);
        EXPECT_EQ(c.expected, idsOf(found, 1));
        for (auto it = std::next(found.begin()); it != found.end(); ++it) {
            EXPECT_EQ(c.area, (*it)->areaType);
            EXPECT_EQ(c.location, (*it)->locationType);
        }
    }
}

// --- the load rows by type --------------------------------------------------

const qemtest::IntFinderCase kIntFinders[] = {
    QEMTEST_INT_FINDER(HullGirderLoadListTableDAO, FindByType, "CType_15"),
};

QEMTEST_INT_FINDER_SUITE(ShipIntFinderTest, Ship, kIntFinders);

TEST_F(ShipFindersTest, LoadRowsAreFoundByTypeWhateverTheirScenario) {
    // Scenario 2 sits on the rows of types 1 and 3, so a finder that looked at the wrong column
    // for 2 would answer ids[1] and ids[3] instead of ids[0] and ids[2].
    const std::pair<const char*, const char*> rows[] = {{"2", "1"}, {"1", "2"}, {"2", "3"}, {"3", "2"}};
    std::vector<int> ids;
    for (const auto& [type, scenario] : rows)
        ids.push_back(qemtest::saveRecord("HullGirderLoadListTableDAO", {{"CType_15", type}, {"CLoadScenario_4", scenario}}));

    const std::pair<int, std::vector<int>> cases[] = {
        {2, {ids[0], ids[2]}}, {1, {ids[1]}}, {7, {}}, {-2, {}}};
    for (const auto& [type, expected] : cases) {
        SCOPED_TRACE(type);
        OwnedList<HullGirderLoadListTableDAO> found;
        found.push_back(new HullGirderLoadListTableDAO());
        ResultMsg r = HullGirderLoadListTableDAO::FindByType(type, found);
        ASSERT_EQ(0, r.code) << r.msg;
        EXPECT_EQ(expected, idsOf(found, 1));
    }
}

// --- typed FindByID and FindAll of the list classes -------------------------

// Two new records give two rows; FindAll appends both, in save order, behind
// what the list holds, with the name of a new record ("" with a name column,
// else "new DAO").
template <class T>
std::vector<int> savedAndListed() {
    const std::string className = T::schema().info.className;
    // Elements of a braced list are evaluated left to right, so the ids stand in save order.
    std::vector<int> ids = {qemtest::saveRecord(className, {}), qemtest::saveRecord(className, {})};
    OwnedList<T> all;
    all.push_back(new T());
    ResultMsg r = T::FindAll(all);
    // EXPECT and not ASSERT, because ASSERT needs a function returning void. The object pushed
    // above keeps back() valid even when the find adds nothing.
    EXPECT_EQ(0, r.code) << r.msg;
    // Equality with the whole list also means the table had no rows before, so a class can go
    // through this once per work file.
    EXPECT_EQ(ids, idsOf(all, 1));
    EXPECT_EQ(T().name, all.back()->name);
    return ids;
}

// FindByID gives the stored record and leaves the pointer alone for an id
// that no row has.
template <class T>
void expectListAndIdFinders() {
    std::vector<int> ids = savedAndListed<T>();
    T* found = nullptr;
    // The second row is asked for, so a finder that just returned the first would fail.
    ResultMsg r = T::FindByID(ids[1], found);
    // Owned before the checks, so a failing ASSERT doesn't leak the record.
    std::unique_ptr<T> owned(found);
    ASSERT_EQ(0, r.code) << r.msg;
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(ids[1], found->ID);

    // held lives on the stack and must not be given an owner. The finder answers 0 for a missing
    // row too, so a caller learns of it from the unchanged pointer and should set that to null
    // beforehand.
    T held;
    T* kept = &held;
    EXPECT_EQ(0, T::FindByID(ids[1] + 1000, kept).code);
    EXPECT_EQ(&held, kept);
}

template <class T>
void expectListFinder() {
    savedAndListed<T>();
}

TEST_F(ShipFindersTest, ListClassesFindTheirRowsByIdAndAll) {
    // The labels serve the trace alone; the class name used for saving comes from T::schema().
    // Taking the address instantiates the template, so a class without FindAll, or without
    // FindByID where that is checked, fails to compile here.
    const std::pair<const char*, Check> cases[] = {
        {"BendTorsionDAO", &expectListAndIdFinders<BendTorsionDAO>},
        {"DraughtTableListDAO", &expectListAndIdFinders<DraughtTableListDAO>},
        {"HullGirderLoadListTableDAO", &expectListAndIdFinders<HullGirderLoadListTableDAO>},
        {"FramedefineDAO", &expectListAndIdFinders<FramedefineDAO>},
        {"FrameInfoDAO", &expectListFinder<FrameInfoDAO>},
        {"WebFrameTableDAO", &expectListAndIdFinders<WebFrameTableDAO>},
        {"BulkHeadAreaTableDAO", &expectListAndIdFinders<BulkHeadAreaTableDAO>},
        {"BLocalTableDAO", &expectListAndIdFinders<BLocalTableDAO>},
        {"BottomHorizonDAO", &expectListAndIdFinders<BottomHorizonDAO>},
        {"BhdFrDefTableDAO", &expectListAndIdFinders<BhdFrDefTableDAO>},
        {"BCBHFrDefTableDAO", &expectListAndIdFinders<BCBHFrDefTableDAO>},
        {"BHDAddFrDefTableDAO", &expectListFinder<BHDAddFrDefTableDAO>},
        {"ShipMTDAO", &expectListAndIdFinders<ShipMTDAO>},
        {"PrincipalParticularsMTDAO", &expectListAndIdFinders<PrincipalParticularsMTDAO>},
        {"CframeMTDAO", &expectListAndIdFinders<CframeMTDAO>},
        {"StillWaterBendingMomentMTDAO", &expectListAndIdFinders<StillWaterBendingMomentMTDAO>},
        {"StillWaterShearForceMTDAO", &expectListAndIdFinders<StillWaterShearForceMTDAO>},
        {"CompartmentMTDAO", &expectListAndIdFinders<CompartmentMTDAO>},
        {"CrossSectionMTDAO", &expectListAndIdFinders<CrossSectionMTDAO>},
        {"YZNodeMTDAO", &expectListAndIdFinders<YZNodeMTDAO>},
        {"MaterialLibraryMTDAO", &expectListAndIdFinders<MaterialLibraryMTDAO>},
        {"StructuralSteelMTDAO", &expectListAndIdFinders<StructuralSteelMTDAO>},
        {"SectionLibraryMTDAO", &expectListAndIdFinders<SectionLibraryMTDAO>},
        {"BarMTDAO", &expectListAndIdFinders<BarMTDAO>},
        {"LpanelMTDAO", &expectListAndIdFinders<LpanelMTDAO>},
        {"TpanelMTDAO", &expectListAndIdFinders<TpanelMTDAO>},
        {"GeometryMTDAO", &expectListAndIdFinders<GeometryMTDAO>},
        {"SegmentMTDAO", &expectListAndIdFinders<SegmentMTDAO>},
        {"PlateOfLPanelMTDAO", &expectListAndIdFinders<PlateOfLPanelMTDAO>},
        {"PlateOfTPanelMTDAO", &expectListAndIdFinders<PlateOfTPanelMTDAO>},
        {"LStiffenerOfLPanelMTDAO", &expectListAndIdFinders<LStiffenerOfLPanelMTDAO>},
        {"TStiffenerOfLPanelMTDAO", &expectListAndIdFinders<TStiffenerOfLPanelMTDAO>},
        {"StiffenerOfTPanelMTDAO", &expectListAndIdFinders<StiffenerOfTPanelMTDAO>},
        {"SeamOfTPanelMTDAO", &expectListAndIdFinders<SeamOfTPanelMTDAO>},
        {"LPanelRefMTDAO", &expectListAndIdFinders<LPanelRefMTDAO>},
        {"LStiffenerRefMTDAO", &expectListAndIdFinders<LStiffenerRefMTDAO>},
        {"OuterContourMTDAO", &expectListAndIdFinders<OuterContourMTDAO>},
    };
    for (const auto& [label, check] : cases) {
        SCOPED_TRACE(label);
        check();
    }
}

TEST_F(ShipFindersTest, DraughtsWithOneNameAreSeparateRows) {
    // The name repeats and the values differ, so a save that replaced by name would show as one id
    // or one row.
    const int first = qemtest::saveRecord("DraughtTableListDAO", {{"CDraughtName_61", "Tsc"}, {"CDraughtValue_61", "11.5"}});
    const int second = qemtest::saveRecord("DraughtTableListDAO", {{"CDraughtName_61", "Tsc"}, {"CDraughtValue_61", "9"}});
    EXPECT_NE(first, second);
    OwnedList<DraughtTableListDAO> all;
    ASSERT_EQ(0, DraughtTableListDAO::FindAll(all).code);
    ASSERT_EQ(2u, all.size());
    for (DraughtTableListDAO* d : all) {
        EXPECT_EQ("Tsc", d->draughtName);
        // draughtName and the record's name are separate members; filling the first leaves the
        // second at its default.
        EXPECT_EQ("new DAO", d->name);
    }
    // 11.5 and 9 are exact in binary floating point, so comparing for equality works; front and
    // back follow the save order.
    EXPECT_EQ(11.5, all.front()->draughtValue);
    EXPECT_EQ(9.0, all.back()->draughtValue);
}

}  // namespace
