/*
 * Binds the polygon members to their table columns and answers searches through shared template
 * helpers. Except for the search by geomID, each passes a sort list that leaves out the column the
 * search already fixes.
 */
#include "D2_PolygonDataDAO.h"

#include "OrderedFinders.h"

// The CORE form goes with QEM_RECORD_CORE in the header, where FindAll is declared by hand because
// it needs its own order.
QEM_COLUMNS_CORE(D2_PolygonDataDAO, D2_PolygonDataMapper, "T_D2_PolygonData_14",
    col("CGeomID_14", &D2_PolygonDataDAO::geomID).index(),
    col("CIndex_14", &D2_PolygonDataDAO::index),
    col("CPanelAppID_14", &D2_PolygonDataDAO::panelAppID).index(),
    col("CParentGeomID_14", &D2_PolygonDataDAO::parentGeomID).index(),
    col("CSecctionID_14", &D2_PolygonDataDAO::secctionID).index())

ResultMsg D2_PolygonDataDAO::FindAll(std::list<D2_PolygonDataDAO*>& out) {
    return findAllAscending<D2_PolygonDataDAO>("CSecctionID_14,CParentGeomID_14,CIndex_14", out);
}

ResultMsg D2_PolygonDataDAO::FindByGeomID(int geomID, std::list<D2_PolygonDataDAO*>& out) {
    return findRecordsByInt<D2_PolygonDataDAO>("_geomID", geomID, out);
}

ResultMsg D2_PolygonDataDAO::FindByPanelAppID(int panelAppID, std::list<D2_PolygonDataDAO*>& out) {
    return findRecordsByIntAscending<D2_PolygonDataDAO>("_panelAppID", panelAppID, "CSecctionID_14,CParentGeomID_14,CIndex_14", out);
}

ResultMsg D2_PolygonDataDAO::FindByParentGeomID(int parentGeomID, std::list<D2_PolygonDataDAO*>& out) {
    // No section is passed, so if parent id 5 occurs in two sections, the children of both come
    // back in one list sorted by index.
    return findRecordsByIntAscending<D2_PolygonDataDAO>("_parentGeomID", parentGeomID, "CIndex_14", out);
}

ResultMsg D2_PolygonDataDAO::FindBySecctionID(int secctionID, std::list<D2_PolygonDataDAO*>& out) {
    return findRecordsByIntAscending<D2_PolygonDataDAO>("_secctionID", secctionID, "CParentGeomID_14,CIndex_14", out);
}
