/*
 * Binds polygon boundary entries to their table and returns them by section, parent or own
 * geometry id.
 */
#include "D2_PolygonBoundaryDAO.h"

#include "OrderedFinders.h"

QEM_COLUMNS_CORE(D2_PolygonBoundaryDAO, D2_PolygonBoundaryMapper, "T_D2_PolygonBoundary_14",
    col("CGeomID_14", &D2_PolygonBoundaryDAO::geomID).index(),
    col("CIndex_14", &D2_PolygonBoundaryDAO::index),
    col("CParentGeomID_14", &D2_PolygonBoundaryDAO::parentGeomID).index(),
    col("CSecctionID_14", &D2_PolygonBoundaryDAO::secctionID).index(),
    col("CType_14", &D2_PolygonBoundaryDAO::type))

ResultMsg D2_PolygonBoundaryDAO::FindAll(std::list<D2_PolygonBoundaryDAO*>& out) {
    // Type ranks before index, so an entry of type 0 with index 3 precedes one of type 1 with
    // index 0 under the same parent.
    return findAllAscending<D2_PolygonBoundaryDAO>("CSecctionID_14,CParentGeomID_14,CType_14,CIndex_14", out);
}

ResultMsg D2_PolygonBoundaryDAO::FindByGeomID(int geomID, std::list<D2_PolygonBoundaryDAO*>& out) {
    return findRecordsByInt<D2_PolygonBoundaryDAO>("_geomID", geomID, out);
}

ResultMsg D2_PolygonBoundaryDAO::FindByParentGeomID(int parentGeomID, std::list<D2_PolygonBoundaryDAO*>& out) {
    // The filter uses the member-style key, the sort uses column names. The parent is fixed by the
    // filter, so it is left out of the sort.
    return findRecordsByIntAscending<D2_PolygonBoundaryDAO>("_parentGeomID", parentGeomID, "CType_14,CIndex_14", out);
}

ResultMsg D2_PolygonBoundaryDAO::FindBySecctionID(int secctionID, std::list<D2_PolygonBoundaryDAO*>& out) {
    // The parent leads the sort, keeping each parent's entries together.
    return findRecordsByIntAscending<D2_PolygonBoundaryDAO>("_secctionID", secctionID, "CParentGeomID_14,CType_14,CIndex_14", out);
}
