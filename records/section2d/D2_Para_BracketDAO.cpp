/*
 * Binds a parametric bracket to its table and finds brackets by section or by para id. The two
 * sides of the bracket are kept as paired columns ending in 1 and 2.
 */
#include "D2_Para_BracketDAO.h"

// The selected types are integers, but the selected geometry, stiffener and shell ids are texts,
// even where the name reads like a single number.
QEM_COLUMNS(D2_Para_BracketDAO, D2_Para_BracketMapper, "T_D2_Para_Bracket_52",
    col("CBracketFrameH1_52", &D2_Para_BracketDAO::bracketFrameH1),
    col("CBracketFrameH2_52", &D2_Para_BracketDAO::bracketFrameH2),
    col("CBracketMaterialID_52", &D2_Para_BracketDAO::bracketMaterialID),
    col("CBracketT_52", &D2_Para_BracketDAO::bracketT),
    col("CCrossX_52", &D2_Para_BracketDAO::crossX),
    col("CCrossY_52", &D2_Para_BracketDAO::crossY),
    col("CHopperIDs_52", &D2_Para_BracketDAO::hopperIDs),
    col("CPanelIDs_52", &D2_Para_BracketDAO::panelIDs),
    col("CParaID_52", &D2_Para_BracketDAO::paraID).index(),
    col("CSectionID_52", &D2_Para_BracketDAO::sectionID).index(),
    col("CSelectedGeomIDs1_52", &D2_Para_BracketDAO::selectedGeomIDs1),
    col("CSelectedGeomIDs2_52", &D2_Para_BracketDAO::selectedGeomIDs2),
    col("CSelectedType1_52", &D2_Para_BracketDAO::selectedType1),
    col("CSelectedType2_52", &D2_Para_BracketDAO::selectedType2),
    col("CShellID_52", &D2_Para_BracketDAO::shellID),
    col("CStiffID1_52", &D2_Para_BracketDAO::stiffID1),
    col("CStiffID2_52", &D2_Para_BracketDAO::stiffID2))

ResultMsg D2_Para_BracketDAO::FindBySectionID(int sectionID, std::list<D2_Para_BracketDAO*>& out) {
    return findRecordsByInt<D2_Para_BracketDAO>("_sectionID", sectionID, out);
}

// Only the para id is compared, not the section. If para ids repeat between sections, the list
// mixes them, so check sectionID on the results.
ResultMsg D2_Para_BracketDAO::FindByParaID(int paraID, std::list<D2_Para_BracketDAO*>& out) {
    return findRecordsByInt<D2_Para_BracketDAO>("_paraID", paraID, out);
}
