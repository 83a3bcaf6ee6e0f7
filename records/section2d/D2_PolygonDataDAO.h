// A polygon of a section's geometry tree: section, own geometry id, parent
// geometry id, index among the parent's children and a panel's AppID value.
//
// Finders come back ordered, so that a caller can rebuild each tree from one
// list: FindAll and FindByPanelAppID by section, parent and index,
// FindBySecctionID by parent and index, FindByParentGeomID by index.
// FindByID and FindByGeomID take the store's order.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

class QEM_API D2_PolygonDataDAO : public subDBDAO {
public:
    int geomID = -1;
    int index = -1;
    int panelAppID = -1;
    int parentGeomID = -1;
    int secctionID = -1;

    QEM_RECORD_CORE(D2_PolygonDataDAO)
    QEM_RECORD_FIND_BY_ID(D2_PolygonDataDAO)
    static ResultMsg FindAll(std::list<D2_PolygonDataDAO*>& out);
    static ResultMsg FindByGeomID(int geomID, std::list<D2_PolygonDataDAO*>& out);
    static ResultMsg FindByPanelAppID(int panelAppID, std::list<D2_PolygonDataDAO*>& out);
    static ResultMsg FindByParentGeomID(int parentGeomID, std::list<D2_PolygonDataDAO*>& out);
    static ResultMsg FindBySecctionID(int secctionID, std::list<D2_PolygonDataDAO*>& out);
};

QEM_MAPPER(D2_PolygonDataMapper, D2_PolygonDataDAO, subDBMapper)
