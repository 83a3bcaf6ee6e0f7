// A segment of a section's geometry tree: section (spelled "Section" here),
// own geometry id, parent id, index among the parent's children, a source id
// and a start and an end value.
//
// Finders come back ordered, so that a caller can rebuild each tree from one
// list: FindAll and FindBySrcID by section, parent and index,
// FindBySectionID by parent and index, FindByParentID by index. FindByID
// takes the store's order.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

class QEM_API D2_SegmentDataDAO : public subDBDAO {
public:
    double endPara = 0.0;
    int geomID = -1;
    int index = -1;
    int parentID = -1;
    int sectionID = -1;
    int srcID = -1;
    double startPara = 0.0;

    QEM_RECORD_CORE(D2_SegmentDataDAO)
    QEM_RECORD_FIND_BY_ID(D2_SegmentDataDAO)
    static ResultMsg FindAll(std::list<D2_SegmentDataDAO*>& out);
    static ResultMsg FindByParentID(int parentID, std::list<D2_SegmentDataDAO*>& out);
    static ResultMsg FindBySectionID(int sectionID, std::list<D2_SegmentDataDAO*>& out);
    static ResultMsg FindBySrcID(int srcID, std::list<D2_SegmentDataDAO*>& out);
};

QEM_MAPPER(D2_SegmentDataMapper, D2_SegmentDataDAO, subDBMapper)
