/*
 * Binds geometry points to their table and returns them by section, parent or own geometry id,
 * sorted where a caller needs the sequence.
 */
#include "D2_PointDataDAO.h"

#include "OrderedFinders.h"

// The CORE macro leaves FindAll to be written by hand, which is what allows the sort below.
QEM_COLUMNS_CORE(D2_PointDataDAO, D2_PointDataMapper, "T_D2_PointData_14",
    col("CGeomID_14", &D2_PointDataDAO::geomID).index(),
    col("CParentGeomID_14", &D2_PointDataDAO::parentGeomID).index(),
    col("CSecctionID_14", &D2_PointDataDAO::secctionID).index(),
    col("CX_14", &D2_PointDataDAO::x),
    col("CY_14", &D2_PointDataDAO::y),
    col("CZ_14", &D2_PointDataDAO::z),
    col("Cindex_14", &D2_PointDataDAO::index))

ResultMsg D2_PointDataDAO::FindAll(std::list<D2_PointDataDAO*>& out) {
    // The sort goes column by column: section 1 with (parent 5, index 1), (5, 0) and (4, 2) comes
    // back as (4, 2), (5, 0), (5, 1).
    return findAllAscending<D2_PointDataDAO>("CSecctionID_14,CParentGeomID_14,Cindex_14", out);
}

ResultMsg D2_PointDataDAO::FindByGeomID(int geomID, std::list<D2_PointDataDAO*>& out) {
    return findRecordsByInt<D2_PointDataDAO>("_geomID", geomID, out);
}

ResultMsg D2_PointDataDAO::FindByParentGeomID(int parentGeomID, std::list<D2_PointDataDAO*>& out) {
    return findRecordsByIntAscending<D2_PointDataDAO>("_parentGeomID", parentGeomID, "Cindex_14", out);
}

ResultMsg D2_PointDataDAO::FindBySecctionID(int secctionID, std::list<D2_PointDataDAO*>& out) {
    return findRecordsByIntAscending<D2_PointDataDAO>("_secctionID", secctionID, "CParentGeomID_14,Cindex_14", out);
}
