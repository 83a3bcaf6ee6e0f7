// A vertically corrugated longitudinal component: its dimensions, top and
// bottom segment texts and types, type, manufacture type and the panel id list.
#pragma once

#include "Export.h"
#include "IdList.h"
#include "Record.h"

class QEM_API D2_VerticalCorrugatedLongitudinalDAO : public subDBDAO {
public:
    double a = 0.0;
    double b = 0.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double b3 = 0.0;
    double b4 = 0.0;
    double b_hclb = 0.0;
    std::string bottomSegment;
    int bottomType = 0;
    double c = 0.0;
    double h1 = 0.0;
    double h2 = 0.0;
    double h3 = 0.0;
    double h4 = 0.0;
    int manufactureType = 0;
    std::string panelIDs;
    int paraID = 0;
    int sectionID = 0;
    std::string topSegment;
    int topType = 0;
    int type = 0;

    QEM_RECORD(D2_VerticalCorrugatedLongitudinalDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<D2_VerticalCorrugatedLongitudinalDAO*>& out);
    static ResultMsg FindByParaID(int paraID, std::list<D2_VerticalCorrugatedLongitudinalDAO*>& out);
    QEM_ID_LIST_PAIR(PanelIDs, panelIDs)
};

QEM_MAPPER(D2_VerticalCorrugatedLongitudinalMapper, D2_VerticalCorrugatedLongitudinalDAO, subDBMapper)
