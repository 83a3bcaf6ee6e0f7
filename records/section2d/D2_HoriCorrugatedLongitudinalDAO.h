// A horizontally corrugated longitudinal component: fore and after fix types,
// top and bottom segment texts and types, orientation and the panel id list.
#pragma once

#include "Export.h"
#include "IdList.h"
#include "Record.h"

class QEM_API D2_HoriCorrugatedLongitudinalDAO : public subDBDAO {
public:
    int afterFixType = 0;
    double b_hclb = 0.0;
    std::string bottomSegment;
    int bottomType = 0;
    int foreFixType = 0;
    int manufactureType = 0;
    int orient = 0;
    std::string panelIDs;
    int paraID = 0;
    int sectionID = 0;
    std::string topSegment;
    int topType = 0;

    QEM_RECORD(D2_HoriCorrugatedLongitudinalDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<D2_HoriCorrugatedLongitudinalDAO*>& out);
    static ResultMsg FindByParaID(int paraID, std::list<D2_HoriCorrugatedLongitudinalDAO*>& out);
    QEM_ID_LIST_PAIR(PanelIDs, panelIDs)
};

QEM_MAPPER(D2_HoriCorrugatedLongitudinalMapper, D2_HoriCorrugatedLongitudinalDAO, subDBMapper)
