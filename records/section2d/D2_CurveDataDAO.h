// A curve of a section's geometry tree: section, own geometry id, parent
// geometry id and index among the parent's children, a panel's AppID value,
// a type and a clockwise flag.
//
// Finders come back ordered, so that a caller can rebuild each tree from one
// list: FindAll and FindByPanelAppID by section, parent and index,
// FindBySecctionID by parent and index, FindByParentGeomID by index.
// FindByID and FindByGeomID take the store's order.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

class QEM_API D2_CurveDataDAO : public subDBDAO {
public:
    int clockwise = 0;
    int geomID = -1;
    int index = -1;
    int panelAppID = -1;
    int parentGeomID = -1;
    int secctionID = -1;
    int type = 0;

    QEM_RECORD_CORE(D2_CurveDataDAO)
    QEM_RECORD_FIND_BY_ID(D2_CurveDataDAO)
    static ResultMsg FindAll(std::list<D2_CurveDataDAO*>& out);
    static ResultMsg FindByGeomID(int geomID, std::list<D2_CurveDataDAO*>& out);
    static ResultMsg FindByPanelAppID(int panelAppID, std::list<D2_CurveDataDAO*>& out);
    static ResultMsg FindByParentGeomID(int parentGeomID, std::list<D2_CurveDataDAO*>& out);
    static ResultMsg FindBySecctionID(int secctionID, std::list<D2_CurveDataDAO*>& out);
};

QEM_MAPPER(D2_CurveDataMapper, D2_CurveDataDAO, subDBMapper)
