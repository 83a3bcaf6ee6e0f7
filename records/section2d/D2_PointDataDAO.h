// A point of a section's geometry tree: section, own geometry id, parent
// geometry id, the coordinates and the index among the parent's children
// (column "Cindex_14", lower-case i, written last).
//
// Finders come back ordered, so that a caller can rebuild each tree from one
// list: FindAll by section, parent and index, FindBySecctionID by parent and
// index, FindByParentGeomID by index. FindByID and FindByGeomID take the
// store's order.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

class QEM_API D2_PointDataDAO : public subDBDAO {
public:
    int geomID = -1;
    int parentGeomID = -1;
    int secctionID = -1;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    int index = 0;

    QEM_RECORD_CORE(D2_PointDataDAO)
    QEM_RECORD_FIND_BY_ID(D2_PointDataDAO)
    static ResultMsg FindAll(std::list<D2_PointDataDAO*>& out);
    static ResultMsg FindByGeomID(int geomID, std::list<D2_PointDataDAO*>& out);
    static ResultMsg FindByParentGeomID(int parentGeomID, std::list<D2_PointDataDAO*>& out);
    static ResultMsg FindBySecctionID(int secctionID, std::list<D2_PointDataDAO*>& out);
};

QEM_MAPPER(D2_PointDataMapper, D2_PointDataDAO, subDBMapper)
