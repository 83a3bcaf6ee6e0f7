// The integer finders of the tank, FPSO and deck-load records: each selects
// by its own column only, and finds nothing without a work database.
#include "IntFinderCases.h"

#include "Fpso_Dynamic_LoadDAO.h"
#include "Fpso_Dynamic_Load_CaseDAO.h"
#include "Fpso_Fatigue_LoadDAO.h"
#include "Fpso_Fatigue_Load_MswDAO.h"
#include "Fpso_Impact_LoadDAO.h"
#include "Fpso_Psm_ImpactDAO.h"
#include "Fpso_Psm_SlammingDAO.h"
#include "Fpso_Psm_Yield_PlateDAO.h"
#include "Fpso_Psm_Yield_StiffnerDAO.h"
#include "Fpso_Slamming_LoadDAO.h"
#include "Tyk_DeckLoad_General_Distributed_LoadDAO.h"
#include "Tyk_DeckLoad_Section_Distributed_LoadDAO.h"
#include "Tyk_TankInfoDAO.h"
#include "Tyk_Tank_BcInfoDAO.h"
#include "Tyk_Tank_ReftsecDAO.h"
#include "Tyk_Tank_ShearCorrectDAO.h"
#include "Tyk_Tank_SloshingDAO.h"
#include "Tyk_Tank_TopRefPointDAO.h"

#include <iterator>
#include <memory>

namespace {


// Runs a table of finders through a shared parameterized suite, then tests record behaviour the
// table cannot express: starting values, appending to a list that is in use, and rows that outlive
// what they name. Each table row pairs a class and finder with the column the finder is expected
// to match, written out as text. The fixture tests save records with save(0), take the ID the save
// gave, and read the rows back through the static finders into an OwnedList.
const qemtest::IntFinderCase kFinders[] = {
    QEMTEST_INT_FINDER(Tyk_Tank_BcInfoDAO, FindByTankID, "CTankID_12"),
    QEMTEST_INT_FINDER(Tyk_Tank_ShearCorrectDAO, FindByTankID, "CTankID_12"),
    QEMTEST_INT_FINDER(Tyk_Tank_TopRefPointDAO, FindByTankID, "CTankID_12"),
    QEMTEST_INT_FINDER(Tyk_Tank_ReftsecDAO, FindByTankID, "CTankID_12"),
    QEMTEST_INT_FINDER(Tyk_Tank_SloshingDAO, FindByTankID, "CTankID_12"),
    QEMTEST_INT_FINDER(Fpso_Dynamic_LoadDAO, FindBySectionID, "CSectionID_61"),
    QEMTEST_INT_FINDER(Fpso_Dynamic_Load_CaseDAO, FindBySectionID, "CSectionID_61"),
    QEMTEST_INT_FINDER(Fpso_Fatigue_LoadDAO, FindBySectionID, "CSectionID_61"),
    QEMTEST_INT_FINDER(Fpso_Fatigue_Load_MswDAO, FindBySectionID, "CSectionID_61"),
    QEMTEST_INT_FINDER(Fpso_Impact_LoadDAO, FindBySectionID, "CSectionID_61"),
    QEMTEST_INT_FINDER(Fpso_Slamming_LoadDAO, FindBySectionID, "CSectionID_61"),
    QEMTEST_INT_FINDER(Fpso_Psm_ImpactDAO, FindBySectionID, "CsectionID_64"),
    QEMTEST_INT_FINDER(Fpso_Psm_SlammingDAO, FindBySectionID, "CsectionID_64"),
    QEMTEST_INT_FINDER(Fpso_Psm_Yield_PlateDAO, FindBySectionID, "CsectionID_64"),
    QEMTEST_INT_FINDER(Fpso_Psm_Yield_StiffnerDAO, FindBySectionID, "CsectionID_64"),
    QEMTEST_INT_FINDER(Tyk_DeckLoad_Section_Distributed_LoadDAO, FindByLoad_ID, "CLoad_ID_37"),
    QEMTEST_INT_FINDER(Tyk_DeckLoad_Section_Distributed_LoadDAO, FindByPanel_ID, "CPanel_ID_37"),
    QEMTEST_INT_FINDER(Tyk_DeckLoad_Section_Distributed_LoadDAO, FindBySecion_ID, "CSecion_ID_37"),
};

QEMTEST_INT_FINDER_SUITE(FpsoFindersTest, TankAndFpso, kFinders);

class FpsoRecordsTest : public qemtest::WorkDBTest {};

// The check records start in section 1: saved untouched they belong to it,
// not to section 0.
TEST_F(FpsoRecordsTest, ACheckRecordSavedUntouchedBelongsToSectionOne) {
    // No member is set before the save, so the section stored is the one a new object starts with.
    Fpso_Psm_Yield_PlateDAO plate;
    ASSERT_EQ(0, plate.save(0).code);
    Fpso_Impact_LoadDAO load;  // a load input starts in section 0
    ASSERT_EQ(0, load.save(0).code);

    // Section 0 is searched as well as section 1, because a finder that ignored its argument would
    // still return the plate for 1.
    OwnedList<Fpso_Psm_Yield_PlateDAO> one, zero;
    ASSERT_EQ(0, Fpso_Psm_Yield_PlateDAO::FindBySectionID(1, one).code);
    ASSERT_EQ(0, Fpso_Psm_Yield_PlateDAO::FindBySectionID(0, zero).code);
    ASSERT_EQ(1u, one.size());
    EXPECT_EQ(plate.ID, one.front()->ID);
    // Starting names differ between the classes: the check record has an empty one, the load input
    // below has "new DAO".
    EXPECT_EQ("", one.front()->name);
    EXPECT_TRUE(zero.empty());

    OwnedList<Fpso_Impact_LoadDAO> loads;
    ASSERT_EQ(0, Fpso_Impact_LoadDAO::FindBySectionID(0, loads).code);
    ASSERT_EQ(1u, loads.size());
    EXPECT_EQ("new DAO", loads.front()->name);
}

// Two finders into one list: what each finds goes behind what the list held,
// a row found by both twice, as two objects.
TEST_F(FpsoRecordsTest, DeckLoadFindersAppendIntoOneList) {
    // The three ids differ, so a finder that matched a neighbouring column would miss this row: 4
    // is held only by load_ID and 9 only by secion_ID.
    Tyk_DeckLoad_Section_Distributed_LoadDAO part;
    part.load_ID = 4;
    part.secion_ID = 9;
    part.panel_ID = 2;
    part.name = "甲板载荷";
    ASSERT_EQ(0, part.save(0).code);

    OwnedList<Tyk_DeckLoad_Section_Distributed_LoadDAO> out;
    // This object is never saved and keeps ID -1, which tells it apart from the found rows and
    // shows that the finders neither clear the list nor insert at its front.
    out.push_back(new Tyk_DeckLoad_Section_Distributed_LoadDAO());
    ASSERT_EQ(0, Tyk_DeckLoad_Section_Distributed_LoadDAO::FindByLoad_ID(4, out).code);
    ASSERT_EQ(0, Tyk_DeckLoad_Section_Distributed_LoadDAO::FindBySecion_ID(9, out).code);
    // One object held before, plus the same row once from each finder, makes three.
    ASSERT_EQ(3u, out.size());
    EXPECT_EQ(-1, out.front()->ID);
    // The list holds pointers, so this compares addresses: the second and third entries describe
    // one row but must be separate objects.
    EXPECT_NE(*std::next(out.begin()), out.back());
    for (auto it = std::next(out.begin()); it != out.end(); ++it) {
        EXPECT_EQ(part.ID, (*it)->ID);
        EXPECT_EQ("甲板载荷", (*it)->name);
        EXPECT_EQ(2, (*it)->panel_ID);
    }
}

// Records name tanks and loads by id only: deleting the tank or the load
// leaves the rows that name it, and they are still found by that id.
TEST_F(FpsoRecordsTest, DeletingATankOrALoadLeavesTheRowsThatNameIt) {
    // The tank is saved first because its ID is only usable as a reference once save has assigned
    // it.
    Tyk_TankInfoDAO tank;
    ASSERT_EQ(0, tank.save(0).code);
    Tyk_Tank_SloshingDAO sloshing;
    sloshing.tankID = tank.ID;
    sloshing.tsecID = "3,5";
    ASSERT_EQ(0, sloshing.save(0).code);
    Tyk_DeckLoad_General_Distributed_LoadDAO load;
    ASSERT_EQ(0, load.save(0).code);
    Tyk_DeckLoad_Section_Distributed_LoadDAO part;
    part.load_ID = load.ID;
    ASSERT_EQ(0, part.save(0).code);

    ASSERT_EQ(0, tank.delself(0).code);
    ASSERT_EQ(0, load.delself(0).code);
    // Confirms that the tank row is really gone, so the finds below cannot succeed merely because
    // the delete did nothing.
    EXPECT_EQ(0, committedCount("T_Tyk_TankInfo_12"));

    OwnedList<Tyk_Tank_SloshingDAO> slosh;
    // The id comes from the record that refers to the tank, so the search does not depend on what
    // delself leaves in tank.ID.
    ASSERT_EQ(0, Tyk_Tank_SloshingDAO::FindByTankID(sloshing.tankID, slosh).code);
    ASSERT_EQ(1u, slosh.size());
    EXPECT_EQ("3,5", slosh.front()->tsecID);
    OwnedList<Tyk_DeckLoad_Section_Distributed_LoadDAO> parts;
    ASSERT_EQ(0, Tyk_DeckLoad_Section_Distributed_LoadDAO::FindByLoad_ID(part.load_ID, parts).code);
    EXPECT_EQ(1u, parts.size());
}

}  // namespace
