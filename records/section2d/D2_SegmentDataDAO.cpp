/*
 * Binds the segment members to their columns and runs the tree searches, each with a sort list
 * that ends in the index. Rows stored in any sequence therefore come back with the children of one
 * parent in order.
 */
#include "D2_SegmentDataDAO.h"

#include "OrderedFinders.h"

QEM_COLUMNS_CORE(D2_SegmentDataDAO, D2_SegmentDataMapper, "T_D2_SegmentData_25",
    col("CEndPara_25", &D2_SegmentDataDAO::endPara),
    col("CGeomID_25", &D2_SegmentDataDAO::geomID),
    col("CIndex_25", &D2_SegmentDataDAO::index),
    col("CParentID_25", &D2_SegmentDataDAO::parentID).index(),
    col("CSectionID_25", &D2_SegmentDataDAO::sectionID).index(),
    col("CSrcID_25", &D2_SegmentDataDAO::srcID).index(),
    col("CStartPara_25", &D2_SegmentDataDAO::startPara))

ResultMsg D2_SegmentDataDAO::FindAll(std::list<D2_SegmentDataDAO*>& out) {
    // For example, rows with section, parent and index (2,4,1), (1,9,0) and (2,4,0) come back as
    // (1,9,0), (2,4,0), (2,4,1). An index left at -1 sorts ahead of 0.
    return findAllAscending<D2_SegmentDataDAO>("CSectionID_25,CParentID_25,CIndex_25", out);
}

ResultMsg D2_SegmentDataDAO::FindByParentID(int parentID, std::list<D2_SegmentDataDAO*>& out) {
    return findRecordsByIntAscending<D2_SegmentDataDAO>("_parentID", parentID, "CIndex_25", out);
}

ResultMsg D2_SegmentDataDAO::FindBySectionID(int sectionID, std::list<D2_SegmentDataDAO*>& out) {
    return findRecordsByIntAscending<D2_SegmentDataDAO>("_sectionID", sectionID, "CParentID_25,CIndex_25", out);
}

ResultMsg D2_SegmentDataDAO::FindBySrcID(int srcID, std::list<D2_SegmentDataDAO*>& out) {
    return findRecordsByIntAscending<D2_SegmentDataDAO>("_srcID", srcID, "CSectionID_25,CParentID_25,CIndex_25", out);
}
