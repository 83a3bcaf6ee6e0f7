// A plane transverse bulkhead: the x and y texts (kept as given), an index and
// the panel and geometry id lists.
#pragma once

#include "Export.h"
#include "IdList.h"
#include "Record.h"

class QEM_API D2_Para_PlaneTransBulkheadDAO : public subDBDAO {
public:
    std::string geoIDs;
    int index = 0;
    std::string panelIDs;
    int paraID = 0;
    int sectionID = 0;
    std::string xs;
    std::string ys;

    QEM_RECORD(D2_Para_PlaneTransBulkheadDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<D2_Para_PlaneTransBulkheadDAO*>& out);
    static ResultMsg FindByParaID(int paraID, std::list<D2_Para_PlaneTransBulkheadDAO*>& out);
    QEM_ID_LIST_PAIR(PanelIDs, panelIDs)
    QEM_ID_LIST_PAIR(GeoIDs, geoIDs)
};

QEM_MAPPER(D2_Para_PlaneTransBulkheadMapper, D2_Para_PlaneTransBulkheadDAO, subDBMapper)
