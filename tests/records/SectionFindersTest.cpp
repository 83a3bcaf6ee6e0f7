// The one-attribute finders of the section root and its members.
#include "RecordTestSupport.h"

#include "D2_LongHoleDAO.h"
#include "D2_LongPanelDAO.h"
#include "D2_LongPlateDAO.h"
#include "D2_LongStiffenerDAO.h"
#include "D2_SectionDAO.h"
#include "D2_TransHoleDAO.h"
#include "D2_TransPanelDAO.h"
#include "D2_TransPlateDAO.h"
#include "D2_TransStiffenerDAO.h"

#include <functional>
#include <set>

namespace {

// What a finder found: its result and the ids of the objects, each checked
// to be of the finder's class.
struct Found {
    ResultMsg result;
    std::set<int> ids;
    size_t count = 0;
};

struct FinderCase {
    const char* className;
    const char* finder;
    const char* column;
    std::function<Found(int)> find;
};

#define FINDER(Class, Finder, Column)                                     \
    FinderCase {                                                          \
        #Class, #Finder, Column, [](int value) {                          \
            qemtest::OwnedList<Class> out;                                \
            Found f;                                                      \
            f.result = Class::Finder(value, out.items);                   \
            for (Class* o : out.items) {                                  \
                EXPECT_EQ(#Class, o->GetDAOClassName());                  \
                f.ids.insert(o->ID);                                      \
            }                                                             \
            f.count = out.items.size();                                   \
            return f;                                                     \
        }                                                                 \
    }

void PrintTo(const FinderCase& c, std::ostream* os) { *os << c.className << "::" << c.finder; }

const FinderCase kFinders[] = {
    FINDER(D2_SectionDAO, FindByType, "CType_14"),
    FINDER(D2_LongPanelDAO, FindBySectionID, "CSectionID_27"),
    FINDER(D2_LongPanelDAO, FindByType, "CType_27"),
    FINDER(D2_LongPlateDAO, FindByPanelID, "CPanelID_27"),
    FINDER(D2_LongStiffenerDAO, FindByPanelID, "CPanelID_27"),
    FINDER(D2_LongStiffenerDAO, FindByPSMPMAID, "CPSMPMAID_62"),
    FINDER(D2_LongStiffenerDAO, FindByPSMPMAType, "CPSMPMAType_62"),
    FINDER(D2_LongHoleDAO, FindByLongPanelID, "CLongPanelID_70"),
    FINDER(D2_TransPanelDAO, FindBySectionID, "CSectionID_34"),
    FINDER(D2_TransPanelDAO, FindByType, "CType_34"),
    FINDER(D2_TransPlateDAO, FindByPanelID, "CPanelID_43"),
    FINDER(D2_TransStiffenerDAO, FindByPanelID, "CPanelID_27"),
    FINDER(D2_TransHoleDAO, FindByAppID, "CAppID_65"),
    FINDER(D2_TransHoleDAO, FindByPolygonID, "CPolygonID_65"),
    FINDER(D2_TransHoleDAO, FindByTransPanelID, "CTransPanelID_65"),
};

class SectionFindersTest : public qemtest::WorkDBTest,
                           public ::testing::WithParamInterface<FinderCase> {};

TEST_P(SectionFindersTest, RowsWithTheValueAreFoundOthersNot) {
    const FinderCase& c = GetParam();
    // Every other integer column holds 7 too, so that a finder on the wrong
    // column finds the row of 8 as well.
    std::map<std::string, std::string> sevens;
    for (const ColumnInfo& col : RecordRegistry::find(c.className)->columns)
        if (col.type == 1) sevens[col.name] = "7";
    std::map<std::string, std::string> eight = sevens;
    eight[c.column] = "8";
    const int a = qemtest::saveRecord(c.className, sevens);
    const int b = qemtest::saveRecord(c.className, sevens);
    const int other = qemtest::saveRecord(c.className, eight);

    Found seven = c.find(7);
    EXPECT_EQ(0, seven.result.code) << seven.result.msg;
    EXPECT_EQ((std::set<int>{a, b}), seven.ids);
    EXPECT_EQ(2u, seven.count);

    Found eights = c.find(8);
    EXPECT_EQ((std::set<int>{other}), eights.ids);

    Found none = c.find(-7);
    EXPECT_EQ(0, none.result.code) << none.result.msg;
    EXPECT_EQ(0u, none.count);
}

TEST_P(SectionFindersTest, WithoutAWorkDatabaseCodeOneAndNoObjects) {
    const FinderCase& c = GetParam();
    qemtest::saveRecord(c.className, {{c.column, "7"}});
    ASSERT_EQ(0, HarboraNew::setCurrentWorkDB("", 1).code);
    Found f = c.find(7);
    EXPECT_EQ(1, f.result.code);
    EXPECT_EQ(0u, f.count);
}

INSTANTIATE_TEST_SUITE_P(Members, SectionFindersTest, ::testing::ValuesIn(kFinders),
                         [](const ::testing::TestParamInfo<FinderCase>& p) {
                             return std::string(p.param.className) + "_" + p.param.finder;
                         });

class SectionFinderListTest : public qemtest::WorkDBTest {};

TEST_F(SectionFinderListTest, FoundObjectsGoBehindWhatTheListHeld) {
    D2_LongPlateDAO plate;
    plate.panelID = 5;
    plate.name = "板";
    ASSERT_EQ(0, plate.save(0).code);

    qemtest::OwnedList<D2_LongPlateDAO> out;
    out.items.push_back(new D2_LongPlateDAO());
    ASSERT_EQ(0, D2_LongPlateDAO::FindByPanelID(5, out.items).code);
    ASSERT_EQ(2u, out.items.size());
    EXPECT_EQ(-1, out.items.front()->ID);
    EXPECT_EQ(plate.ID, out.items.back()->ID);
    EXPECT_EQ("板", out.items.back()->name);
}

TEST_F(SectionFinderListTest, ANewTransPanelIsFoundByItsDefaultType) {
    D2_TransPanelDAO panel;
    ASSERT_EQ(0, panel.save(0).code);
    qemtest::OwnedList<D2_TransPanelDAO> two, zero;
    EXPECT_EQ(0, D2_TransPanelDAO::FindByType(2, two.items).code);
    EXPECT_EQ(0, D2_TransPanelDAO::FindByType(0, zero.items).code);
    EXPECT_EQ(1u, two.items.size());
    EXPECT_TRUE(zero.items.empty());
}

TEST_F(SectionFinderListTest, AHoleSavedUnnamedStoresNewDAOThePlateTheEmptyText) {
    D2_TransHoleDAO hole;
    D2_TransPlateDAO plate;
    ASSERT_EQ(0, hole.save(0).code);
    ASSERT_EQ(0, plate.save(0).code);
    D2_TransHoleDAO* h = nullptr;
    D2_TransPlateDAO* p = nullptr;
    ASSERT_EQ(0, D2_TransHoleDAO::FindByID(hole.ID, h).code);
    ASSERT_EQ(0, D2_TransPlateDAO::FindByID(plate.ID, p).code);
    std::unique_ptr<D2_TransHoleDAO> ho(h);
    std::unique_ptr<D2_TransPlateDAO> po(p);
    ASSERT_TRUE(h != nullptr && p != nullptr);
    EXPECT_EQ("new DAO", h->name);
    EXPECT_EQ("", p->name);
}

}  // namespace
