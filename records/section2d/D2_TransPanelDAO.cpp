/*
 * Maps a transverse panel to its table and finds panels by section or by type, the two indexed
 * columns. The id lists are stored as text columns of the panel's own row, so reading them needs
 * no second search.
 */
#include "D2_TransPanelDAO.h"

D2_TransPanelDAO::D2_TransPanelDAO() { name = ""; }

// The list columns carry mixed suffixes, such as _65 for the holes and _42 for the seams, although
// the table ends in _34.
QEM_COLUMNS(D2_TransPanelDAO, D2_TransPanelMapper, "T_D2_TransPanel_34",
    col("CAppID_34", &D2_TransPanelDAO::appID),
    col("CDescription_34", &D2_TransPanelDAO::description),
    col("CGeomID_34", &D2_TransPanelDAO::geomID),
    col("CGeometryIDs_34", &D2_TransPanelDAO::geometryIDs),
    col("CHoleIDs_65", &D2_TransPanelDAO::holeIDs),
    col("CLongPanelInIDs_42", &D2_TransPanelDAO::longPanelInIDs),
    col("CLongPanelOutIDs_42", &D2_TransPanelDAO::longPanelOutIDs),
    col("CLongStiffenerIDs_44", &D2_TransPanelDAO::longStiffenerIDs),
    col("CName_34", &DAO::name),
    col("CSeamIDs_42", &D2_TransPanelDAO::seamIDs),
    col("CSectionID_34", &D2_TransPanelDAO::sectionID).index(),
    col("CShipStructureID_34", &D2_TransPanelDAO::shipStructureID),
    col("CType_34", &D2_TransPanelDAO::type).index())

ResultMsg D2_TransPanelDAO::FindBySectionID(int sectionID, std::list<D2_TransPanelDAO*>& out) {
    return findRecordsByInt<D2_TransPanelDAO>("_sectionID", sectionID, out);
}

ResultMsg D2_TransPanelDAO::FindByType(int type, std::list<D2_TransPanelDAO*>& out) {
    // A panel whose type was not set is found with 2, its default.
    return findRecordsByInt<D2_TransPanelDAO>("_type", type, out);
}
