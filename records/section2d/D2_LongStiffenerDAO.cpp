/*
 * Binds a stiffener record to its table and offers three lookups, each on a single number, plus a
 * bulk delete by panel. The lookups hand a member-style key to a shared finder template, while the
 * delete names the column itself. A renamed column or member therefore has to be followed through
 * the column list, the lookup keys and the delete.
 */
#include "D2_LongStiffenerDAO.h"

#include "RecordDeletes.h"

D2_LongStiffenerDAO::D2_LongStiffenerDAO() { name = ""; }

// Each entry pairs a column with a member by name, so the declaration order in the class need not
// match. The three columns marked index() are the ones the finders below search by.
QEM_COLUMNS(D2_LongStiffenerDAO, D2_LongStiffenerMapper, "T_D2_LongStiffener_27",
    col("CAngle_27", &D2_LongStiffenerDAO::angle),
    col("CAngle2_38", &D2_LongStiffenerDAO::angle2),
    col("CAngleDefineType_47", &D2_LongStiffenerDAO::angleDefineType),
    col("CAppID_27", &D2_LongStiffenerDAO::appID),
    col("CBackCutout_38", &D2_LongStiffenerDAO::backCutout),
    col("CBackEndID_27", &D2_LongStiffenerDAO::backEndID),
    col("CBendReducFactor_27", &D2_LongStiffenerDAO::bendReducFactor),
    col("CBucklingType_38", &D2_LongStiffenerDAO::bucklingType),
    col("CEndFixedForm_38", &D2_LongStiffenerDAO::endFixedForm),
    col("CForeCutout_38", &D2_LongStiffenerDAO::foreCutout),
    col("CForeEndID_27", &D2_LongStiffenerDAO::foreEndID),
    col("CGapless_38", &D2_LongStiffenerDAO::gapless),
    col("CGroupNumber_42", &D2_LongStiffenerDAO::groupNumber),
    col("CLeftSpace_27", &D2_LongStiffenerDAO::leftSpace),
    col("CLength_27", &D2_LongStiffenerDAO::length),
    col("CMaterailID_27", &D2_LongStiffenerDAO::materailID),
    col("CMultilineID_43", &D2_LongStiffenerDAO::multilineID),
    col("CName_27", &DAO::name),
    col("CPSMPMAID_62", &D2_LongStiffenerDAO::pSMPMAID).index(),
    col("CPSMPMAType_62", &D2_LongStiffenerDAO::pSMPMAType).index(),
    col("CPanelID_27", &D2_LongStiffenerDAO::panelID).index(),
    col("CPoint1ID_43", &D2_LongStiffenerDAO::point1ID),
    col("CProfileID_27", &D2_LongStiffenerDAO::profileID),
    col("CRightSpace_27", &D2_LongStiffenerDAO::rightSpace),
    col("CShearReducFactor_27", &D2_LongStiffenerDAO::shearReducFactor),
    col("CSide_38", &D2_LongStiffenerDAO::side),
    col("CSingleShell_38", &D2_LongStiffenerDAO::singleShell),
    col("CSpan_27", &D2_LongStiffenerDAO::span),
    col("CStiffnerNameNumber_46", &D2_LongStiffenerDAO::stiffnerNameNumber),
    col("CWebBackEndID_27", &D2_LongStiffenerDAO::webBackEndID),
    col("CWebForeEndID_27", &D2_LongStiffenerDAO::webForeEndID))

ResultMsg D2_LongStiffenerDAO::FindByPanelID(int panelID, std::list<D2_LongStiffenerDAO*>& out) {
    return findRecordsByInt<D2_LongStiffenerDAO>("_panelID", panelID, out);
}

// Matches the PSMPMA number alone; stiffeners of different panels can come back in one list.
ResultMsg D2_LongStiffenerDAO::FindByPSMPMAID(int pSMPMAID, std::list<D2_LongStiffenerDAO*>& out) {
    return findRecordsByInt<D2_LongStiffenerDAO>("_pSMPMAID", pSMPMAID, out);
}

// Filters on the type only, so a caller that wants one particular PSMPMA item must use
// FindByPSMPMAID or check pSMPMAID on each result.
ResultMsg D2_LongStiffenerDAO::FindByPSMPMAType(int pSMPMAType, std::list<D2_LongStiffenerDAO*>& out) {
    return findRecordsByInt<D2_LongStiffenerDAO>("_pSMPMAType", pSMPMAType, out);
}

// Works from the argument, not from this record's panelID, and passes noCommit through unchanged.
ResultMsg D2_LongStiffenerDAO::delAllByPanelID(int panel, int noCommit) {
    return deleteRowsWhere(*this, "CPanelID_27", panel, noCommit, "delAllByPanelID");
}
