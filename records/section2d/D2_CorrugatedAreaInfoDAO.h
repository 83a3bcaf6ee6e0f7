// A corrugated area of a parametric item: type, x position and the id lists
// of the panels and of the geometry that belong to it. Reached through its para id.
#pragma once

#include "Export.h"
#include "IdList.h"
#include "Record.h"

class QEM_API D2_CorrugatedAreaInfoDAO : public subDBDAO {
public:
    std::string geoIDs;
    std::string panelIDs;
    int paraID = 0;
    int typeID = 0;
    double xPosition = 0.0;

    QEM_RECORD(D2_CorrugatedAreaInfoDAO)
    static ResultMsg FindByParaID(int paraID, std::list<D2_CorrugatedAreaInfoDAO*>& out);
    QEM_ID_LIST_PAIR(PanelIDs, panelIDs)
    QEM_ID_LIST_PAIR(GeoIDs, geoIDs)
};

QEM_MAPPER(D2_CorrugatedAreaInfoMapper, D2_CorrugatedAreaInfoDAO, subDBMapper)
