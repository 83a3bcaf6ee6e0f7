/*
 * Binds a plate record to its table and reaches plates through the panel they belong to, for
 * lookup as well as for bulk delete.
 */
#include "D2_LongPlateDAO.h"

#include "RecordDeletes.h"

D2_LongPlateDAO::D2_LongPlateDAO() { name = ""; }

// The spelling "Materail" is part of the column name, so it must stay as it is stored.
QEM_COLUMNS(D2_LongPlateDAO, D2_LongPlateMapper, "T_D2_LongPlate_27",
    col("CAppID_27", &D2_LongPlateDAO::appID),
    col("CBendReducFactor_27", &D2_LongPlateDAO::bendReducFactor),
    col("CLengthEnd_27", &D2_LongPlateDAO::lengthEnd),
    col("CLengthStart_27", &D2_LongPlateDAO::lengthStart),
    col("CMaterailID_27", &D2_LongPlateDAO::materailID),
    col("CName_27", &DAO::name),
    col("CPanelID_27", &D2_LongPlateDAO::panelID).index(),
    col("CRuleID_27", &D2_LongPlateDAO::ruleID),
    col("CShearReducFactor_27", &D2_LongPlateDAO::shearReducFactor),
    col("CThickness_27", &D2_LongPlateDAO::thickness),
    col("CWidth_27", &D2_LongPlateDAO::width))

ResultMsg D2_LongPlateDAO::FindByPanelID(int panelID, std::list<D2_LongPlateDAO*>& out) {
    return findRecordsByInt<D2_LongPlateDAO>("_panelID", panelID, out);
}

// The parameter is called panel so that it does not hide the member panelID. The rows matched are
// those of the argument, whatever panel this record itself carries.
ResultMsg D2_LongPlateDAO::delAllByPanelID(int panel, int noCommit) {
    return deleteRowsWhere(*this, "CPanelID_27", panel, noCommit, "delAllByPanelID");
}
