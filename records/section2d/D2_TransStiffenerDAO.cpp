/*
 * Maps the stiffeners of transverse panels to their table and finds or deletes them by panel. Both
 * ways use panelID, the only indexed column, but name it differently: the finder passes a key
 * built from the member name, the delete passes the column name itself. The other links, such as
 * holeID or polygonID, have no finder here.
 */
#include "D2_TransStiffenerDAO.h"

#include "RecordDeletes.h"

// Starts the record with an empty name in place of the inherited one.
D2_TransStiffenerDAO::D2_TransStiffenerDAO() { name = ""; }

// The column names keep their own spellings, such as CMaterailID_27 and CStiffnerNameNumber_46,
// and correcting one here alone would no longer match a table stored with the old name. Suffixes
// vary from _27 to _68, even between CAngle_27 and CAngle1_43.
QEM_COLUMNS(D2_TransStiffenerDAO, D2_TransStiffenerMapper, "T_D2_TransStiffener_27",
    col("CAngle_27", &D2_TransStiffenerDAO::angle),
    col("CAngle1_43", &D2_TransStiffenerDAO::angle1),
    col("CAngle2_43", &D2_TransStiffenerDAO::angle2),
    col("CAppID_27", &D2_TransStiffenerDAO::appID),
    col("CBackEndID_27", &D2_TransStiffenerDAO::backEndID),
    col("CBendReducFactor_27", &D2_TransStiffenerDAO::bendReducFactor),
    col("CBucklingType_68", &D2_TransStiffenerDAO::bucklingType),
    col("CForeEndID_27", &D2_TransStiffenerDAO::foreEndID),
    col("CGeomID_27", &D2_TransStiffenerDAO::geomID),
    col("CGeomIDs_43", &D2_TransStiffenerDAO::geomIDs),
    col("CGroupNumber_43", &D2_TransStiffenerDAO::groupNumber),
    col("CHoleID_27", &D2_TransStiffenerDAO::holeID),
    col("CLeftSpace_43", &D2_TransStiffenerDAO::leftSpace),
    col("CLongPanelID1_46", &D2_TransStiffenerDAO::longPanelID1),
    col("CLongPanelID2_46", &D2_TransStiffenerDAO::longPanelID2),
    col("CLongStifferID1_43", &D2_TransStiffenerDAO::longStifferID1),
    col("CLongStifferID2_43", &D2_TransStiffenerDAO::longStifferID2),
    col("CMaterailID_27", &D2_TransStiffenerDAO::materailID),
    col("CName_27", &DAO::name),
    col("CPanelID_27", &D2_TransStiffenerDAO::panelID).index(),
    col("CPolygonID_43", &D2_TransStiffenerDAO::polygonID),
    col("CProfileID_27", &D2_TransStiffenerDAO::profileID),
    col("CRightSpace_43", &D2_TransStiffenerDAO::rightSpace),
    col("CShearReducFactor_27", &D2_TransStiffenerDAO::shearReducFactor),
    col("CSide_43", &D2_TransStiffenerDAO::side),
    col("CSingleShell_68", &D2_TransStiffenerDAO::singleShell),
    col("CSpan_48", &D2_TransStiffenerDAO::span),
    col("CStiffenerType_43", &D2_TransStiffenerDAO::stiffenerType),
    col("CStiffnerNameNumber_46", &D2_TransStiffenerDAO::stiffnerNameNumber),
    col("CTransStiffenerStyle_47", &D2_TransStiffenerDAO::transStiffenerStyle),
    col("CTransStifferID1_46", &D2_TransStiffenerDAO::transStifferID1),
    col("CTransStifferID2_46", &D2_TransStiffenerDAO::transStifferID2),
    col("CWebBackEndID_27", &D2_TransStiffenerDAO::webBackEndID),
    col("CWebDirX_68", &D2_TransStiffenerDAO::webDirX),
    col("CWebDirY_68", &D2_TransStiffenerDAO::webDirY),
    col("CWebDirZ_68", &D2_TransStiffenerDAO::webDirZ),
    col("CWebForeEndID_27", &D2_TransStiffenerDAO::webForeEndID))

ResultMsg D2_TransStiffenerDAO::FindByPanelID(int panelID, std::list<D2_TransStiffenerDAO*>& out) {
    // No sort list is given, so a caller that needs the stiffeners in sequence has to sort them
    // itself.
    return findRecordsByInt<D2_TransStiffenerDAO>("_panelID", panelID, out);
}

ResultMsg D2_TransStiffenerDAO::delAllByPanelID(int panel, int noCommit) {
    // The last argument repeats the method's name as text and must follow if the method is
    // renamed.
    return deleteRowsWhere(*this, "CPanelID_27", panel, noCommit, "delAllByPanelID");
}
