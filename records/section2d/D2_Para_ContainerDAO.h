// A container stack on a section: its dimensions, the container number and
// the y/z texts (kept as given) and the panel id list.
#pragma once

#include "Export.h"
#include "IdList.h"
#include "Record.h"

class QEM_API D2_Para_ContainerDAO : public subDBDAO {
public:
    double b1 = 0.0;
    double btop = 0.0;
    std::string containerNumber;
    double h1 = 0.0;
    double h2 = 0.0;
    std::string panelIDs;
    int paraID = 0;
    int sectionID = 0;
    std::string y;
    std::string z;

    QEM_RECORD(D2_Para_ContainerDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<D2_Para_ContainerDAO*>& out);
    static ResultMsg FindByParaID(int paraID, std::list<D2_Para_ContainerDAO*>& out);
    QEM_ID_LIST_PAIR(PanelIDs, panelIDs)
};

QEM_MAPPER(D2_Para_ContainerMapper, D2_Para_ContainerDAO, subDBMapper)
