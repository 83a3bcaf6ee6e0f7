/*
 * Binds a PSMPMA plate record to its table and looks plates up by application number or by PSMPMA
 * number.
 */
#include "D2_PSMPMAPlateDAO.h"

D2_PSMPMAPlateDAO::D2_PSMPMAPlateDAO() { name = ""; }

// These two lookup columns are the ones marked index(); the name is bound through the base class
// DAO, where it is declared.
QEM_COLUMNS(D2_PSMPMAPlateDAO, D2_PSMPMAPlateMapper, "T_D2_PSMPMAPlate_62",
    col("CAppID_62", &D2_PSMPMAPlateDAO::appID).index(),
    col("CMaterailID_62", &D2_PSMPMAPlateDAO::materailID),
    col("CName_62", &DAO::name),
    col("CPSMPMAID_62", &D2_PSMPMAPlateDAO::pSMPMAID).index(),
    col("CWebThickness_62", &D2_PSMPMAPlateDAO::webThickness),
    col("CWebWidth_62", &D2_PSMPMAPlateDAO::webWidth))

ResultMsg D2_PSMPMAPlateDAO::FindByAppID(int appID, std::list<D2_PSMPMAPlateDAO*>& out) {
    return findRecordsByInt<D2_PSMPMAPlateDAO>("_appID", appID, out);
}

ResultMsg D2_PSMPMAPlateDAO::FindByPSMPMAID(int pSMPMAID, std::list<D2_PSMPMAPlateDAO*>& out) {
    return findRecordsByInt<D2_PSMPMAPlateDAO>("_pSMPMAID", pSMPMAID, out);
}
