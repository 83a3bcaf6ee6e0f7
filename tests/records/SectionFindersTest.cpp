// The one-attribute finders of the section root and its members.
#include "IntFinderCases.h"

#include "D2_LongHoleDAO.h"
#include "D2_LongPanelDAO.h"
#include "D2_LongPlateDAO.h"
#include "D2_LongStiffenerDAO.h"
#include "D2_SectionDAO.h"
#include "D2_TransHoleDAO.h"
#include "D2_TransPanelDAO.h"
#include "D2_TransPlateDAO.h"
#include "D2_TransStiffenerDAO.h"

namespace {

// Checks the one-int finders of the section records, first through a shared suite that gets the
// table below, then in three separate tests. The table pairs a class's finder with the column it
// should filter on, so a class appears once per finder. The separate tests cover what surrounds a
// match: where found objects go in the caller's list, and which type and name a new record has
// once it is stored.
const qemtest::IntFinderCase kFinders[] = {
    QEMTEST_INT_FINDER(D2_SectionDAO, FindByType, "CType_14"),
    QEMTEST_INT_FINDER(D2_LongPanelDAO, FindBySectionID, "CSectionID_27"),
    QEMTEST_INT_FINDER(D2_LongPanelDAO, FindByType, "CType_27"),
    QEMTEST_INT_FINDER(D2_LongPlateDAO, FindByPanelID, "CPanelID_27"),
    QEMTEST_INT_FINDER(D2_LongStiffenerDAO, FindByPanelID, "CPanelID_27"),
    QEMTEST_INT_FINDER(D2_LongStiffenerDAO, FindByPSMPMAID, "CPSMPMAID_62"),
    QEMTEST_INT_FINDER(D2_LongStiffenerDAO, FindByPSMPMAType, "CPSMPMAType_62"),
    QEMTEST_INT_FINDER(D2_LongHoleDAO, FindByLongPanelID, "CLongPanelID_70"),
    QEMTEST_INT_FINDER(D2_TransPanelDAO, FindBySectionID, "CSectionID_34"),
    QEMTEST_INT_FINDER(D2_TransPanelDAO, FindByType, "CType_34"),
    QEMTEST_INT_FINDER(D2_TransPlateDAO, FindByPanelID, "CPanelID_43"),
    QEMTEST_INT_FINDER(D2_TransStiffenerDAO, FindByPanelID, "CPanelID_27"),
    QEMTEST_INT_FINDER(D2_TransHoleDAO, FindByAppID, "CAppID_65"),
    QEMTEST_INT_FINDER(D2_TransHoleDAO, FindByPolygonID, "CPolygonID_65"),
    QEMTEST_INT_FINDER(D2_TransHoleDAO, FindByTransPanelID, "CTransPanelID_65"),
};

QEMTEST_INT_FINDER_SUITE(SectionFindersTest, Members, kFinders);

class SectionFinderListTest : public qemtest::WorkDBTest {};

TEST_F(SectionFinderListTest, FoundObjectsGoBehindWhatTheListHeld) {
    D2_LongPlateDAO plate;
    plate.panelID = 5;
    plate.name = "板";
    ASSERT_EQ(0, plate.save(0).code);

    OwnedList<D2_LongPlateDAO> out;
    out.push_back(new D2_LongPlateDAO());
    ASSERT_EQ(0, D2_LongPlateDAO::FindByPanelID(5, out).code);
    ASSERT_EQ(2u, out.size());
    // The unsaved object has ID -1, so the two ends of the list show that the finder appended and
    // neither cleared nor prepended.
    EXPECT_EQ(-1, out.front()->ID);
    EXPECT_EQ(plate.ID, out.back()->ID);
    EXPECT_EQ("板", out.back()->name);
}

TEST_F(SectionFinderListTest, ANewTransPanelIsFoundByItsDefaultType) {
    D2_TransPanelDAO panel;
    ASSERT_EQ(0, panel.save(0).code);
    OwnedList<D2_TransPanelDAO> two, zero;
    // A new panel is stored with type 2 and not 0, so a search for 0 must miss it.
    EXPECT_EQ(0, D2_TransPanelDAO::FindByType(2, two).code);
    EXPECT_EQ(0, D2_TransPanelDAO::FindByType(0, zero).code);
    EXPECT_EQ(1u, two.size());
    EXPECT_TRUE(zero.empty());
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
    // Both pointers get an owner before the null check, since a failing ASSERT returns at once and
    // would leak the one that was found.
    std::unique_ptr<D2_TransHoleDAO> ho(h);
    std::unique_ptr<D2_TransPlateDAO> po(p);
    ASSERT_TRUE(h != nullptr && p != nullptr);
    EXPECT_EQ("new DAO", h->name);
    EXPECT_EQ("", p->name);
}

}  // namespace
