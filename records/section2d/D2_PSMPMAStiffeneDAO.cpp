/*
 * Binds the "Stiffene" record to its table, with lookups by application number and by PSMPMA
 * number.
 */
#include "D2_PSMPMAStiffeneDAO.h"

D2_PSMPMAStiffeneDAO::D2_PSMPMAStiffeneDAO() { name = ""; }

// Here "CMaterailid_62" and "CProfileid_62" end in a lower-case "id", while other columns of the
// same table end in "ID". The members follow the same spelling, so names copied from the sibling
// records will not fit.
QEM_COLUMNS(D2_PSMPMAStiffeneDAO, D2_PSMPMAStiffeneMapper, "T_D2_PSMPMAStiffene_62",
    col("CAppID_62", &D2_PSMPMAStiffeneDAO::appID).index(),
    col("CMaterailid_62", &D2_PSMPMAStiffeneDAO::materailid),
    col("CName_62", &DAO::name),
    col("COffset_62", &D2_PSMPMAStiffeneDAO::offset),
    col("CPSMPMAID_62", &D2_PSMPMAStiffeneDAO::pSMPMAID).index(),
    col("CProfileid_62", &D2_PSMPMAStiffeneDAO::profileid),
    col("CSpan_62", &D2_PSMPMAStiffeneDAO::span),
    col("CX_62", &D2_PSMPMAStiffeneDAO::x),
    col("CY_62", &D2_PSMPMAStiffeneDAO::y),
    col("CZ_62", &D2_PSMPMAStiffeneDAO::z))

ResultMsg D2_PSMPMAStiffeneDAO::FindByAppID(int appID, std::list<D2_PSMPMAStiffeneDAO*>& out) {
    return findRecordsByInt<D2_PSMPMAStiffeneDAO>("_appID", appID, out);
}

ResultMsg D2_PSMPMAStiffeneDAO::FindByPSMPMAID(int pSMPMAID, std::list<D2_PSMPMAStiffeneDAO*>& out) {
    return findRecordsByInt<D2_PSMPMAStiffeneDAO>("_pSMPMAID", pSMPMAID, out);
}
