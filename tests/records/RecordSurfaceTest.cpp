// The surface of every record class of the tank, FPSO, deck-load, ship,
// dictionary and steel records, transcribed independently of the class
// declarations: its storage base (work or config database), whether it has
// FindByID, which FindAll it has (into a list, or the single-row form into
// one pointer) and whether it overrides save (the single-row classes only).
// The columns are the catalogue's; the finders' selections are tested apart.
#include <gtest/gtest.h>

#include "DAO.h"

#include "S_MaterialDataDAO.h"
#include "S_P_EndConnectDataDAO.h"
#include "S_P_MaterialDataDAO.h"
#include "S_P_MaterialDataStandardUsedDAO.h"
#include "S_P_ProfileDataDAO.h"
#include "S_ProfileDataDAO.h"
#include "S_ProfileStandardSubStandardDAO.h"
#include "S_ProfileTypeParaNameDAO.h"
#include "S_ProfileTypePicDAO.h"
#include "S_ProfileTypeSubStandardDAO.h"
#include "T_AutoCtrlNotationDAO.h"
#include "T_BcnotationDAO.h"
#include "T_CargoNotationDAO.h"
#include "T_ClassCharacterDAO.h"
#include "T_ClassDAO.h"
#include "T_EnvProNotationDAO.h"
#include "T_MaterialGradeDAO.h"
#include "T_NavAreaDAO.h"
#include "T_OperAreaTypeDAO.h"
#include "T_RefPlantNotationDAO.h"
#include "T_RulesDAO.h"
#include "T_SegmentDAO.h"
#include "T_SerResNotationDAO.h"
#include "T_ShipFlagDAO.h"
#include "T_ShipTypeDAO.h"
#include "T_ShipTypeNotationDAO.h"
#include "T_SpecDutyNotationDAO.h"
#include "T_SpecEquipNotationDAO.h"
#include "T_SpecFeaNotationDAO.h"
#include "T_SpecInspecNotationDAO.h"
#include "T_Tyk_Tank_CorrosionTypeDAO.h"
#include "T_Tyk_Tank_TestTypeDAO.h"
#include "Fpso_Dynamic_LoadDAO.h"
#include "Fpso_Dynamic_Load_CaseDAO.h"
#include "Fpso_Fatigue_LoadDAO.h"
#include "Fpso_Fatigue_Load_MswDAO.h"
#include "Fpso_Impact_LoadDAO.h"
#include "Fpso_Psm_ImpactDAO.h"
#include "Fpso_Psm_SlammingDAO.h"
#include "Fpso_Psm_Yield_PlateDAO.h"
#include "Fpso_Psm_Yield_StiffnerDAO.h"
#include "Fpso_Ruled_Export_BwlDAO.h"
#include "Fpso_Ruled_Export_LoadDAO.h"
#include "Fpso_Ruled_Export_SectionDAO.h"
#include "Fpso_Ruled_Export_TankDAO.h"
#include "Fpso_Slamming_LoadDAO.h"
#include "Fpso_Tool_Deck_Longi_GirderDAO.h"
#include "Fpso_Tool_Deck_PlateDAO.h"
#include "Fpso_Tool_Deck_Stiffener_BeamDAO.h"
#include "Fpso_Tool_Deck_Strong_BeamDAO.h"
#include "Fpso_Tool_End_EnclosedDAO.h"
#include "Fpso_Tool_End_Enclosed_StiffDAO.h"
#include "Fpso_Tool_Engine_Casing_StiffenerDAO.h"
#include "Fpso_Tool_Side_Frame_LongiDAO.h"
#include "Fpso_Tool_Side_Frame_TransDAO.h"
#include "Fpso_Tool_Side_WallDAO.h"
#include "Tyk_Data_UuidDAO.h"
#include "Tyk_DeckLoad_General_Distributed_LoadDAO.h"
#include "Tyk_DeckLoad_Section_Distributed_LoadDAO.h"
#include "Tyk_Offset_DataDAO.h"
#include "Tyk_TankInfoDAO.h"
#include "Tyk_Tank_BaseInfoDAO.h"
#include "Tyk_Tank_BcInfoDAO.h"
#include "Tyk_Tank_BcMidDAO.h"
#include "Tyk_Tank_BcVolumeDAO.h"
#include "Tyk_Tank_OtInfoDAO.h"
#include "Tyk_Tank_ReftsecDAO.h"
#include "Tyk_Tank_Reftsec_DetailDAO.h"
#include "Tyk_Tank_RelationDAO.h"
#include "Tyk_Tank_S20_FloorDAO.h"
#include "Tyk_Tank_S20_GirderDAO.h"
#include "Tyk_Tank_S20_ParamDAO.h"
#include "Tyk_Tank_S20_VolumeDAO.h"
#include "Tyk_Tank_ShearCorrectDAO.h"
#include "Tyk_Tank_SloshingDAO.h"
#include "Tyk_Tank_Sloshing_DetailDAO.h"
#include "Tyk_Tank_TopRefPointDAO.h"
#include "BCBHFrDefTableDAO.h"
#include "BHDAddFrDefTableDAO.h"
#include "BLocalTableDAO.h"
#include "BarMTDAO.h"
#include "BasicDataDAO.h"
#include "BendTorsionDAO.h"
#include "BhdFrDefTableDAO.h"
#include "BottomHorizonDAO.h"
#include "BulkHeadAreaTableDAO.h"
#include "CframeMTDAO.h"
#include "ClassAndNotationDAO.h"
#include "CompartmentMTDAO.h"
#include "ConstructInfoDAO.h"
#include "CrossSectionMTDAO.h"
#include "DraughtCheckInfoDAO.h"
#include "DraughtTableListDAO.h"
#include "EnginesInfoDAO.h"
#include "FPSOBasicDataDAO.h"
#include "FrameInfoDAO.h"
#include "FrameTableDAO.h"
#include "FramedefineDAO.h"
#include "GeometryMTDAO.h"
#include "HighStrSteelScaleDAO.h"
#include "HullGirderLoadDAO.h"
#include "HullGirderLoadListTableDAO.h"
#include "LPanelRefMTDAO.h"
#include "LStiffenerOfLPanelMTDAO.h"
#include "LStiffenerRefMTDAO.h"
#include "LpanelMTDAO.h"
#include "ManagementInfoDAO.h"
#include "MaterialLibraryMTDAO.h"
#include "OperInfoDAO.h"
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
#include "TonnageInfoDAO.h"
#include "TpanelMTDAO.h"
#include "WaterBulkheadDAO.h"
#include "WebFrameTableDAO.h"
#include "YZNodeMTDAO.h"

#include <list>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

namespace {

// Fallback of the trait: it answers false unless the partial specialization below fits, so a class
// without the finder compiles as "no" instead of stopping the build.
template <class T, class = void>
struct HasFindByID : std::false_type {};
// Chosen when T::FindByID accepts an int and an lvalue T* and returns exactly ResultMsg. When the
// call is ill-formed, substitution fails and this version drops out; when the return type differs,
// enable_if_t drops it out as well.
template <class T>
struct HasFindByID<T, std::enable_if_t<std::is_same_v<
                          decltype(T::FindByID(std::declval<int>(), std::declval<T*&>())), ResultMsg>>>
    : std::true_type {};

// Detects the list form of FindAll. It is a trait of its own, apart from the single-row one, so
// that a class offering both forms or neither can be told from a regular one.
template <class T, class = void>
struct HasListFindAll : std::false_type {};
// The argument is an lvalue std::list<T*>, so an overload taking one T*& does not match here, and
// the list overload does not match the single-row trait below.
template <class T>
struct HasListFindAll<T, std::enable_if_t<std::is_same_v<
                             decltype(T::FindAll(std::declval<std::list<T*>&>())), ResultMsg>>>
    : std::true_type {};

// Detects the form of FindAll that hands out one object through a pointer.
template <class T, class = void>
struct HasSingleRowFindAll : std::false_type {};
// std::declval<T*&>() yields an lvalue pointer, as the finder takes a reference it can redirect;
// declval<T*>() would be an rvalue, to which a non-const reference cannot bind.
template <class T>
struct HasSingleRowFindAll<T, std::enable_if_t<std::is_same_v<
                                  decltype(T::FindAll(std::declval<T*&>())), ResultMsg>>>
    : std::true_type {};

// The part of a class's surface the table states as expected values. It is an aggregate, and the
// macros below fill it by position, so the order of the three members must stay in step with
// SURFACE.
struct Shape {
    bool configBase;  // dataDictionaryDAO (config database), else subDBDAO (work database)
    bool findByID;
    bool singleRow;   // FindAll into one pointer and an own save, else FindAll into a list
};

// EXPECT_EQ compares two Shapes with this operator. A member added to Shape has to be added here
// too, or a difference in it would pass unnoticed.
bool operator==(const Shape& a, const Shape& b) {
    return a.configBase == b.configBase && a.findByID == b.findByID && a.singleRow == b.singleRow;
}

// Puts a failed comparison into words. For example {false, true, false} prints as "subDBDAO,
// FindByID, list FindAll".
std::ostream& operator<<(std::ostream& os, const Shape& s) {
    return os << (s.configBase ? "dataDictionaryDAO" : "subDBDAO") << (s.findByID ? ", FindByID" : "")
              << (s.singleRow ? ", single-row FindAll and save" : ", list FindAll");
}

// What the class declares. A class with both FindAll forms, neither, or a
// save that does not match its form, or a base that is neither or both,
// shows as the shape of no entry.
struct Declared {
    // Taken from the traits, to be compared with the expected Shape of the table.
    Shape shape;
    // False when the class breaks the pairing rules. The shape alone cannot show this: a class
    // with no FindAll at all has singleRow false, just like a class with the list form.
    bool consistent;
    // The value a default-constructed object carries; the test expects 0 for the config base and 2
    // for the work base.
    int daoType;
};

// Reads the surface of T from the compiler's view of the class, except for daoType, which takes a
// live object. The results come back as plain values of one type, so that one test body can handle
// very different record classes.
template <class T>
Declared declared() {
    // The two bases are tested separately rather than one derived from the other, so that a class
    // with both or with neither is noticed.
    constexpr bool config = std::is_base_of_v<dataDictionaryDAO, T>;
    constexpr bool work = std::is_base_of_v<subDBDAO, T>;
    constexpr bool list = HasListFindAll<T>::value;
    constexpr bool single = HasSingleRowFindAll<T>::value;
    // A pointer to an inherited member has the type of the class that declares it, not of T. So
    // this is true when T declares save(int) itself and false when save comes from a base. It
    // needs one accessible save without overloads, as &T::save would otherwise be ambiguous.
    constexpr bool ownSave = std::is_same_v<decltype(&T::save), ResultMsg (T::*)(int)>;
    Declared d;
    // Both bases or neither would collapse into one of the two values of configBase here, which is
    // why the next line judges the pairing on its own.
    d.shape = {config, HasFindByID<T>::value, single};
    // Between bools, != means exactly one of the two. A class with both FindAll forms gives true
    // != true and fails; a list class that declares its own save gives ownSave true against single
    // false and fails too.
    d.consistent = config != work && list != single && ownSave == single;
    // daoType is a data member, so T must be default-constructible; the temporary is not saved.
    d.daoType = T().daoType;
    return d;
}

// One row of the table: the name to report, the transcribed shape and the function that finds the
// real one.
struct SurfaceCase {
    const char* className;
    Shape expected;
    // A pointer to one instantiation of declared<T>. It erases the type T, which lets rows for
    // different classes share one array, and puts off constructing a record until the test runs.
    Declared (*actual)();
};

// GoogleTest picks this up for the parameter's description; without it the struct would be shown
// as raw bytes.
void PrintTo(const SurfaceCase& c, std::ostream* os) { *os << c.className; }

// The name and the instantiation come from the same token, so a row cannot report one class while
// checking another. The inner braces follow the member order of Shape.
#define SURFACE(Class, config, byId, single) SurfaceCase{#Class, {config, byId, single}, &declared<Class>}
// Work database: FindByID and FindAll into a list; FindAll only; single-row.
#define WORK(Class) SURFACE(Class, false, true, false)
// For rows such as FrameInfoDAO, where the test also demands that FindByID is absent: adding that
// finder to the class makes its row fail until the row is changed to WORK.
#define WORK_NO_ID(Class) SURFACE(Class, false, false, false)
// Setting single to true also demands a save declared by the class itself, through the consistency
// rule in declared().
#define ONE_ROW(Class) SURFACE(Class, false, true, true)
// Used for ConstructInfoDAO, EnginesInfoDAO and TonnageInfoDAO.
#define ONE_ROW_NO_ID(Class) SURFACE(Class, false, false, true)
// Config database: FindByID and FindAll into a list; FindAll only.
#define CONFIG(Class) SURFACE(Class, true, true, false)
// With the config flag set, the test expects a daoType of 0 as well as the other base class.
#define CONFIG_NO_ID(Class) SURFACE(Class, true, false, false)

// A new record class needs its include above and one row here. The expected values are written by
// hand and not computed from the class, since otherwise the comparison would prove nothing.
// Listing a class twice would give two tests the same name, which GoogleTest rejects.
const SurfaceCase kSurfaces[] = {
    // Tanks and tank particulars.
    WORK(Tyk_TankInfoDAO), WORK(Tyk_Tank_BaseInfoDAO), WORK(Tyk_Tank_BcInfoDAO), WORK(Tyk_Tank_BcMidDAO),
    WORK(Tyk_Tank_BcVolumeDAO), WORK(Tyk_Tank_OtInfoDAO), WORK(Tyk_Tank_ShearCorrectDAO),
    WORK(Tyk_Tank_TopRefPointDAO),
    // Tank reference sections, sloshing, S20 inputs.
    WORK(Tyk_Tank_ReftsecDAO), WORK(Tyk_Tank_Reftsec_DetailDAO), WORK(Tyk_Tank_RelationDAO),
    WORK(Tyk_Tank_SloshingDAO), WORK(Tyk_Tank_Sloshing_DetailDAO), WORK(Tyk_Tank_S20_FloorDAO),
    WORK(Tyk_Tank_S20_GirderDAO), WORK(Tyk_Tank_S20_ParamDAO), WORK(Tyk_Tank_S20_VolumeDAO),
    // FPSO section loads and rule-export rows.
    WORK(Fpso_Dynamic_LoadDAO), WORK(Fpso_Dynamic_Load_CaseDAO), WORK(Fpso_Fatigue_LoadDAO),
    WORK(Fpso_Fatigue_Load_MswDAO), WORK(Fpso_Impact_LoadDAO), WORK(Fpso_Slamming_LoadDAO),
    WORK(Fpso_Ruled_Export_BwlDAO), WORK(Fpso_Ruled_Export_LoadDAO), WORK(Fpso_Ruled_Export_SectionDAO),
    WORK(Fpso_Ruled_Export_TankDAO),
    // FPSO member checks and member tools.
    WORK(Fpso_Psm_ImpactDAO), WORK(Fpso_Psm_SlammingDAO), WORK(Fpso_Psm_Yield_PlateDAO),
    WORK(Fpso_Psm_Yield_StiffnerDAO), WORK(Fpso_Tool_Deck_PlateDAO), WORK(Fpso_Tool_Deck_Stiffener_BeamDAO),
    WORK(Fpso_Tool_Deck_Longi_GirderDAO), WORK(Fpso_Tool_Deck_Strong_BeamDAO), WORK(Fpso_Tool_Side_WallDAO),
    WORK(Fpso_Tool_Side_Frame_LongiDAO), WORK(Fpso_Tool_Side_Frame_TransDAO),
    WORK(Fpso_Tool_Engine_Casing_StiffenerDAO), WORK(Fpso_Tool_End_EnclosedDAO),
    WORK(Fpso_Tool_End_Enclosed_StiffDAO),
    // Deck loads, offsets, UUIDs.
    WORK(Tyk_DeckLoad_General_Distributed_LoadDAO), WORK(Tyk_DeckLoad_Section_Distributed_LoadDAO),
    WORK(Tyk_Offset_DataDAO), WORK(Tyk_Data_UuidDAO),
    // Main particulars, register and particulars: single-row, three without FindByID.
    ONE_ROW(BasicDataDAO), ONE_ROW(ClassAndNotationDAO), ONE_ROW_NO_ID(ConstructInfoDAO),
    ONE_ROW_NO_ID(EnginesInfoDAO), ONE_ROW(FPSOBasicDataDAO), ONE_ROW(ManagementInfoDAO), ONE_ROW(OperInfoDAO),
    ONE_ROW_NO_ID(TonnageInfoDAO),
    // Hull-girder loads and draughts.
    WORK(BendTorsionDAO), ONE_ROW(DraughtCheckInfoDAO), WORK(DraughtTableListDAO), ONE_ROW(HullGirderLoadDAO),
    WORK(HullGirderLoadListTableDAO),
    // Frame system and zones.
    WORK(FramedefineDAO), WORK_NO_ID(FrameInfoDAO), ONE_ROW(FrameTableDAO), WORK(WebFrameTableDAO),
    WORK(BulkHeadAreaTableDAO), ONE_ROW(HighStrSteelScaleDAO), WORK(BLocalTableDAO), WORK(BottomHorizonDAO),
    // Bulkheads.
    WORK(BhdFrDefTableDAO), WORK(BCBHFrDefTableDAO), WORK_NO_ID(BHDAddFrDefTableDAO), ONE_ROW(WaterBulkheadDAO),
    // Hull model tables: any number of rows each.
    WORK(ShipMTDAO), WORK(PrincipalParticularsMTDAO), WORK(CframeMTDAO), WORK(StillWaterBendingMomentMTDAO),
    WORK(StillWaterShearForceMTDAO), WORK(CompartmentMTDAO), WORK(CrossSectionMTDAO), WORK(YZNodeMTDAO),
    WORK(MaterialLibraryMTDAO), WORK(StructuralSteelMTDAO), WORK(SectionLibraryMTDAO), WORK(BarMTDAO),
    WORK(LpanelMTDAO), WORK(TpanelMTDAO), WORK(GeometryMTDAO), WORK(SegmentMTDAO), WORK(PlateOfLPanelMTDAO),
    WORK(PlateOfTPanelMTDAO), WORK(LStiffenerOfLPanelMTDAO), WORK(TStiffenerOfLPanelMTDAO),
    WORK(StiffenerOfTPanelMTDAO), WORK(SeamOfTPanelMTDAO), WORK(LPanelRefMTDAO), WORK(LStiffenerRefMTDAO),
    WORK(OuterContourMTDAO),
    // Steel library (config database) and the project's steel data (work database).
    CONFIG(S_MaterialDataDAO), CONFIG(S_ProfileDataDAO), CONFIG(S_ProfileStandardSubStandardDAO),
    CONFIG(S_ProfileTypeParaNameDAO), CONFIG(S_ProfileTypePicDAO), CONFIG(S_ProfileTypeSubStandardDAO),
    WORK(S_P_EndConnectDataDAO), WORK(S_P_MaterialDataDAO), WORK(S_P_MaterialDataStandardUsedDAO),
    WORK(S_P_ProfileDataDAO),
    // Dictionaries: FindByID in four of them only.
    CONFIG_NO_ID(T_AutoCtrlNotationDAO), CONFIG_NO_ID(T_BcnotationDAO), CONFIG_NO_ID(T_CargoNotationDAO),
    CONFIG_NO_ID(T_ClassCharacterDAO), CONFIG_NO_ID(T_ClassDAO), CONFIG_NO_ID(T_EnvProNotationDAO),
    CONFIG_NO_ID(T_MaterialGradeDAO), CONFIG_NO_ID(T_NavAreaDAO), CONFIG_NO_ID(T_OperAreaTypeDAO),
    CONFIG_NO_ID(T_RefPlantNotationDAO), CONFIG(T_RulesDAO), CONFIG_NO_ID(T_SegmentDAO),
    CONFIG_NO_ID(T_SerResNotationDAO), CONFIG_NO_ID(T_ShipFlagDAO), CONFIG(T_ShipTypeDAO),
    CONFIG_NO_ID(T_ShipTypeNotationDAO), CONFIG_NO_ID(T_SpecDutyNotationDAO), CONFIG_NO_ID(T_SpecEquipNotationDAO),
    CONFIG_NO_ID(T_SpecFeaNotationDAO), CONFIG_NO_ID(T_SpecInspecNotationDAO), CONFIG(T_Tyk_Tank_CorrosionTypeDAO),
    CONFIG(T_Tyk_Tank_TestTypeDAO),
};

// Needs no database: the checks rest on types and on one default-constructed object per row.
class RecordSurfaceTest : public ::testing::TestWithParam<SurfaceCase> {};

// The three checks are EXPECTs, so a class with a wrong base reports its shape and its daoType in
// one run.
TEST_P(RecordSurfaceTest, BaseFindersAndSaveAreTheListedOnes) {
    const SurfaceCase& c = GetParam();
    // Runs declared<T>() for the class of this row.
    const Declared d = c.actual();
    EXPECT_TRUE(d.consistent) << "one base, one FindAll form, save overridden by single-row classes only";
    EXPECT_EQ(c.expected, d.shape);
    // Ties the base class to the number stored in the object: a work record with the right base
    // but a daoType of 0 still fails here.
    EXPECT_EQ(c.expected.configBase ? 0 : 2, d.daoType);
}

// The class name becomes the test's suffix, as in
// Records/RecordSurfaceTest.BaseFindersAndSaveAreTheListedOnes/BarMTDAO, so one class can be
// picked with a filter. Such suffixes must be unique and made of letters, digits and underscores,
// which class names are.
INSTANTIATE_TEST_SUITE_P(Records, RecordSurfaceTest, ::testing::ValuesIn(kSurfaces),
                         [](const ::testing::TestParamInfo<SurfaceCase>& p) { return std::string(p.param.className); });

}  // namespace
