// A boundary of a polygon in a section's geometry tree: section, own
// geometry id, parent geometry id, type and index among the parent's children.
//
// Finders come back ordered, so that a caller can rebuild each tree from one
// list, with the type sorted before the index: FindAll by section, parent,
// type and index, FindBySecctionID by parent, type and index,
// FindByParentGeomID by type and index. FindByID and FindByGeomID take the
// store's order.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

class QEM_API D2_PolygonBoundaryDAO : public subDBDAO {
public:
    int geomID = -1;
    int index = -1;
    int parentGeomID = -1;
    int secctionID = -1;
    int type = 0;

    QEM_RECORD_CORE(D2_PolygonBoundaryDAO)
    QEM_RECORD_FIND_BY_ID(D2_PolygonBoundaryDAO)
    static ResultMsg FindAll(std::list<D2_PolygonBoundaryDAO*>& out);
    static ResultMsg FindByGeomID(int geomID, std::list<D2_PolygonBoundaryDAO*>& out);
    static ResultMsg FindByParentGeomID(int parentGeomID, std::list<D2_PolygonBoundaryDAO*>& out);
    static ResultMsg FindBySecctionID(int secctionID, std::list<D2_PolygonBoundaryDAO*>& out);
};

QEM_MAPPER(D2_PolygonBoundaryMapper, D2_PolygonBoundaryDAO, subDBMapper)
