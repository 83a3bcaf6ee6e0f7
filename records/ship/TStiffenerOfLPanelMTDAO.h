// One transverse stiffener of a longitudinal panel.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API TStiffenerOfLPanelMTDAO : public subDBDAO {
public:
    std::string guid;
    std::string direction;
    std::string description;
    std::string materialRef;
    std::string sectionRef;
    // Both lists are single texts, so adding one reference means rewriting the whole text.
    std::string lStiffenerRefIDList;
    std::string lPanelRefIDList;

    // Sets the inherited `name`, which a default initializer in this class cannot reach.
    TStiffenerOfLPanelMTDAO() { name = ""; }
    QEM_RECORD(TStiffenerOfLPanelMTDAO)
};

QEM_MAPPER(TStiffenerOfLPanelMTMapper, TStiffenerOfLPanelMTDAO, subDBMapper)
