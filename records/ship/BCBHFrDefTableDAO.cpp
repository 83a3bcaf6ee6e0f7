/*
 * Binds the members of a corrugated-bulkhead record to their table columns and supplies the
 * ordered read. The column list decides what a save stores and a read fills, while FindAll leaves
 * the query and the row order to the shared finder.
 */
#include "BCBHFrDefTableDAO.h"

#include "OrderedFinders.h"

// A row read with corDepth 250 gives corDepth_double 250.0; with corDepth 0 the real member keeps
// the value of its own column.
QEM_COLUMNS_CORE(BCBHFrDefTableDAO, BCBHFrDefTableMapper, "T_BCBHFrDefTable_33",
    col("CCBHD_33", &BCBHFrDefTableDAO::cBHD),
    col("CCorDepth_33", &BCBHFrDefTableDAO::corDepth).carriedOverTo(&BCBHFrDefTableDAO::corDepth_double),
    col("CCorDepth_double_53", &BCBHFrDefTableDAO::corDepth_double),
    col("CCorDirection_33", &BCBHFrDefTableDAO::corDirection),
    col("CCurrentState_35", &BCBHFrDefTableDAO::currentState),
    col("CFrame_37", &BCBHFrDefTableDAO::frame),
    col("CFrameNo_33", &BCBHFrDefTableDAO::frameNo),
    col("CFrameOffset_37", &BCBHFrDefTableDAO::frameOffset),
    col("CFrameofLSAftPlate_33", &BCBHFrDefTableDAO::frameofLSAftPlate),
    col("CFrameofLSForePlate_33", &BCBHFrDefTableDAO::frameofLSForePlate),
    col("CHofLSAftPlate_33", &BCBHFrDefTableDAO::hofLSAftPlate),
    col("CHofLSForePlate_33", &BCBHFrDefTableDAO::hofLSForePlate),
    col("CLSPlate_Aft_Frame_37", &BCBHFrDefTableDAO::lSPlate_Aft_Frame),
    col("CLSPlate_Aft_FrameOffset_37", &BCBHFrDefTableDAO::lSPlate_Aft_FrameOffset),
    col("CLSPlate_Fore_Frame_37", &BCBHFrDefTableDAO::lSPlate_Fore_Frame),
    col("CLSPlate_Fore_FrameOffset_37", &BCBHFrDefTableDAO::lSPlate_Fore_FrameOffset),
    col("CLStool_33", &BCBHFrDefTableDAO::lStool),
    col("CName_33", &DAO::name),
    col("CTankName_53", &BCBHFrDefTableDAO::tankName),
    col("CTankType_33", &BCBHFrDefTableDAO::tankType),
    col("CIndex_55", &BCBHFrDefTableDAO::index))

ResultMsg BCBHFrDefTableDAO::FindAll(std::list<BCBHFrDefTableDAO*>& out) {
    // The column is named as text, so it must stay the same as the one bound to index above.
    return findAllAscending<BCBHFrDefTableDAO>("CIndex_55", out);
}
