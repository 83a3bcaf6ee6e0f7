// A hatch coaming of a section: its dimensions, deck, selected geometry and
// the panel id list.
#pragma once

#include "Export.h"
#include "IdList.h"
#include "Record.h"

class QEM_API D2_HatchCoamDAO : public subDBDAO {
public:
    double b_co = 0.0;
    double btop = 0.0;
    int deckID = 0;
    double h_co = 0.0;
    std::string panelIDs;
    int paraID = 0;
    int sectionID = 0;
    std::string selectedGeomIDs;
    int selectedType = 0;

    QEM_RECORD(D2_HatchCoamDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<D2_HatchCoamDAO*>& out);
    static ResultMsg FindByParaID(int paraID, std::list<D2_HatchCoamDAO*>& out);
    static ResultMsg FindByDeckID(int deckID, std::list<D2_HatchCoamDAO*>& out);
    QEM_ID_LIST_PAIR(PanelIDs, panelIDs)
};

QEM_MAPPER(D2_HatchCoamMapper, D2_HatchCoamDAO, subDBMapper)
