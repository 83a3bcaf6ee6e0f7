/*
 * Stores transverse corrugated components in table T_D2_CorrugatedTransverse_18 and finds them by
 * section or by para id. The column list pairs each database column with one field, and each
 * finder selects on a single integer key. Both keys carry the index() mark in that list.
 */
#include "D2_CorrugatedTransverseDAO.h"

// A digit before the underscore belongs to the field name and the number after it to the column
// suffix: CB1_18 is b1 and CPanelID7_36 is panelID7. Suffixes vary within related data, as the
// single panel ids end in _36, panelIDs in _18 and geoIDs in _45, so copy the full column name
// into any query.
QEM_COLUMNS(D2_CorrugatedTransverseDAO, D2_CorrugatedTransverseMapper, "T_D2_CorrugatedTransverse_18",
    col("CB1_18", &D2_CorrugatedTransverseDAO::b1),
    col("CB2_18", &D2_CorrugatedTransverseDAO::b2),
    col("CB3_18", &D2_CorrugatedTransverseDAO::b3),
    col("CB4_18", &D2_CorrugatedTransverseDAO::b4),
    col("CC_20", &D2_CorrugatedTransverseDAO::c),
    col("CDx_18", &D2_CorrugatedTransverseDAO::dx),
    col("CDy_18", &D2_CorrugatedTransverseDAO::dy),
    col("CGeoIDs_45", &D2_CorrugatedTransverseDAO::geoIDs),
    col("CH1_18", &D2_CorrugatedTransverseDAO::h1),
    col("CH2_18", &D2_CorrugatedTransverseDAO::h2),
    col("CH3_18", &D2_CorrugatedTransverseDAO::h3),
    col("CH4_18", &D2_CorrugatedTransverseDAO::h4),
    col("CH5_18", &D2_CorrugatedTransverseDAO::h5),
    col("CHg_20", &D2_CorrugatedTransverseDAO::hg),
    col("CManufactureType_23", &D2_CorrugatedTransverseDAO::manufactureType),
    col("CMaterialID_20", &D2_CorrugatedTransverseDAO::materialID),
    col("COrient_18", &D2_CorrugatedTransverseDAO::orient),
    col("CPanelID1_36", &D2_CorrugatedTransverseDAO::panelID1),
    col("CPanelID2_36", &D2_CorrugatedTransverseDAO::panelID2),
    col("CPanelID3_36", &D2_CorrugatedTransverseDAO::panelID3),
    col("CPanelID4_36", &D2_CorrugatedTransverseDAO::panelID4),
    col("CPanelID5_36", &D2_CorrugatedTransverseDAO::panelID5),
    col("CPanelID6_36", &D2_CorrugatedTransverseDAO::panelID6),
    col("CPanelID7_36", &D2_CorrugatedTransverseDAO::panelID7),
    col("CPanelIDs_18", &D2_CorrugatedTransverseDAO::panelIDs),
    col("CPanelInfo_57", &D2_CorrugatedTransverseDAO::panelInfo),
    col("CParaID_18", &D2_CorrugatedTransverseDAO::paraID).index(),
    col("CSealing_20", &D2_CorrugatedTransverseDAO::sealing),
    col("CSealingType_20", &D2_CorrugatedTransverseDAO::sealingType),
    col("CSectionID_18", &D2_CorrugatedTransverseDAO::sectionID).index(),
    col("CSupport_20", &D2_CorrugatedTransverseDAO::support),
    col("CThick_20", &D2_CorrugatedTransverseDAO::thick),
    col("CType_18", &D2_CorrugatedTransverseDAO::type))

ResultMsg D2_CorrugatedTransverseDAO::FindBySectionID(int sectionID, std::list<D2_CorrugatedTransverseDAO*>& out) {
    // Passes the member name behind an underscore; renaming the field means checking this text
    // too, since the compiler does not.
    return findRecordsByInt<D2_CorrugatedTransverseDAO>("_sectionID", sectionID, out);
}

// Works like FindBySectionID but selects on paraID, regardless of the section a record belongs to.
ResultMsg D2_CorrugatedTransverseDAO::FindByParaID(int paraID, std::list<D2_CorrugatedTransverseDAO*>& out) {
    return findRecordsByInt<D2_CorrugatedTransverseDAO>("_paraID", paraID, out);
}
