// One stiffener of a transverse panel.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API StiffenerOfTPanelMTDAO : public subDBDAO {
public:
    std::string guid;
    std::string description;
    std::string materialRef;
    std::string sectionRef;
    // The extent is given by two node references, whereas LStiffenerOfLPanelMTDAO places its
    // stiffener by a distance from the start and a measuring mode.
    std::string startNodeRef;
    std::string endNodeRef;

    QEM_RECORD(StiffenerOfTPanelMTDAO)
};

QEM_MAPPER(StiffenerOfTPanelMTMapper, StiffenerOfTPanelMTDAO, subDBMapper)
