/*
 * Binds the PSMPMA property record to its table and looks property sets up by application number
 * or by stiffener number.
 */
#include "D2_PSMPMAPropertyDAO.h"

D2_PSMPMAPropertyDAO::D2_PSMPMAPropertyDAO() { name = ""; }

// There is no PSMPMA number among these columns, unlike the plate and "Stiffene" tables, so the
// stiffener number is the link to follow.
QEM_COLUMNS(D2_PSMPMAPropertyDAO, D2_PSMPMAPropertyMapper, "T_D2_PSMPMAProperty_62",
    col("CAppID_62", &D2_PSMPMAPropertyDAO::appID).index(),
    col("CEndFixType_62", &D2_PSMPMAPropertyDAO::endFixType),
    col("CFaceOffset_62", &D2_PSMPMAPropertyDAO::faceOffset),
    col("CFaceThickness_62", &D2_PSMPMAPropertyDAO::faceThickness),
    col("CFaceWidth_62", &D2_PSMPMAPropertyDAO::faceWidth),
    col("CMaterailID_62", &D2_PSMPMAPropertyDAO::materailID),
    col("CName_62", &DAO::name),
    col("CStiffLayoutDir_62", &D2_PSMPMAPropertyDAO::stiffLayoutDir),
    col("CStiffnerID_62", &D2_PSMPMAPropertyDAO::stiffnerID).index(),
    col("CType_62", &D2_PSMPMAPropertyDAO::type),
    col("CWebThickness_62", &D2_PSMPMAPropertyDAO::webThickness),
    col("CWebWidth_62", &D2_PSMPMAPropertyDAO::webWidth))

ResultMsg D2_PSMPMAPropertyDAO::FindByAppID(int appID, std::list<D2_PSMPMAPropertyDAO*>& out) {
    return findRecordsByInt<D2_PSMPMAPropertyDAO>("_appID", appID, out);
}

// The result is a list even for one stiffener, so a caller has to cope with none or several
// property sets.
ResultMsg D2_PSMPMAPropertyDAO::FindByStiffnerID(int stiffnerID, std::list<D2_PSMPMAPropertyDAO*>& out) {
    return findRecordsByInt<D2_PSMPMAPropertyDAO>("_stiffnerID", stiffnerID, out);
}
