/*
 * Binds a plane transverse bulkhead to its table, with lookups by section and by para id.
 */
#include "D2_Para_PlaneTransBulkheadDAO.h"

// Panel ids, geometry ids and the x and y values each share one text column, so a row holds a
// whole bulkhead, not one point of it.
QEM_COLUMNS(D2_Para_PlaneTransBulkheadDAO, D2_Para_PlaneTransBulkheadMapper, "T_D2_Para_PlaneTransBulkhead_65",
    col("CGeoIDs_65", &D2_Para_PlaneTransBulkheadDAO::geoIDs),
    col("CIndex_65", &D2_Para_PlaneTransBulkheadDAO::index),
    col("CPanelIDs_65", &D2_Para_PlaneTransBulkheadDAO::panelIDs),
    col("CParaID_65", &D2_Para_PlaneTransBulkheadDAO::paraID).index(),
    col("CSectionID_65", &D2_Para_PlaneTransBulkheadDAO::sectionID).index(),
    col("CXs_65", &D2_Para_PlaneTransBulkheadDAO::xs),
    col("CYs_65", &D2_Para_PlaneTransBulkheadDAO::ys))

ResultMsg D2_Para_PlaneTransBulkheadDAO::FindBySectionID(int sectionID, std::list<D2_Para_PlaneTransBulkheadDAO*>& out) {
    return findRecordsByInt<D2_Para_PlaneTransBulkheadDAO>("_sectionID", sectionID, out);
}

// Several rows may share a para id; no order is requested, so sort by index if the sequence
// matters.
ResultMsg D2_Para_PlaneTransBulkheadDAO::FindByParaID(int paraID, std::list<D2_Para_PlaneTransBulkheadDAO*>& out) {
    return findRecordsByInt<D2_Para_PlaneTransBulkheadDAO>("_paraID", paraID, out);
}
