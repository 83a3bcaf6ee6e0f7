/*
 * Maps the holes of transverse panels to their table, finds them by application id, polygon or
 * panel, and deletes them by panel. The three searched columns are the indexed ones, and the
 * delete filters on one of them as well. The finders return no promised order.
 */
#include "D2_TransHoleDAO.h"

#include "RecordDeletes.h"

// Assigning an empty name here, as the plate and stiffener constructors do, would lose the
// inherited starting name.
D2_TransHoleDAO::D2_TransHoleDAO() = default;

// The two name columns end in _67 while the others end in _65, so the suffix has to be checked for
// each column.
QEM_COLUMNS(D2_TransHoleDAO, D2_TransHoleMapper, "T_D2_TransHole_65",
    col("CAppID_65", &D2_TransHoleDAO::appID).index(),
    col("CHeight_65", &D2_TransHoleDAO::height),
    col("CHoleType_65", &D2_TransHoleDAO::holeType),
    col("CIsTemplate_65", &D2_TransHoleDAO::isTemplate),
    col("CLocationType_65", &D2_TransHoleDAO::locationType),
    col("CLocationX_65", &D2_TransHoleDAO::locationX),
    col("CLocationY_65", &D2_TransHoleDAO::locationY),
    col("CLongPanelIDs_65", &D2_TransHoleDAO::longPanelIDs),
    col("CName_67", &DAO::name),
    col("CNameNumber_67", &D2_TransHoleDAO::nameNumber),
    col("CPolygonID_65", &D2_TransHoleDAO::polygonID).index(),
    col("CRadius1_65", &D2_TransHoleDAO::radius1),
    col("CRadius2_65", &D2_TransHoleDAO::radius2),
    col("CRotateAngle_65", &D2_TransHoleDAO::rotateAngle),
    col("CTransPanelID_65", &D2_TransHoleDAO::transPanelID).index(),
    col("CWidth_65", &D2_TransHoleDAO::width),
    col("CXO_65", &D2_TransHoleDAO::xO),
    col("CXOffset_65", &D2_TransHoleDAO::xOffset),
    col("CYO_65", &D2_TransHoleDAO::yO),
    col("CYOffset_65", &D2_TransHoleDAO::yOffset))

ResultMsg D2_TransHoleDAO::FindByAppID(int appID, std::list<D2_TransHoleDAO*>& out) {
    return findRecordsByInt<D2_TransHoleDAO>("_appID", appID, out);
}

ResultMsg D2_TransHoleDAO::FindByPolygonID(int polygonID, std::list<D2_TransHoleDAO*>& out) {
    return findRecordsByInt<D2_TransHoleDAO>("_polygonID", polygonID, out);
}

ResultMsg D2_TransHoleDAO::FindByTransPanelID(int transPanelID, std::list<D2_TransHoleDAO*>& out) {
    return findRecordsByInt<D2_TransHoleDAO>("_transPanelID", transPanelID, out);
}

// The panel comes from the argument, not from this record's own transPanelID: called with 8 on a
// hole of panel 3, it targets the rows of panel 8.
ResultMsg D2_TransHoleDAO::delAllByTransPanelID(int transPanel, int noCommit) {
    return deleteRowsWhere(*this, "CTransPanelID_65", transPanel, noCommit, "delAllByTransPanelID");
}
