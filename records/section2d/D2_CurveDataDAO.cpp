/*
 * Stores the curves of a section's geometry tree and finds them by the ids that link them. Three
 * finders and FindAll share one scheme: they pass a sort text made of column names, listing outer
 * levels first. FindByGeomID passes none.
 */
#include "D2_CurveDataDAO.h"

#include "OrderedFinders.h"

// The CORE form goes with QEM_RECORD_CORE in the class, which declares its own ordered FindAll.
QEM_COLUMNS_CORE(D2_CurveDataDAO, D2_CurveDataMapper, "T_D2_CurveData_14",
    col("CClockwise_50", &D2_CurveDataDAO::clockwise),
    col("CGeomID_14", &D2_CurveDataDAO::geomID).index(),
    col("CIndex_14", &D2_CurveDataDAO::index),
    col("CPanelAppID_14", &D2_CurveDataDAO::panelAppID).index(),
    col("CParentGeomID_14", &D2_CurveDataDAO::parentGeomID).index(),
    col("CSecctionID_14", &D2_CurveDataDAO::secctionID).index(),
    col("CType_14", &D2_CurveDataDAO::type))

ResultMsg D2_CurveDataDAO::FindAll(std::list<D2_CurveDataDAO*>& out) {
    return findAllAscending<D2_CurveDataDAO>("CSecctionID_14,CParentGeomID_14,CIndex_14", out);
}

ResultMsg D2_CurveDataDAO::FindByGeomID(int geomID, std::list<D2_CurveDataDAO*>& out) {
    return findRecordsByInt<D2_CurveDataDAO>("_geomID", geomID, out);
}

ResultMsg D2_CurveDataDAO::FindByPanelAppID(int panelAppID, std::list<D2_CurveDataDAO*>& out) {
    // The key uses the member name, but the sort text needs real column names, including the
    // spelling Secction.
    return findRecordsByIntAscending<D2_CurveDataDAO>("_panelAppID", panelAppID, "CSecctionID_14,CParentGeomID_14,CIndex_14", out);
}

ResultMsg D2_CurveDataDAO::FindByParentGeomID(int parentGeomID, std::list<D2_CurveDataDAO*>& out) {
    return findRecordsByIntAscending<D2_CurveDataDAO>("_parentGeomID", parentGeomID, "CIndex_14", out);
}

ResultMsg D2_CurveDataDAO::FindBySecctionID(int secctionID, std::list<D2_CurveDataDAO*>& out) {
    // The section is the same in each match, so sorting starts at the parent: (5,1), (3,2), (5,0)
    // becomes (3,2), (5,0), (5,1).
    return findRecordsByIntAscending<D2_CurveDataDAO>("_secctionID", secctionID, "CParentGeomID_14,CIndex_14", out);
}
