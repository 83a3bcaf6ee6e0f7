/*
 * Maps the plates of a transverse panel to their table and finds or deletes them by panel, through
 * the one indexed column.
 */
#include "D2_TransPlateDAO.h"

#include "RecordDeletes.h"

D2_TransPlateDAO::D2_TransPlateDAO() { name = ""; }

QEM_COLUMNS(D2_TransPlateDAO, D2_TransPlateMapper, "T_D2_TransPlate_43",
    col("CAppID_43", &D2_TransPlateDAO::appID),
    col("CBendReduceFactor_43", &D2_TransPlateDAO::bendReduceFactor),
    col("CMaterailID_43", &D2_TransPlateDAO::materailID),
    col("CName_43", &DAO::name),
    col("CPanelID_43", &D2_TransPlateDAO::panelID).index(),
    col("CShearReduceFactor_43", &D2_TransPlateDAO::shearReduceFactor),
    col("CThickness_43", &D2_TransPlateDAO::thickness),
    col("GeomID_43", &D2_TransPlateDAO::geomID),
    col("RuleID_43", &D2_TransPlateDAO::ruleID))

ResultMsg D2_TransPlateDAO::FindByPanelID(int panelID, std::list<D2_TransPlateDAO*>& out) {
    return findRecordsByInt<D2_TransPlateDAO>("_panelID", panelID, out);
}

// An object is needed for the call, yet its own panelID is not passed on; only the argument
// chooses the panel. The value of noCommit is handed on unchanged.
ResultMsg D2_TransPlateDAO::delAllByPanelID(int panel, int noCommit) {
    return deleteRowsWhere(*this, "CPanelID_43", panel, noCommit, "delAllByPanelID");
}
