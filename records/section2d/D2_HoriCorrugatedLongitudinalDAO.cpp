/*
 * Binds horizontally corrugated longitudinals to table T_D2_HoriCorrugatedLongitudinal_18 and
 * finds them by section or para id.
 */
#include "D2_HoriCorrugatedLongitudinalDAO.h"

// The suffix groups related columns: fix types and manufacture type end in _23, the top and bottom
// segments and types in _32, and the rest in _18.
QEM_COLUMNS(D2_HoriCorrugatedLongitudinalDAO, D2_HoriCorrugatedLongitudinalMapper, "T_D2_HoriCorrugatedLongitudinal_18",
    col("CAfterFixType_23", &D2_HoriCorrugatedLongitudinalDAO::afterFixType),
    col("CB_hclb_18", &D2_HoriCorrugatedLongitudinalDAO::b_hclb),
    col("CBottomSegment_32", &D2_HoriCorrugatedLongitudinalDAO::bottomSegment),
    col("CBottomType_32", &D2_HoriCorrugatedLongitudinalDAO::bottomType),
    col("CForeFixType_23", &D2_HoriCorrugatedLongitudinalDAO::foreFixType),
    col("CManufactureType_23", &D2_HoriCorrugatedLongitudinalDAO::manufactureType),
    col("COrient_18", &D2_HoriCorrugatedLongitudinalDAO::orient),
    col("CPanelIDs_18", &D2_HoriCorrugatedLongitudinalDAO::panelIDs),
    col("CParaID_18", &D2_HoriCorrugatedLongitudinalDAO::paraID).index(),
    col("CSectionID_18", &D2_HoriCorrugatedLongitudinalDAO::sectionID).index(),
    col("CTopSegment_32", &D2_HoriCorrugatedLongitudinalDAO::topSegment),
    col("CTopType_32", &D2_HoriCorrugatedLongitudinalDAO::topType))

ResultMsg D2_HoriCorrugatedLongitudinalDAO::FindBySectionID(int sectionID, std::list<D2_HoriCorrugatedLongitudinalDAO*>& out) {
    // Gives the matches without asking for an order, so callers should not rely on their sequence.
    return findRecordsByInt<D2_HoriCorrugatedLongitudinalDAO>("_sectionID", sectionID, out);
}

// Uses the other indexed key. To narrow the result to one section as well, a caller has to check
// sectionID on each record.
ResultMsg D2_HoriCorrugatedLongitudinalDAO::FindByParaID(int paraID, std::list<D2_HoriCorrugatedLongitudinalDAO*>& out) {
    return findRecordsByInt<D2_HoriCorrugatedLongitudinalDAO>("_paraID", paraID, out);
}
