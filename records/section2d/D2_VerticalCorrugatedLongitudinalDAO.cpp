/*
 * Maps a vertically corrugated longitudinal component to its table and finds records by section or
 * by paraID. Both searched columns are indexed, and neither search passes a sort order. The panel
 * ids travel as one text column, which the pair declared in the header works on.
 */
#include "D2_VerticalCorrugatedLongitudinalDAO.h"

// Four suffixes are mixed in one table: most columns end in _18, while CC_20, CManufactureType_23
// and CTopType_32 show the others. A new column therefore needs its full stored name written out.
QEM_COLUMNS(D2_VerticalCorrugatedLongitudinalDAO, D2_VerticalCorrugatedLongitudinalMapper, "T_D2_VerticalCorrugatedLongitudinal_18",
    col("CA_23", &D2_VerticalCorrugatedLongitudinalDAO::a),
    col("CB_23", &D2_VerticalCorrugatedLongitudinalDAO::b),
    col("CB1_18", &D2_VerticalCorrugatedLongitudinalDAO::b1),
    col("CB2_18", &D2_VerticalCorrugatedLongitudinalDAO::b2),
    col("CB3_18", &D2_VerticalCorrugatedLongitudinalDAO::b3),
    col("CB4_18", &D2_VerticalCorrugatedLongitudinalDAO::b4),
    col("CB_hclb_18", &D2_VerticalCorrugatedLongitudinalDAO::b_hclb),
    col("CBottomSegment_32", &D2_VerticalCorrugatedLongitudinalDAO::bottomSegment),
    col("CBottomType_32", &D2_VerticalCorrugatedLongitudinalDAO::bottomType),
    col("CC_20", &D2_VerticalCorrugatedLongitudinalDAO::c),
    col("CH1_18", &D2_VerticalCorrugatedLongitudinalDAO::h1),
    col("CH2_18", &D2_VerticalCorrugatedLongitudinalDAO::h2),
    col("CH3_18", &D2_VerticalCorrugatedLongitudinalDAO::h3),
    col("CH4_18", &D2_VerticalCorrugatedLongitudinalDAO::h4),
    col("CManufactureType_23", &D2_VerticalCorrugatedLongitudinalDAO::manufactureType),
    col("CPanelIDs_18", &D2_VerticalCorrugatedLongitudinalDAO::panelIDs),
    col("CParaID_18", &D2_VerticalCorrugatedLongitudinalDAO::paraID).index(),
    col("CSectionID_18", &D2_VerticalCorrugatedLongitudinalDAO::sectionID).index(),
    col("CTopSegment_32", &D2_VerticalCorrugatedLongitudinalDAO::topSegment),
    col("CTopType_32", &D2_VerticalCorrugatedLongitudinalDAO::topType),
    col("CType_18", &D2_VerticalCorrugatedLongitudinalDAO::type))

ResultMsg D2_VerticalCorrugatedLongitudinalDAO::FindBySectionID(int sectionID, std::list<D2_VerticalCorrugatedLongitudinalDAO*>& out) {
    // Records whose sectionID was not set hold 0, so searching for 0 returns those that were saved
    // that way.
    return findRecordsByInt<D2_VerticalCorrugatedLongitudinalDAO>("_sectionID", sectionID, out);
}

ResultMsg D2_VerticalCorrugatedLongitudinalDAO::FindByParaID(int paraID, std::list<D2_VerticalCorrugatedLongitudinalDAO*>& out) {
    // The search is not limited to a section, so records of several sections can come back
    // together when they share a paraID; the caller can tell them apart by sectionID.
    return findRecordsByInt<D2_VerticalCorrugatedLongitudinalDAO>("_paraID", paraID, out);
}
